#include "shared/ui/dialogs/CConRsDlg.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

// The serial window "Connexion au port série", opened by a link while the program runs, is
// transient for the main window and stays above it when the main window is activated.
TEST_F(PatternDesktopTest, SerialWindowStaysAboveTheMainWindow) {
    lab::CConRsDlg serial;
    ASSERT_TRUE(desk.WaitUntil([&] { return desk.StackingIndex(&serial) >= 0; }));
    EXPECT_EQ(desk.TransientFor(&serial), Frame().winId());
    QWidget* area = Frame().MdiArea()->viewport();
    desk.Click(area, QPoint(20, area->height() - 20));  // clear of the helper windows
    ASSERT_TRUE(desk.WaitUntil([&] { return Frame().isActiveWindow(); }));
    EXPECT_TRUE(desk.WaitUntil(
        [&] { return desk.StackingIndex(&serial) > desk.StackingIndex(&Frame()); }, 3000))
        << "the serial window went behind the main window";
    desk.Screenshot(desk.ShotPath("goniax-serial-window.png"));
}

}  // namespace
}  // namespace patterndesktop
