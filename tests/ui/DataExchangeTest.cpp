/*
 * Checks the exchange of values between a dialog's members and its controls. One DoDataExchange
 * serves both directions: OnInitDialog and UpdateData(false) fill the controls, and
 * UpdateData(true) reads them back until a text is refused. Refusals go to a scripted prompt, so
 * the tests can read the message without a window. The remaining cases cover number formats,
 * parsing under another locale, and OK closing the dialog only after a successful read.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <ostream>

#include "shared/ui/framework/CDialog.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "tests/support/CommaLocale.h"

namespace {

// Controls get their numbers through WithId and DoDataExchange names them by the same numbers, so
// a number changed in one place must change in the other. Adding a widget to the layout makes the
// dialog its parent and owner.
class SampleDlg : public lab::CDialog {
public:
    SampleDlg() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(lab::WithId(new QLineEdit, 1001));
        layout->addWidget(lab::WithId(new QLineEdit, 1002));
        layout->addWidget(lab::WithId(new QLineEdit, 1003));
        layout->addWidget(lab::WithId(new QLabel, 1004));
        layout->addWidget(lab::WithId(new QRadioButton("a"), 1010));
        layout->addWidget(lab::WithId(new QRadioButton("b"), 1011));
        layout->addWidget(lab::WithId(new QCheckBox("c"), 1012));
        auto* list = lab::WithId(new QComboBox, 1013);
        list->addItems({"COM1", "COM2"});
        layout->addWidget(list);
        auto* editable = lab::WithId(new QComboBox, 1014);
        // An editable combo can hold text that is not in its list, which the save case relies on
        // when it types "libre".
        editable->setEditable(true);
        editable->addItems({"Régression linéaire", "Polynomiale d'ordre 2"});
        layout->addWidget(editable);
        auto* slider = lab::WithId(new QSlider, 1015);
        // Qt clamps a slider's value to its range, so this must come before any load: with the
        // default range of 0 to 99, the starting speed of 360 would show as 99.
        slider->setRange(10, 360);
        layout->addWidget(slider);
        layout->addWidget(lab::WithId(new QProgressBar, 1016));
    }

    // The starting values differ from what untouched controls show, so a field skipped on loading
    // is noticed: port 1 gives COM2, while a fresh list would show COM1.
    short m_count = 61;
    float m_angle = 30.0f;
    double m_tolerance = 0.02;
    std::string m_status = "Prêt";
    int m_detector = 1;
    bool m_draw = true;
    int m_port = 1;
    QString m_fitText = "Polynomiale d'ordre 2";
    int m_speed = 360;
    int m_progress = 40;

protected:
    // The order matters when saving: a refused text ends the pass, and the fields below it keep
    // their old values. The check box stands after the three line edits for that reason in the
    // refusal cases.
    void DoDataExchange(lab::DataExchange& dx) override {
        dx.Int(1001, m_count);
        dx.Float(1002, m_angle);
        dx.Float(1003, m_tolerance);
        dx.Text(1004, m_status);
        // The index is the position in this list, so 0 stands for 1010 and 1 for 1011.
        dx.Radio({1010, 1011}, m_detector);
        dx.Check(1012, m_draw);
        dx.ComboIndex(1013, m_port);
        dx.Text(1014, m_fitText);
        dx.Slider(1015, m_speed);
        dx.Progress(1016, m_progress);
    }
};

class DataExchangeTest : public ::testing::Test {
protected:
    // Prompt, scope and dialog are built in this order and destroyed in reverse, so the prompt
    // outlives both the scope that refers to it and the dialog.
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    SampleDlg dlg;
};

TEST_F(DataExchangeTest, LoadShowsEveryFieldInItsControl) {
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.Control<QLineEdit>(1001)->text(), "61");
    EXPECT_EQ(dlg.Control<QLineEdit>(1002)->text(), "30");
    EXPECT_EQ(dlg.Control<QLineEdit>(1003)->text(), "0.02");
    EXPECT_EQ(dlg.Control<QLabel>(1004)->text(), "Prêt");
    EXPECT_FALSE(dlg.Control<QRadioButton>(1010)->isChecked());
    EXPECT_TRUE(dlg.Control<QRadioButton>(1011)->isChecked());
    EXPECT_TRUE(dlg.Control<QCheckBox>(1012)->isChecked());
    EXPECT_EQ(dlg.Control<QComboBox>(1013)->currentText(), "COM2");
    EXPECT_EQ(dlg.Control<QComboBox>(1014)->currentText(), "Polynomiale d'ordre 2");
    EXPECT_EQ(dlg.Control<QSlider>(1015)->value(), 360);
    EXPECT_EQ(dlg.Control<QProgressBar>(1016)->value(), 40);
}

TEST_F(DataExchangeTest, SaveReadsEditedControlsBack) {
    dlg.OnInitDialog();
    // Spaces around a number are accepted, and exponents are read in the next field: 1.5e2 gives
    // 150.
    dlg.Control<QLineEdit>(1001)->setText(" -12 ");
    dlg.Control<QLineEdit>(1002)->setText("1.5e2");
    dlg.Control<QLineEdit>(1003)->setText("0,25");  // decimal comma
    // Checking this button clears 1011, because Qt keeps radio buttons with the same parent
    // exclusive.
    dlg.Control<QRadioButton>(1010)->setChecked(true);
    dlg.Control<QCheckBox>(1012)->setChecked(false);
    dlg.Control<QComboBox>(1013)->setCurrentIndex(0);
    dlg.Control<QComboBox>(1014)->setEditText("libre");
    dlg.Control<QSlider>(1015)->setValue(45);
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_count, -12);
    EXPECT_FLOAT_EQ(dlg.m_angle, 150.0f);
    EXPECT_DOUBLE_EQ(dlg.m_tolerance, 0.25);
    EXPECT_EQ(dlg.m_detector, 0);
    EXPECT_FALSE(dlg.m_draw);
    EXPECT_EQ(dlg.m_port, 0);
    EXPECT_EQ(dlg.m_fitText, "libre");
    EXPECT_EQ(dlg.m_speed, 45);
    EXPECT_TRUE(prompt.Messages().empty());
    dlg.UpdateData(false);
    EXPECT_EQ(dlg.Control<QLineEdit>(1003)->text(), "0.25");  // shown with the point
}

struct Refusal {
    int control;
    const char* text;
    const char* message;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to show the control and
// text of a failing case instead of raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.control << " \"" << r.text << "\"";
}

class RefusalTest : public DataExchangeTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, BadTextIsRefusedAndLaterFieldsKeepTheirValue) {
    const Refusal r = GetParam();
    dlg.OnInitDialog();
    // A full pass would turn m_draw to false. If it is still true afterwards, the pass ended at
    // the refused edit.
    dlg.Control<QCheckBox>(1012)->setChecked(false);
    dlg.Control<QLineEdit>(r.control)->setText(QString::fromUtf8(r.text));
    EXPECT_FALSE(dlg.UpdateData(true));
    ASSERT_EQ(prompt.Texts(), QStringList{QString::fromUtf8(r.message)});
    EXPECT_TRUE(dlg.m_draw);  // exchange stopped before the check box
    // focusWidget() returns the child that last asked for the focus within the dialog, so this
    // works although the dialog is never shown.
    EXPECT_EQ(dlg.focusWidget(), dlg.Control(r.control));
}

// One comma alone passes as a decimal mark for real numbers, as "0,25" does above, but a second
// comma or a comma mixed with a point is refused. Integers take neither mark. 40000 is well formed
// but exceeds the 32767 that m_count can hold, and 1e39 exceeds the float limit of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusalTest,
    ::testing::Values(Refusal{1001, "12a", "Tapez un nombre entier."},
                      Refusal{1001, "", "Tapez un nombre entier."},
                      Refusal{1001, "1.5", "Tapez un nombre entier."},
                      Refusal{1001, "40000", "Tapez un nombre entier."},  // beyond int16
                      Refusal{1002, "abc", "Tapez un nombre."},
                      Refusal{1001, "3,5", "Tapez un nombre entier."},
                      Refusal{1002, "1,5,2", "Tapez un nombre."},
                      Refusal{1002, "1.5,2", "Tapez un nombre."},
                      Refusal{1002, "nan", "Tapez un nombre."},
                      Refusal{1002, "1e39", "Tapez un nombre."},  // beyond float
                      Refusal{1003, "0.02x", "Tapez un nombre."}));

TEST_F(DataExchangeTest, RadioIndexMinusOneUnchecksTheWholeGroup) {
    dlg.m_detector = -1;
    dlg.UpdateData(false);
    EXPECT_FALSE(dlg.Control<QRadioButton>(1010)->isChecked());
    EXPECT_FALSE(dlg.Control<QRadioButton>(1011)->isChecked());
    // A value that no button stands for, so the -1 below can only come from reading a group with
    // nothing checked.
    dlg.m_detector = 5;
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_detector, -1);
}

TEST(DataExchangeFormat, NumbersShowInTheProgramsFormat) {
    // The exponent has three digits here, while the C library on Linux writes 1e+10. A double
    // shows 15 significant digits, so one third ends after fifteen threes.
    EXPECT_EQ(lab::FormatFloat(1e10f), "1e+010");
    EXPECT_EQ(lab::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(lab::FormatDouble(1.0 / 3.0), "0.333333333333333");
    double v = 0;
    EXPECT_TRUE(lab::ParseNumber("\t-2.5E-3 ", v));
    EXPECT_DOUBLE_EQ(v, -2.5e-3);
    long long n = 0;
    EXPECT_TRUE(lab::ParseInteger("+7", n));
    EXPECT_EQ(n, 7);
    EXPECT_FALSE(lab::ParseInteger("0x10", n));
}

TEST_F(DataExchangeTest, OkClosesOnlyWhenTheControlsAreAccepted) {
    dlg.OnInitDialog();
    dlg.Control<QLineEdit>(1001)->setText("x");
    dlg.OnOK();
    // 0 is the result of a dialog that has not been closed: the refused "x" kept OnOK from
    // finishing, and the same dialog can be accepted after a correction.
    EXPECT_EQ(dlg.result(), 0);
    dlg.Control<QLineEdit>(1001)->setText("3");
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), lab::IDOK);
    EXPECT_EQ(dlg.m_count, 3);
}

using labtest::CommaLocale;

TEST_F(CommaLocale, TypedNumbersKeepThePoint) {
    double v = 0.0;
    // Where the locale's decimal mark is a comma, strtod would stop at the point and give 0, so
    // parsing has to be independent of the locale.
    EXPECT_TRUE(lab::ParseNumber("0.02", v));
    EXPECT_DOUBLE_EQ(v, 0.02);
    EXPECT_TRUE(lab::ParseNumber(" 0,03 ", v));
    EXPECT_DOUBLE_EQ(v, 0.03);
}

}  // namespace
