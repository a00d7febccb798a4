/*
 * Drives the curve operations dialog through its control ids and handlers, then checks the
 * document's cells and curve settings. A test writes intensities with Put, picks the curve with
 * Choose, sets boxes and edits, and calls OnApply. That order matters, because Choose loads the
 * curve's stored settings into the controls and would replace what was typed before it.
 * Normalisation is a state that can be undone, while offset and shift change the stored cells
 * again on a later apply.
 */
#include "pattern/dialogs/CCurveOpsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "pattern/document/CosModel.h"
#include "shared/core/NoValue.h"
#include "tests/pattern/PatternWindowFixture.h"

namespace {

using lab::NO_VALUE;

// Curve numbers passed to the helpers start at 1, while the list index and m_curves start at 0.
// Curve k keeps its angles in column 2(k-1) and its intensities in the next one, so curve 3 uses
// columns 4 and 5.
class CurveOpsTest : public patterntest::PatternWindowTest {
protected:
    void SetUp() override {
        PatternWindowTest::SetUp();
        dialog = std::make_unique<goniax::CCurveOpsDlg>(app, &Frame());
        dialog->OnInitDialog();
    }
    QCheckBox* Box(int id) { return dialog->Control<QCheckBox>(id); }
    QLineEdit* Edit(int id) { return dialog->Control<QLineEdit>(id); }
    // Setting the index from code is followed by a direct call to the handler, so the controls are
    // reloaded whatever signals the list sends.
    void Choose(int curve) {
        dialog->Control<QComboBox>(1023)->setCurrentIndex(curve - 1);
        dialog->OnSelectCurve();
    }
    // Curve k holds the intensities `values` at angles 0, 10, 20, ...
    void Put(int k, std::initializer_list<float> values) {
        int r = 0;
        for (float v : values) {
            Doc().Cell(r, 2 * (k - 1)) = 10.0f * r;
            Doc().Cell(r, 2 * (k - 1) + 1) = v;
            ++r;
        }
        // Rows beyond the given values keep what they held, so a shorter second Put leaves the
        // tail of the first one in place.
        Doc().m_rowCount = Doc().m_rowCapacity;
    }
    float Intensity(int k, int row) { return Doc().Cell(row, 2 * (k - 1) + 1); }
    float Angle(int k, int row) { return Doc().Cell(row, 2 * (k - 1)); }

    std::unique_ptr<goniax::CCurveOpsDlg> dialog;
};

TEST_F(CurveOpsTest, OpensOnCurveOneWithItsSettings) {
    auto* list = dialog->Control<QComboBox>(1023);
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->itemText(0), "1");
    EXPECT_EQ(list->itemText(4), "5");
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(Edit(1018)->text(), "45");
    EXPECT_EQ(Edit(1022)->text(), "[1] ");
    EXPECT_FALSE(Edit(1016)->isEnabled());
    EXPECT_FALSE(Edit(1018)->isEnabled());
    EXPECT_FALSE(Edit(1022)->isEnabled());
    // click() emits clicked as a user's click does, which setChecked() would not. The offset edit
    // follows its own box and leaves the shift edit disabled.
    Box(1024)->click();
    EXPECT_TRUE(Edit(1016)->isEnabled());
    EXPECT_FALSE(Edit(1018)->isEnabled());
    Box(1024)->click();
    EXPECT_FALSE(Edit(1016)->isEnabled());
}

TEST_F(CurveOpsTest, NormalisationIsUndoneByClearingTheBox) {
    Put(2, {-2.0f, 0.5f, 1.0f});
    Choose(2);
    Box(1020)->setChecked(true);
    dialog->OnApply();
    // The factor is the largest magnitude, not the largest value: |-2| = 2, so -2 becomes -1 and 1
    // becomes 0.5.
    EXPECT_EQ(Doc().m_curves[1].m_normFactor, 2.0f);
    EXPECT_EQ(Doc().m_curves[1].m_doNormalise, 1);
    EXPECT_EQ(Intensity(2, 0), -1.0f);
    EXPECT_EQ(Intensity(2, 2), 0.5f);
    dialog->OnApply();  // already normalised
    EXPECT_EQ(Intensity(2, 0), -1.0f);
    Box(1020)->setChecked(false);
    dialog->OnApply();
    // Clearing the box multiplies by the stored factor and then forgets it. NO_VALUE marks a curve
    // that is not normalised, which is how a repeated apply can tell that it must not divide
    // again.
    EXPECT_EQ(Doc().m_curves[1].m_normFactor, NO_VALUE);
    EXPECT_EQ(Intensity(2, 0), -2.0f);
    EXPECT_EQ(Intensity(2, 1), 0.5f);
}

TEST_F(CurveOpsTest, AllZeroCurveIsNotNormalisedAndTheDialogSaysWhy) {
    Put(1, {0.0f, 0.0f, 0.0f});
    Box(1020)->setChecked(true);
    dialog->OnApply();
    EXPECT_EQ(Doc().m_curves[0].m_normFactor, NO_VALUE);
    EXPECT_EQ(Intensity(1, 1), 0.0f);
    EXPECT_EQ(dialog->Control<QLabel>(1025)->text(),
              QString::fromUtf8(
                  "Normalisation impossible : toutes les intensités de la courbe 1 sont nulles."));
    // Row 2 still holds 0 from the first Put. The peak is now 4, so the apply succeeds and must
    // also clear the earlier message.
    Put(1, {0.0f, 4.0f});
    dialog->OnApply();
    EXPECT_EQ(Doc().m_curves[0].m_normFactor, 4.0f);
    EXPECT_TRUE(dialog->Control<QLabel>(1025)->text().isEmpty());
}

TEST_F(CurveOpsTest, InvertOffsetAndShiftOnEachApply) {
    Put(3, {3.0f, 1.0f});
    Choose(3);
    Box(1021)->setChecked(true);
    Box(1024)->setChecked(true);
    Edit(1016)->setText("1");
    dialog->OnApply();
    EXPECT_EQ(Intensity(3, 0), 4.0f);  // the offset applies to the value read, not the inverse
    EXPECT_EQ(Doc().m_curves[2].m_offset, 1.0f);
    EXPECT_EQ(Doc().m_curves[2].m_doInvert, 1);
    EXPECT_EQ(Doc().m_curves[2].m_doOffset, 1);

    Box(1021)->setChecked(false);
    Box(1024)->setChecked(false);
    Box(1026)->setChecked(true);  // default shift 45
    // The shift accumulates: two applies move 0 to 45 and then 90, and 10 to 100. The offset from
    // the first part stays in the cells although its box is now clear, so row 1 still reads 1 + 1
    // = 2.
    dialog->OnApply();
    dialog->OnApply();
    EXPECT_EQ(Angle(3, 0), 90.0f);
    EXPECT_EQ(Angle(3, 1), 100.0f);
    EXPECT_EQ(Intensity(3, 1), 2.0f);
    // Row 2 was never filled, and a shift must leave the NO_VALUE marker untouched rather than add
    // 45 to it.
    EXPECT_EQ(Angle(3, 2), NO_VALUE);
}

TEST_F(CurveOpsTest, TitleIsStoredAndEachCurveShowsItsOwnSettings) {
    Edit(1022)->setText(QString::fromUtf8("[1] Diode à 25 °C"));
    dialog->OnApply();  // stored even while "Changer intitulé" is clear
    EXPECT_EQ(Doc().m_curves[0].m_curveTitle, "[1] Diode à 25 °C");
    EXPECT_EQ(Doc().m_curves[0].m_doRetitle, 0);

    // Written straight to the document, so the controls can only get these settings through the
    // reload in Choose.
    Doc().m_curves[3].m_offset = 2.5f;
    Doc().m_curves[3].m_doOffset = 1;
    Doc().m_curves[3].m_doInvert = 1;
    Doc().m_curves[3].m_shift = -10.0f;
    Choose(4);
    EXPECT_EQ(dialog->m_curve, 3);
    EXPECT_TRUE(Box(1024)->isChecked());
    EXPECT_TRUE(Box(1021)->isChecked());
    EXPECT_FALSE(Box(1026)->isChecked());
    EXPECT_EQ(Edit(1016)->text(), "2.5");
    EXPECT_EQ(Edit(1018)->text(), "-10");
    EXPECT_EQ(Edit(1022)->text(), "[4] ");
    EXPECT_TRUE(Edit(1016)->isEnabled());
    EXPECT_FALSE(Edit(1018)->isEnabled());
    Choose(1);
    EXPECT_EQ(Edit(1022)->text(), QString::fromUtf8("[1] Diode à 25 °C"));
    EXPECT_FALSE(Box(1024)->isChecked());
}

TEST_F(CurveOpsTest, ModelCurveCanBeOperatedOn) {
    goniax::FillModelCurve(Doc().m_values, 2.0f, goniax::ModelExponent(9));
    Choose(5);
    EXPECT_EQ(Edit(1022)->text(), "[5] I=I0.cos...");
    Box(1021)->setChecked(true);
    dialog->OnApply();
    // Row 60 is the model's peak at 45 degrees, with intensity 2, so inversion gives -2 and leaves
    // the angle alone.
    EXPECT_FLOAT_EQ(Intensity(5, 60), -2.0f);
    EXPECT_EQ(Angle(5, 60), 45.0f);
}

TEST_F(CurveOpsTest, TextThatIsNotANumberIsRefusedAndChangesNothing) {
    Put(1, {3.0f});
    Box(1024)->setChecked(true);
    Edit(1016)->setText("abc");
    dialog->OnApply();
    EXPECT_EQ(prompt.Texts(), QStringList{"Tapez un nombre."});
    EXPECT_EQ(Intensity(1, 0), 3.0f);
    // The box was ticked, but the refusal comes before any setting is stored, so the flag stays 0
    // as well as the cell staying 3.
    EXPECT_EQ(Doc().m_curves[0].m_doOffset, 0);
}

}  // namespace
