#include <QLabel>
#include <QMdiSubWindow>

#include "shared/ui/MdiMainWindow.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

struct ArrangeCase {
    const char* name;
    const char* key;  // in "Fe&nêtre"
    bool cascade;
};

void PrintTo(const ArrangeCase& c, std::ostream* os) {
    *os << c.name;
}

class BenchWindowMenu : public BenchDesktopTest,
                        public ::testing::WithParamInterface<ArrangeCase> {};

// "Cascade" and "Mosaïque" leave every document window usable: cascaded windows keep the
// document's own size (within the MDI area), tiled ones share the area, and the coordinate pane
// shows numbers over each of them.
TEST_P(BenchWindowMenu, LeavesEveryDocumentWindowUsable) {
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(desk.Key("ctrl+n"));
        ASSERT_TRUE(desk.WaitUntil([&] { return Frame().Children().size() == i + 2; }));
    }
    ASSERT_TRUE(desk.Key("alt+n"));
    ASSERT_TRUE(WaitForMenu(QString::fromUtf8("Fe&nêtre")));
    ASSERT_TRUE(desk.Key(GetParam().key));
    ASSERT_TRUE(WaitForNoMenu());
    desk.Settle(200);

    const QRect area(QPoint(0, 0), Frame().MdiArea()->viewport()->size());
    const QList<lab::MdiChild*> children = Frame().Children();
    ASSERT_EQ(children.size(), 3);
    for (lab::MdiChild* child : children) {
        SCOPED_TRACE(child->windowTitle().toStdString());
        QWidget* view = child->widget();
        EXPECT_GE(view->height(), 150) << "collapsed to its title";
        EXPECT_GE(view->width(), 200);
        if (GetParam().cascade)
            EXPECT_EQ(child->size(), child->DocumentFrameSize().boundedTo(area.size()));
        else
            EXPECT_TRUE(area.contains(child->geometry()));

        Frame().MdiArea()->setActiveSubWindow(child);
        desk.MoveTo(view, QPoint(view->width() / 2, view->height() / 2));
        Frame().IdleUpdate();
        const QString pane = Frame().Pane(lab::kCoordinatePane)->text();
        EXPECT_TRUE(pane.contains("X:")) << pane.toStdString();
        EXPECT_FALSE(pane.contains("inf") || pane.contains("nan")) << pane.toStdString();
    }
    desk.Screenshot(desk.ShotPath(QStringLiteral("vex-window-%1.png").arg(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Entries, BenchWindowMenu,
                         ::testing::Values(ArrangeCase{"cascade", "c", true},
                                           ArrangeCase{"tile", "m", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace benchdesktop
