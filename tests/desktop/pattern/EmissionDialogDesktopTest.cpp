/*
 * Opens the emission dialog from the Graphes menu, once with keys and once with the mouse, and
 * ticks its half-intensity marks. The dialog is modal, so a timer armed before the menu command
 * does the work inside the dialog's own event loop and leaves its findings in the test's locals.
 * The test body checks them only once the dialog has gone, then turns the document to polar form
 * for a second picture.
 */
#include <QCheckBox>
#include <QTableWidget>
#include <QTimer>

#include <functional>

#include "pattern/dialogs/CEmissionDlg.h"
#include "pattern/shell/PatternCommands.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

enum class Way { Keyboard, Mouse };

struct OpenCase {
    const char* name;
    Way way;
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class PatternEmissionDialog : public PatternDesktopTest,
                              public ::testing::WithParamInterface<OpenCase> {
protected:
    static goniax::CEmissionDlg* Dialog() {
        return qobject_cast<goniax::CEmissionDlg*>(QApplication::activeModalWidget());
    }
    // Runs `drive` inside the dialog's own event loop once it is shown.
    void WhenShown(const std::function<void()>& drive) {
        watch.setInterval(50);
        // The slot holds its own copy of drive, because the argument is a temporary that is gone
        // once WhenShown returns.
        QObject::connect(&watch, &QTimer::timeout, [this, drive] {
            if (!Dialog() || !Dialog()->isVisible()) return;
            // Stopped before drive runs, since drive waits while events go on and another tick
            // would start it again inside itself.
            watch.stop();
            drive();
            driven = true;
        });
        watch.start();
    }

    QTimer watch;
    bool driven = false;
};

// The dialog opens from the Graphes menu by keyboard and by mouse with one row for curve 1,
// and the half-intensity marks ticked on with the keyboard show on the cartesian graph and
// then on the polar diagram.
TEST_P(PatternEmissionDialog, OpensFromTheMenuAndMarksTheHalfIntensityAngles) {
    int rows = -1;
    QString firstCell;
    WhenShown([&] {
        // Giving up here leaves the dialog open, so the wait in the test body times out although
        // driven becomes true.
        if (!desk.Activate(Dialog())) return;
        auto* table = Dialog()->Control<QTableWidget>(goniax::CEmissionDlg::ID_TABLE);
        rows = table->rowCount();
        if (rows > 0) firstCell = table->item(0, 0)->text();
        desk.Key("alt+m");
        desk.WaitUntil([&] { return Doc().m_window.m_halfLevelMarks; });
        desk.Settle(300);
        desk.Screenshot(
            desk.ShotPath(QStringLiteral("goniax-half-marks-%1.png").arg(GetParam().name)));
        desk.Key("Escape");
    });
    if (GetParam().way == Way::Keyboard) {
        ASSERT_TRUE(desk.Key("alt+g"));
        ASSERT_TRUE(WaitForMenu("&Graphes"));
        ASSERT_TRUE(desk.Key("c"));
    } else {
        ASSERT_TRUE(ChooseWithMouse("&Graphes", goniax::ID_EMISSION));
    }
    ASSERT_TRUE(desk.WaitUntil([&] { return driven && Dialog() == nullptr; }, 20000))
        << "the dialog did not open or did not close";
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(firstCell, "1");
    EXPECT_TRUE(Doc().m_window.m_halfLevelMarks);

    // A negative mask means the polar form; taking the absolute value first turns 1 into -1 and
    // leaves -1 as it is.
    Doc().m_shownMask = static_cast<int16_t>(-std::abs(Doc().m_shownMask));
    View().update();
    desk.Settle(300);
    desk.Screenshot(
        desk.ShotPath(QStringLiteral("goniax-half-marks-polar-%1.png").arg(GetParam().name)));
}

INSTANTIATE_TEST_SUITE_P(Ways, PatternEmissionDialog,
                         ::testing::Values(OpenCase{"keyboard", Way::Keyboard},
                                           OpenCase{"mouse", Way::Mouse}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace patterndesktop
