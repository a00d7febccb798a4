#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>
#include <string>

#include "bench/dialogs/CDiodeDlg.h"
#include "bench/shell/BenchCommands.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

enum class Way { Keyboard, Mouse };

struct OpenCase {
    const char* name;
    Way way;
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

class BenchDiodeDialog : public BenchDesktopTest, public ::testing::WithParamInterface<OpenCase> {
protected:
    // Series 1 from 0 to 40 mA: threshold at 20 mA, 0.5 mW/mA above it.
    void FillThreshold() {
        for (int r = 0; r < 21; ++r) {
            const float i = 2.0f * r;
            Doc().Cell(r, vex::COL_ILASER1) = i;
            Doc().Cell(r, vex::COL_VLASER1) = i > 20 ? 1.2f + 0.0025f * (i - 20) : 0.8f + 0.02f * i;
            Doc().Cell(r, vex::COL_P1) = i > 20 ? 0.04f + 0.5f * (i - 20) : 0.002f * i;
        }
        View().update();
        desk.Settle(100);
    }
    static vex::CDiodeDlg* Dialog() {
        return qobject_cast<vex::CDiodeDlg*>(QApplication::activeModalWidget());
    }
    std::string Shown() {
        return Dialog()
            ->Control<QPlainTextEdit>(vex::CDiodeDlg::ID_RESULTS)
            ->toPlainText()
            .toStdString();
    }

    // Runs `drive` inside the dialog's own event loop once it is shown.
    void WhenShown(const std::function<void()>& drive) {
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [this, drive] {
            if (!Dialog() || !Dialog()->isVisible()) return;
            watch.stop();
            drive();
            driven = true;
        });
        watch.start();
    }

    QTimer watch;
    bool driven = false;
};

// The dialog opens from the Graphe menu by keyboard and by mouse, the threshold method is
// switched with the keyboard, and the construction lines ticked on show on the graph behind.
TEST_P(BenchDiodeDialog, OpensFromTheMenuSwitchesMethodAndDrawsTheConstruction) {
    FillThreshold();
    std::string first, second, third;
    int finalIndex = -1;
    WhenShown([&] {
        if (!desk.Activate(Dialog())) return;
        first = Shown();
        // Alt+M reaches the method list, Down picks the next method.
        auto* method = Dialog()->Control<QComboBox>(vex::CDiodeDlg::ID_METHOD);
        desk.Key("alt+m");
        if (!desk.WaitUntil([&] { return method->hasFocus(); })) return;
        desk.Key("Down");
        desk.WaitUntil([&] { return method->currentIndex() == 1; });
        second = Shown();
        desk.Key("Down");
        desk.WaitUntil([&] { return method->currentIndex() == 2; });
        third = Shown();
        finalIndex = method->currentIndex();
        desk.Key("alt+c");
        desk.WaitUntil([&] { return Doc().m_analysis.construction; });
        desk.Settle(300);
        desk.Screenshot(
            desk.ShotPath(QStringLiteral("vex-diode-construction-%1.png").arg(GetParam().name)));
        desk.Key("Escape");
    });
    if (GetParam().way == Way::Keyboard) {
        ASSERT_TRUE(desk.Key("alt+g"));
        ASSERT_TRUE(WaitForMenu("&Graphe"));
        ASSERT_TRUE(desk.Key("d"));
    } else {
        ASSERT_TRUE(ChooseWithMouse("&Graphe", vex::ID_DIODE));
    }
    ASSERT_TRUE(desk.WaitUntil([&] { return driven && Dialog() == nullptr; }, 20000))
        << "the dialog did not open or did not close";
    EXPECT_NE(first.find("Seuil Ith, intersection des deux droites : 20.00 mA"), std::string::npos)
        << first;
    EXPECT_NE(second.find("Seuil Ith, pic de d²P/dI²"), std::string::npos) << second;
    EXPECT_NE(third.find("extrapolation de la droite laser à P = 0 : 19.92 mA"), std::string::npos)
        << third;
    EXPECT_EQ(finalIndex, 2);
    // The lines stay on the graph until asked off; the method chosen stays with the document.
    EXPECT_TRUE(Doc().m_analysis.construction);
    EXPECT_EQ(Doc().m_analysis.method, lab::ThresholdMethod::Extrapolation);
}

INSTANTIATE_TEST_SUITE_P(Ways, BenchDiodeDialog,
                         ::testing::Values(OpenCase{"keyboard", Way::Keyboard},
                                           OpenCase{"mouse", Way::Mouse}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace benchdesktop
