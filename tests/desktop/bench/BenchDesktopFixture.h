#pragma once

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "bench/document/BenchTable.h"
#include "bench/shell/CChildFrame.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexView.h"
#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/TestPaths.h"

namespace benchdesktop {

// The bench program as it starts (one document window in the maximised main window) on the
// private desktop, with a threshold curve of ten points in the document.
class BenchDesktopTest : public desktop::DesktopTest {
protected:
    static float Current(int row) { return 10.0f * row; }     // mA
    static float Power(int row) { return 0.5f * row * row; }  // mW

    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(app.InitInstance(QString(), {dir + "/recent.ini", true}));
        ASSERT_TRUE(desk.Activate(&Frame()));
        Fill(Doc());
        View().update();
        desk.Settle(100);
    }

    static void Fill(vex::CVexDoc& doc) {
        for (int r = 0; r < 10; ++r) {
            doc.Cell(r, vex::COL_ILASER1) = Current(r);
            doc.Cell(r, vex::COL_VLASER1) = 1.0f + 0.05f * r;
            doc.Cell(r, vex::COL_P1) = Power(r);
        }
    }

    vex::CMainFrame& Frame() { return *app.MainFrame(); }
    vex::CVexView& View() { return *qobject_cast<vex::CVexView*>(Frame().ActiveView()); }
    vex::CVexDoc& Doc() { return *View().GetDocument(); }

    // Client pixel of a table point of the current graph, from the last drawing.
    QPoint PixelOf(float rawX, float rawY) {
        const lab::PixelPoint p =
            View().LogicalToPixel(View().DataToLogical(View().RawToData({rawX, rawY})));
        return QPoint(p.x, p.y);
    }

    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    bool WaitForMenu(const QString& title) {
        return desk.WaitUntil([&] { return OpenMenu() && OpenMenu()->title() == title; }, 3000);
    }
    bool WaitForNoMenu() {
        return desk.WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 3000);
    }
    // Clicks the menu-bar title `title`, then the entry of command `id` in the menu it opens.
    bool ChooseWithMouse(const QString& title, int id) {
        QMenuBar* bar = Frame().menuBar();
        for (QAction* top : bar->actions()) {
            if (top->text() != title) continue;
            desk.Click(bar, bar->actionGeometry(top).center());
            if (!WaitForMenu(title)) return false;
            QAction* entry = lab::FindCommand(OpenMenu(), id);
            if (!entry) entry = lab::FindCommand(&Frame(), id);
            const QRect at = OpenMenu()->actionGeometry(entry);
            if (at.isEmpty()) return false;
            desk.Click(OpenMenu(), at.center());
            return WaitForNoMenu();
        }
        return false;
    }

    QString dir = QString::fromStdString(labtest::TempDir());
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    vex::CShellApp app;
};

}  // namespace benchdesktop
