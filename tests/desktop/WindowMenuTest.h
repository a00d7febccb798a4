#pragma once

// The "Fenêtre" arrangement entries, the same for both programs: each program's test derives
// from WindowMenuTest<ItsDesktopFixture> and runs the entries of ARRANGE_CASES.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QString>

#include <ostream>

#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/MdiMainWindow.h"

namespace desktop {

struct ArrangeCase {
    const char* name;
    const char* key;  // in "Fe&nêtre"
    bool cascade;
};

inline void PrintTo(const ArrangeCase& c, std::ostream* os) {
    *os << c.name;
}

inline const ArrangeCase ARRANGE_CASES[] = {{"cascade", "c", true}, {"tile", "m", false}};

template <class Fixture>
class WindowMenuTest : public Fixture, public ::testing::WithParamInterface<ArrangeCase> {
protected:
    // "Cascade" and "Mosaïque" leave every document window usable: cascaded windows keep the
    // document's own size (within the MDI area), tiled ones share the area, and the coordinate
    // pane shows numbers over each of them. `program` names the screenshot.
    void ExpectEveryDocumentWindowUsable(const char* program) {
        auto& desk = this->desk;
        auto& frame = this->Frame();
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(desk.Key("ctrl+n"));
            ASSERT_TRUE(desk.WaitUntil([&] { return frame.Children().size() == i + 2; }));
        }
        ASSERT_TRUE(desk.Key("alt+n"));
        ASSERT_TRUE(this->WaitForMenu(QString::fromUtf8("Fe&nêtre")));
        ASSERT_TRUE(desk.Key(this->GetParam().key));
        ASSERT_TRUE(this->WaitForNoMenu());
        desk.Settle(200);

        const QRect area(QPoint(0, 0), frame.MdiArea()->viewport()->size());
        const QList<lab::MdiChild*> children = frame.Children();
        ASSERT_EQ(children.size(), 3);
        for (lab::MdiChild* child : children) {
            SCOPED_TRACE(child->windowTitle().toStdString());
            QWidget* view = child->widget();
            EXPECT_GE(view->height(), 150) << "collapsed to its title";
            EXPECT_GE(view->width(), 200);
            if (this->GetParam().cascade)
                EXPECT_EQ(child->size(), child->DocumentFrameSize().boundedTo(area.size()));
            else
                EXPECT_TRUE(area.contains(child->geometry()));

            frame.MdiArea()->setActiveSubWindow(child);
            desk.MoveTo(view, QPoint(view->width() / 2, view->height() / 2));
            frame.IdleUpdate();
            const QString pane = frame.Pane(lab::COORDINATE_PANE)->text();
            EXPECT_TRUE(pane.contains("X:")) << pane.toStdString();
            EXPECT_FALSE(pane.contains("inf") || pane.contains("nan")) << pane.toStdString();
        }
        desk.Screenshot(desk.ShotPath(
            QStringLiteral("%1-window-%2.png").arg(program).arg(this->GetParam().name)));
    }
};

}  // namespace desktop
