/*
 * Tests the dialog that chooses which curves are shown, in which kind of view, and with which
 * model curve. A test prepares the document, opens the dialog, sets the boxes with Tick and
 * applies. The choices end up in one signed mask, with bits 1 to 16 for curves 1 to 5 and a
 * negative sign for the polar view. Applying also fills the model curve when it is ticked, while a
 * refused angle must leave the document untouched.
 */
#include "pattern/dialogs/CGraphsDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "tests/pattern/PatternWindowFixture.h"

namespace {

class GraphsTest : public patterntest::PatternWindowTest {
protected:
    // Not part of SetUp, because the controls are loaded from the document here and tests first
    // set its masks and curves.
    void Open() {
        dialog = std::make_unique<goniax::CGraphsDlg>(app, &Frame());
        dialog->OnInitDialog();
    }
    QCheckBox* Box(int id) { return dialog->Control<QCheckBox>(id); }
    QLineEdit* Edit(int id) { return dialog->Control<QLineEdit>(id); }
    QString ExponentText() { return dialog->Control<QLabel>(1037)->text(); }
    // Clears the five curve boxes first, so exactly the given ones end up ticked whatever the
    // dialog loaded.
    void Tick(std::initializer_list<int> ids) {
        for (int id : {1028, 1029, 1030, 1031, 1034}) Box(id)->setChecked(false);
        for (int id : ids) Box(id)->setChecked(true);
    }

    std::unique_ptr<goniax::CGraphsDlg> dialog;
};

TEST_F(GraphsTest, OpeningShowsTheDocumentsChoices) {
    Acquire(Doc(), 1);
    Acquire(Doc(), 3);
    Doc().m_shownMask = -(1 | 16);
    Open();
    EXPECT_TRUE(Box(1028)->isEnabled());
    EXPECT_TRUE(Box(1028)->isChecked());
    // Curves 2 and 4 were not acquired, so their boxes cannot be ticked.
    EXPECT_FALSE(Box(1029)->isEnabled());
    EXPECT_TRUE(Box(1030)->isEnabled());
    EXPECT_FALSE(Box(1030)->isChecked());
    EXPECT_FALSE(Box(1031)->isEnabled());
    EXPECT_TRUE(Box(1034)->isChecked());
    EXPECT_TRUE(dialog->Control<QRadioButton>(1033)->isChecked());
    EXPECT_EQ(Edit(1035)->text(), "9");
    EXPECT_EQ(Edit(1036)->text(), "1");
    EXPECT_EQ(ExponentText(), "m: 224.51");
}

TEST_F(GraphsTest, ExponentTextFollowsTetaThreeDb) {
    Open();
    Tick({1034});
    // These agree with m = ln 0.5 / ln cos(theta/2), the exponent that halves the intensity at
    // half the angle. For 90 degrees, cos 45° squared is 0.5, so m is 2.
    for (auto [theta, text] : {std::pair{"60", "m: 4.82"}, {"90", "m: 2.00"}, {"9", "m: 224.51"}}) {
        Edit(1035)->setText(theta);
        ASSERT_TRUE(dialog->OnApply());
        EXPECT_EQ(ExponentText(), text);
    }
}

TEST_F(GraphsTest, ApplyingTheModelFillsCurveFiveAndResetsTheView) {
    Acquire(Doc(), 2);
    Doc().m_pFits->m_fitShown[1] = 1;
    Doc().m_window.m_refX = Doc().m_window.m_refY = 12;
    Doc().m_curves[4].m_curveTitle = "[5] retitré";  // as the curve operations may leave it
    // A zoom and reference point are set beforehand so that the reset on applying can be observed.
    View().m_zoomXMin = 5.0f;
    View().OnZoomWindow();
    Open();
    Tick({1029, 1034});
    Edit(1036)->setText("2");
    ASSERT_TRUE(dialog->OnApply());
    EXPECT_EQ(Doc().m_shownMask, 2 | 16);
    EXPECT_EQ(Doc().m_i0, 2.0f);
    EXPECT_EQ(Doc().Cell(60, 8), 45.0f);
    EXPECT_FLOAT_EQ(Doc().Cell(60, 9), 2.0f);
    // From 15 degrees at row 0 to the peak at 45 degrees at row 60 is half a degree per row. Row
    // 120 is the last one filled, and the next holds NO_VALUE.
    EXPECT_EQ(Doc().Cell(0, 8), 15.0f);
    EXPECT_EQ(Doc().Cell(121, 8), lab::NO_VALUE);
    EXPECT_EQ(Doc().m_rowCount, Doc().m_rowCapacity);
    for (int f = 0; f < 3; ++f) EXPECT_EQ(Doc().m_pFits->m_fitShown[f], 0);
    EXPECT_EQ(Doc().m_window.m_refX, 0);
    EXPECT_EQ(Doc().m_window.m_refY, 0);
    EXPECT_EQ(View().m_zoomXMin, -1e10f);
    EXPECT_EQ(View().m_zoomMode, -1);
    EXPECT_EQ(Doc().m_curves[4].m_curveTitle, "[5] retitré");
}

TEST_F(GraphsTest, PolarNegatesTheMaskAndNothingTickedStoresZero) {
    Acquire(Doc(), 1);
    Acquire(Doc(), 4);
    Open();
    Tick({1028, 1031});
    dialog->Control<QRadioButton>(1033)->setChecked(true);
    ASSERT_TRUE(dialog->OnApply());
    EXPECT_EQ(Doc().m_shownMask, -(1 | 8));
    Tick({});
    ASSERT_TRUE(dialog->OnApply());
    // Zero has no sign, so with nothing ticked the mask cannot tell polar from Cartesian, and the
    // drawing is blank.
    EXPECT_EQ(Doc().m_shownMask, 0);
    EXPECT_TRUE(Blank(Render()));
    dialog->Control<QRadioButton>(1032)->setChecked(true);
    Tick({1028});
    ASSERT_TRUE(dialog->OnApply());
    EXPECT_EQ(Doc().m_shownMask, 1);
}

TEST_F(GraphsTest, TetaThreeDbOutsideTheOpenRangeIsRefusedAndChangesNothing) {
    Acquire(Doc(), 1);
    Doc().m_pFits->m_fitShown[0] = 1;
    Open();
    Tick({1034});
    for (const char* theta : {"0", "180", "-9", "400"}) {
        SCOPED_TRACE(theta);
        // The prompt collects its texts, so it is emptied before each angle for the list to hold a
        // single message.
        prompt.Clear();
        Edit(1035)->setText(theta);
        EXPECT_FALSE(dialog->OnApply());
        EXPECT_EQ(prompt.Texts(),
                  QStringList{QString::fromUtf8(
                      "La valeur de teta-3dB doit être comprise entre 0 et 180° (bornes "
                      "exclues).")});
        EXPECT_EQ(Doc().m_theta3dB, 9.0f);
        // Applying would have stored 16 for the ticked model curve, so 1 shows that the mask was
        // not written.
        EXPECT_EQ(Doc().m_shownMask, 1);
        EXPECT_EQ(Doc().Cell(60, 9), lab::NO_VALUE);
        EXPECT_EQ(Doc().m_pFits->m_fitShown[0], 1);
    }
    // "Appliquer et fermer" keeps the dialog open on a refusal.
    dialog->setResult(-1);
    dialog->OnCancel();
    EXPECT_EQ(dialog->result(), -1);
    Edit(1035)->setText("20");
    dialog->OnCancel();
    EXPECT_EQ(dialog->result(), lab::IDCANCEL);
    EXPECT_EQ(Doc().m_theta3dB, 20.0f);
}

}  // namespace
