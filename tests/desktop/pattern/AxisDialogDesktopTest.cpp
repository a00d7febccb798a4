#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "pattern/dialogs/CAxisDlg.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "shared/instruments/sim/SimWorld.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/TestPaths.h"

namespace {

// The pattern program on the private desktop with its message boxes shown for real, the
// simulated stage on its card bus.
class AxisDialogDesktopTest : public desktop::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        goniax::CShellApp::Options options;
        options.profilePath = QString::fromStdString(labtest::TempDir()) + "/recent.ini";
        ASSERT_TRUE(app.InitInstance(QString(), options));
        app.m_instruments.UseCards({{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}});
        ASSERT_TRUE(desk.Activate(app.MainFrame()));
    }

    lab::SimWorld world{lab::SimEnvironment::Bench::Pattern};
    goniax::CShellApp app;
};

// A position typed beyond what the stage's counter holds is refused as the dialogs refuse a
// field: a warning box, then, once it is answered, the typing caret back in the position field
// with the text selected, so that the next keys replace it; the stage does not move.
TEST_F(AxisDialogDesktopTest, PositionBeyondTheStageIsRefusedAndLeftSelected) {
    goniax::CAxisDlg dlg(app, app.MainFrame());
    dlg.Create();
    ASSERT_TRUE(desk.Activate(&dlg));
    auto* edit = dlg.Control<QLineEdit>(101);
    auto* go = dlg.Control<QPushButton>(118);
    desk.Click(edit, QPoint(edit->width() / 2, edit->height() / 2));
    ASSERT_TRUE(desk.WaitUntil([&] { return edit->hasFocus(); }));
    desk.Key("ctrl+a");
    desk.Type("1e30");
    ASSERT_TRUE(desk.WaitUntil([&] { return edit->text() == "1e30"; }));

    QString warning;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !warning.isEmpty() || !box->isVisible() || !box->isActiveWindow()) return;
        warning = box->text();
        desk.Settle(200);
        desk.Screenshot(desk.ShotPath("goniax-axis-refusal-box.png"));
        desk.Key("Return");
    });
    watch.start();
    desk.Click(go, QPoint(go->width() / 2, go->height() / 2));
    ASSERT_TRUE(desk.WaitUntil([&] { return !warning.isEmpty(); }, 8000)) << "no warning box";
    watch.stop();
    EXPECT_EQ(warning, QString::fromUtf8("Tapez un nombre compris entre -72550 et 72550."));

    ASSERT_TRUE(desk.WaitUntil([&] { return dlg.isActiveWindow() && edit->hasFocus(); }, 3000))
        << "the position field did not get the focus back";
    EXPECT_EQ(edit->selectedText(), "1e30");
    desk.Settle(200);
    desk.Screenshot(desk.ShotPath("goniax-axis-refusal-field.png"));
    // The next keys replace the refused text.
    desk.Type("12");
    EXPECT_TRUE(desk.WaitUntil([&] { return edit->text() == "12"; })) << edit->text().toStdString();
    EXPECT_EQ(dlg.m_mode, goniax::CAxisDlg::IDLE);
    EXPECT_FALSE(world.Stage().Moving(1));
    dlg.OnCancel();
}

}  // namespace
