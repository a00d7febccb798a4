#pragma once

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include <cmath>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "pattern/shell/CVexView.h"
#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/MdiChild.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/TestPaths.h"

namespace patterndesktop {

// The pattern program as it starts (one document window in the maximised main window) on the
// private desktop, with a cos^20 lobe of 61 points from -30 to 30 degrees as curve 1.
class PatternDesktopTest : public desktop::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        goniax::CShellApp::Options options;
        options.profilePath = dir + "/recent.ini";
        ASSERT_TRUE(app.InitInstance(QString(), options));
        ASSERT_TRUE(desk.Activate(&Frame()));
        Acquire(Doc());
        View().update();
        desk.Settle(100);
    }

    static void Acquire(goniax::CVexDoc& doc) {
        for (int r = 0; r < 61; ++r) {
            const float a = -30.0f + r;
            doc.Cell(r, 0) = a;
            doc.Cell(r, 1) = 2.0f * std::pow(std::cos(a * 3.14159f / 180), 20.0f);
        }
        doc.m_rowCount = doc.m_rowCapacity;
        doc.m_acquiredMask = static_cast<int16_t>(doc.m_acquiredMask | 1);
        doc.m_shownMask = static_cast<int16_t>(std::abs(doc.m_shownMask) | 1);
    }

    goniax::CMainFrame& Frame() { return *app.MainFrame(); }
    goniax::CVexView& View() { return *qobject_cast<goniax::CVexView*>(Frame().ActiveView()); }
    goniax::CVexDoc& Doc() { return *View().GetDocument(); }

    // Client pixel of a point in displayed units, from the geometry of the last drawing.
    QPoint PixelOf(float x, float y) {
        const goniax::CVexDoc& d = Doc();
        const float s = std::min(View().width() / (d.m_xMax - d.m_xMin),
                                 View().height() / (d.m_yMax - d.m_yMin));
        const float pageX = (x / d.m_unitX - d.m_originX) * d.m_scaleX;
        const float pageY = (y / d.m_unitY - d.m_originY) * d.m_scaleY;
        return QPoint(static_cast<int>(std::lround((pageX - d.m_xMin) * s)),
                      static_cast<int>(std::lround((d.m_yMax - pageY) * s)));
    }
    // Pixel of table row `row` of curve 1.
    QPoint PixelOfRow(int row) {
        return PixelOf(Doc().Cell(row, 0) * Doc().m_unitX, Doc().Cell(row, 1) * Doc().m_unitY);
    }

    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    bool WaitForMenu(const QString& title) {
        return desk.WaitUntil([&] { return OpenMenu() && OpenMenu()->title() == title; }, 3000);
    }
    bool WaitForAnyMenu() {
        return desk.WaitUntil([] { return OpenMenu() != nullptr; }, 3000);
    }
    bool WaitForNoMenu() {
        return desk.WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 3000);
    }
    // Clicks the entry of command `id` in the menu that is open.
    bool ClickEntry(int id) {
        QMenu* menu = OpenMenu();
        QAction* entry = menu ? lab::FindCommand(menu, id) : nullptr;
        if (!entry) entry = lab::FindCommand(&Frame(), id);
        const QRect at = menu ? menu->actionGeometry(entry) : QRect();
        if (at.isEmpty()) return false;
        desk.Click(menu, at.center());
        return WaitForNoMenu();
    }
    // Clicks the menu-bar title `title`, then the entry of command `id` in the menu it opens.
    bool ChooseWithMouse(const QString& title, int id) {
        QMenuBar* bar = Frame().menuBar();
        for (QAction* top : bar->actions()) {
            if (top->text() != title) continue;
            desk.Click(bar, bar->actionGeometry(top).center());
            return WaitForMenu(title) && ClickEntry(id);
        }
        return false;
    }

    QString dir = QString::fromStdString(labtest::TempDir());
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    goniax::CShellApp app;
};

}  // namespace patterndesktop
