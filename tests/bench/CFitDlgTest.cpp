/*
 * Exercises the regression dialog on a real document without a view. A test marks rows as selected
 * in the graph set, opens the dialog, and then computes, picks, switches curve or closes. The
 * dialog writes its results into the graph set, indexed by graph and curve, so the checks compare
 * the shown texts with the stored type, coefficients and drawn flag. Signals stand in for the
 * view: RedrawViews and Closed are counted by spies. Flags and coefficients set before Open are
 * what the dialog shows first.
 */
#include "bench/dialogs/CFitDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

#include "bench/document/CGraphSet.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "tests/fit/ReferenceFits.h"

namespace {

using vex::CFitDlg;
using vex::PF_SELECTED;

QString U(const char* text) {
    return QString::fromUtf8(text);
}

class BenchFitDialog : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, but TearDown still runs, which is why it tests dlg
    // before deleting it.
    void SetUp() override {
        doc = vex::CVexDoc::NewDocument(app);
        ASSERT_NE(doc, nullptr);
        // Series 1 on P=f(Ilaser): y = 1 + x - 2x^2 + 0.5x^3 over rows 0..9.
        for (int r = 0; r < 10; ++r) {
            // Steps of 0.5 are exact in float. Row 2 is (1, 0.5) and row 3 is (1.5, -0.3125), the
            // two points the picking test clicks between.
            const float x = r * 0.5f;
            doc->Cell(r, vex::COL_ILASER1) = x;
            doc->Cell(r, vex::COL_P1) = 1 + x - 2 * x * x + 0.5f * x * x * x;
        }
    }
    // Runs before the fixture's members are destroyed, so a dialog left open goes away while the
    // application and document it uses still exist.
    void TearDown() override {
        if (dlg) delete dlg.data();
    }
    vex::CGraphSet& graphs() { return *doc->m_pGraphs; }
    void Select(int16_t curve, int first, int last) {
        for (int r = first; r <= last; ++r) graphs().SetFlag(0, curve, r, PF_SELECTED);
    }
    void Open() {
        // The flag is raised by the code that opens the dialog, not by the dialog; closing has to
        // bring it back to 0, and the closing tests check that.
        app.m_fitDlgOpen = 1;
        dlg = new CFitDlg(app);
        dlg->OnInitDialog();
    }
    QString Status() { return dlg->Control<QLabel>(CFitDlg::ID_STATUS)->text(); }
    QString Coef(int k) { return dlg->Control<QLabel>(CFitDlg::COEF_IDS[k])->text(); }
    bool ComputeEnabled() { return dlg->Control(CFitDlg::ID_COMPUTE)->isEnabled(); }
    QCheckBox* DrawBox() { return dlg->Control<QCheckBox>(CFitDlg::ID_DRAW_FIT); }
    QComboBox* Type() { return dlg->Control<QComboBox>(CFitDlg::ID_TYPE); }
    // setCurrentIndex alone does not emit activated, the signal Qt reserves for a choice made by
    // the user, so it is emitted here to imitate a real pick.
    void PickType(int index) {
        Type()->setCurrentIndex(index);
        emit Type()->activated(index);
    }

    vex::CVexApp app;
    std::unique_ptr<vex::CVexDoc> doc;
    // A closed dialog deletes itself later through the event queue. The guarded pointer turns null
    // at that moment, which both prevents a double delete in TearDown and lets tests observe the
    // deletion.
    QPointer<CFitDlg> dlg;
};

TEST_F(BenchFitDialog, InitShowsTheCurrentCurveItsCountStateTypeAndCoefficients) {
    doc->m_curve = 1;
    // Series 2 has no values here: the count of 3 comes from the flags of rows 2 to 4, whether or
    // not those rows hold points.
    Select(1, 2, 4);
    graphs().m_fitShown[0][1] = 1;
    // The stored type is the order minus one, so 2 stands for order 3 and the seven entries cover
    // orders 1 to 7.
    graphs().m_fitType[0][1] = 2;
    graphs().m_coef[0][1][0] = 1.5;
    graphs().m_coef[0][1][1] = -0.00238;
    Open();
    EXPECT_EQ(dlg->m_curveRadio, 1);
    EXPECT_TRUE(dlg->Control<QRadioButton>(CFitDlg::CURVE_IDS[1])->isChecked());
    EXPECT_EQ(dlg->m_selCount, 3);
    EXPECT_EQ(dlg->m_pickMode, 1);
    EXPECT_EQ(Status(), U("Courbe 1:\n3 élément(s) sélectionné(s)"));
    EXPECT_TRUE(ComputeEnabled());
    EXPECT_TRUE(DrawBox()->isChecked());
    EXPECT_EQ(Type()->currentText(), U("Polynomiale d'ordre 3"));
    EXPECT_EQ(Type()->count(), 7);
    EXPECT_EQ(Type()->itemText(0), U("Régression linéaire"));
    EXPECT_EQ(Coef(0), "a0:1.500e+000");
    EXPECT_EQ(Coef(1), "a1:-2.380e-003");
    // Coefficients that were not set hold the no-value marker and show as empty text, not as zero.
    for (int k = 2; k < 8; ++k) EXPECT_EQ(Coef(k), "") << k;
    // Curve 3 of P=f(Ilaser) has no columns.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(dlg->Control(CFitDlg::CURVE_IDS[c])->isEnabled(), c < 3) << c;
}

TEST_F(BenchFitDialog, InitOnATimedGraphOffersOnlyItsOneCurve) {
    doc->m_graphType = vex::GRAPH_P_T;
    Open();
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(dlg->Control(CFitDlg::CURVE_IDS[c])->isEnabled(), c == 0) << c;
    EXPECT_FALSE(ComputeEnabled());
    EXPECT_EQ(Status(), U("Courbe 0:\n0 élément(s) sélectionné(s)"));
}

TEST_F(BenchFitDialog, OneSelectedRowLeavesComputeEnabledAndTheFitFails) {
    Select(0, 3, 3);
    graphs().m_fitShown[0][0] = 1;
    graphs().m_coef[0][0][0] = 7.0;
    Open();
    // Opening enables the button from one selected row, while SelectCurve and UpdateCount disable
    // it at one. The computation therefore has to handle a single row itself.
    EXPECT_TRUE(ComputeEnabled());
    QSignalSpy redraw(dlg.data(), &CFitDlg::RedrawViews);
    dlg->Compute();
    EXPECT_EQ(Status(), U("Le calcul de la régression a échoué !"));
    EXPECT_EQ(graphs().m_fitShown[0][0], 0);
    // A failed fit wipes the previous coefficients (7.0 in a0) and the drawn flag, so an old curve
    // cannot stay on the graph as if it were the new result.
    for (double a : graphs().m_coef[0][0]) EXPECT_EQ(a, lab::NO_VALUE);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Coef(k), "") << k;
    EXPECT_EQ(redraw.count(), 1);
}

TEST_F(BenchFitDialog, CubicFitShowsFourValuesAndZeros) {
    Select(0, 0, 9);
    Open();
    DrawBox()->setChecked(true);
    PickType(2);
    EXPECT_EQ(graphs().m_fitType[0][0], 2);
    dlg->Compute();
    EXPECT_EQ(Status(), U("Calcul régression d'ordre 3 OK !"));
    EXPECT_EQ(Coef(0), "a0:1.000e+000");
    EXPECT_EQ(Coef(1), "a1:1.000e+000");
    EXPECT_EQ(Coef(2), "a2:-2.000e+000");
    EXPECT_EQ(Coef(3), "a3:5.000e-001");
    // Above the fitted order a cubic fit shows zeros, unlike a linear fit, which leaves the texts
    // after a1 empty.
    for (int k = 4; k < 8; ++k) EXPECT_EQ(Coef(k), QString("a%1:0.000e+000").arg(k)) << k;
    EXPECT_NEAR(graphs().m_coef[0][0][3], 0.5, 1e-6);
    EXPECT_EQ(graphs().m_fitShown[0][0], 1);
}

// The line through (0, 0), (1, 1), (2, 1), (3, 2) is y = 0.1 + 0.6 x with residuals -0.1, 0.3,
// -0.3, 0.1: RSS 0.2 over two degrees of freedom, TSS 2, Sxx 5.
TEST_F(BenchFitDialog, StatisticsOfTheComputedFitShowUnderTheCoefficients) {
    const float y[] = {0, 1, 1, 2};
    for (int r = 0; r < 4; ++r) {
        doc->Cell(r, vex::COL_ILASER2) = static_cast<float>(r);
        doc->Cell(r, vex::COL_P2) = y[r];
    }
    Select(1, 0, 3);
    doc->m_curve = 1;
    Open();
    const auto statistics = [this] { return dlg->Control<QLabel>(CFitDlg::ID_STATISTICS)->text(); };
    EXPECT_EQ(statistics(), "");
    PickType(0);
    dlg->Compute();
    EXPECT_EQ(Coef(0), "a0:1.000e-001");
    EXPECT_EQ(Coef(1), "a1:6.000e-001");
    // R² is 1 - 0.2 / 2 = 0.9 and the residual deviation is sqrt(0.2 / 2) = 0.3162. The slope
    // error is 0.3162 / sqrt(5) = 0.1414; the intercept error is 0.3162 * sqrt(1/4 + 1.5² / 5) =
    // 0.2646, with 1.5 the mean of x.
    EXPECT_EQ(statistics(), U("R²: 0.900000\nEcart-type résiduel: 3.162e-001\n"
                              "Erreur a0: 2.646e-001\nErreur a1: 1.414e-001"));
    // The stored fit is the one the coefficients alone gave.
    EXPECT_NEAR(graphs().m_coef[0][1][0], 0.1, 1e-9);
    EXPECT_NEAR(graphs().m_coef[0][1][1], 0.6, 1e-9);
    EXPECT_TRUE(lab::IsNoValue(graphs().m_coef[0][1][2]));
    // Another curve's coefficients come without statistics: none were computed for them.
    dlg->SelectCurve(0);
    EXPECT_EQ(statistics(), "");
}

TEST_F(BenchFitDialog, LinearFitShowsTwoTextsAndAnUntickedBoxStoresWithoutDrawing) {
    // Rows 0 and 1 only: the line through (0, 1) and (0.5, 1.0625).
    Select(0, 0, 1);
    Open();
    PickType(0);
    // Two points determine the line exactly: a0 is 1 and the slope is 0.0625 / 0.5 = 0.125.
    dlg->Compute();
    EXPECT_EQ(Status(), U("Calcul régression d'ordre 1 OK !"));
    EXPECT_EQ(Coef(0), "a0:1.000e+000");
    EXPECT_EQ(Coef(1), "a1:1.250e-001");
    for (int k = 2; k < 8; ++k) EXPECT_EQ(Coef(k), "") << k;
    EXPECT_DOUBLE_EQ(graphs().m_coef[0][0][0], 1.0);
    EXPECT_EQ(graphs().m_fitShown[0][0], 0);
}

TEST_F(BenchFitDialog, StoredTypeIsUsedUntilAnEntryIsPicked) {
    Select(0, 0, 9);
    graphs().m_fitType[0][0] = 1;
    Open();
    // No entry is current in the list, so Compute takes the order from the stored type (1, hence
    // order 2) and must not store -1 over it.
    EXPECT_EQ(Type()->currentIndex(), -1);
    dlg->Compute();
    EXPECT_EQ(Status(), U("Calcul régression d'ordre 2 OK !"));
    EXPECT_EQ(graphs().m_fitType[0][0], 1);
}

TEST_F(BenchFitDialog, UntickingTheBoxHidesTheFitAtOnce) {
    graphs().m_fitShown[0][0] = 1;
    Open();
    QSignalSpy redraw(dlg.data(), &CFitDlg::RedrawViews);
    // click() goes through the same signals as the user's mouse, whereas setChecked would not emit
    // clicked. The fit disappears without a new computation.
    DrawBox()->click();
    EXPECT_EQ(graphs().m_fitShown[0][0], 0);
    EXPECT_EQ(redraw.count(), 1);
}

TEST_F(BenchFitDialog, SwitchingCurveKeepsThePreviousBoxAndShowsTheNewCurve) {
    Select(1, 0, 4);
    graphs().m_fitType[0][1] = 4;
    graphs().m_coef[0][1][0] = 2.0;
    Open();
    // Ticking the box stores nothing yet; the state of curve 0 reaches the graph set when the
    // radio button below switches to curve 1.
    DrawBox()->setChecked(true);
    QSignalSpy redraw(dlg.data(), &CFitDlg::RedrawViews);
    dlg->Control<QRadioButton>(CFitDlg::CURVE_IDS[1])->click();
    EXPECT_EQ(graphs().m_fitShown[0][0], 1);
    EXPECT_FALSE(DrawBox()->isChecked());
    EXPECT_EQ(doc->m_curve, 1);
    EXPECT_EQ(dlg->m_curveRadio, 1);
    EXPECT_EQ(Type()->currentText(), U("Polynomiale d'ordre 5"));
    EXPECT_EQ(Coef(0), "a0:2.000e+000");
    EXPECT_EQ(Coef(1), "");
    EXPECT_EQ(Status(), U("Courbe 1:\n5 élément(s) sélectionné(s)\n0 élément(s) ajouté(s)"));
    EXPECT_TRUE(ComputeEnabled());
    EXPECT_EQ(redraw.count(), 1);

    Select(2, 0, 0);
    // Leaving curve 1 with its box unticked stores 0 for it, and the single selected row of curve
    // 2 is too few to keep the button enabled.
    dlg->SelectCurve(2);
    EXPECT_FALSE(ComputeEnabled());
    EXPECT_EQ(graphs().m_fitShown[0][1], 0);
}

TEST_F(BenchFitDialog, PickingUpdatesTheCountWithAddedAndRemovedForms) {
    Select(0, 0, 9);
    Open();
    // A click on the segment from row 2 to row 3 in add mode deselects row 3 (already selected).
    const float x = 1.25f;
    const float y = (doc->Cell(2, vex::COL_P1) + doc->Cell(3, vex::COL_P1)) / 2;
    // The clicked point is the middle of the segment from (1, 0.5) to (1.5, -0.3125), so it lies
    // well within the tolerance of 0.03.
    const int16_t change = graphs().ToggleNearPoint(dlg->m_pickMode, 0, 0, x, y, 0.03f);
    ASSERT_EQ(change, -1);
    dlg->UpdateCount(change);
    EXPECT_EQ(Status(), U("Courbe 0:\n9 élément(s) sélectionné(s)\n1 élément(s) retiré(s)"));

    dlg->OnRemove();
    EXPECT_EQ(dlg->m_pickMode, 0);
    EXPECT_EQ(Status(), U("Sélectionner les segments à retirer..."));
    // The limit 1.1 takes in rows 0, 1 and 2 at x = 0, 0.5 and 1. Three rows leave the nine still
    // selected, which gives 6.
    dlg->UpdateCount(graphs().SelectInRect(dlg->m_pickMode, 0, 0, -1, -100, 1.1f, 100));
    EXPECT_EQ(dlg->m_lastChange, -3);
    EXPECT_EQ(Status(), U("Courbe 0:\n6 élément(s) sélectionné(s)\n3 élément(s) retiré(s)"));
    EXPECT_TRUE(ComputeEnabled());

    dlg->OnAdd();
    EXPECT_EQ(dlg->m_pickMode, 1);
    EXPECT_EQ(Status(), U("Sélectionner les segments à ajouter..."));
    // No flag changes here: the dialog keeps a running total and adds the reported change to it, 6
    // + 1 = 7, instead of recounting the rows.
    dlg->UpdateCount(1);
    EXPECT_EQ(Status(), U("Courbe 0:\n7 élément(s) sélectionné(s)\n1 élément(s) ajouté(s)"));

    // Takes the total from 7 to 1, one below the two rows the button needs after a change.
    dlg->UpdateCount(-6);
    EXPECT_FALSE(ComputeEnabled());
}

TEST_F(BenchFitDialog, CloseResetsTheReferencePointAndForgetsTheDialog) {
    doc->m_window.m_refX = 120;
    doc->m_window.m_refY = 80;
    Open();
    QSignalSpy closed(dlg.data(), &CFitDlg::Closed);
    QSignalSpy redraw(dlg.data(), &CFitDlg::RedrawViews);
    dlg->reject();  // Escape
    EXPECT_EQ(doc->m_window.m_refX, 0);
    EXPECT_EQ(doc->m_window.m_refY, 0);
    EXPECT_EQ(app.m_fitDlgOpen, 0);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(redraw.count(), 1);
    // Deferred deletions wait for the control to return to an event loop, which a test does not
    // run, so they are delivered explicitly before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());
}

TEST_F(BenchFitDialog, ClosingWithTheViewKeepsTheReferencePoint) {
    doc->m_window.m_refX = 120;
    doc->m_window.m_refY = 80;
    Open();
    QSignalSpy closed(dlg.data(), &CFitDlg::Closed);
    // Unlike Escape, this path leaves the reference point alone, but it still clears the program
    // flag, emits Closed and schedules the deletion.
    dlg->CloseWithView();
    EXPECT_EQ(doc->m_window.m_refX, 120);
    EXPECT_EQ(doc->m_window.m_refY, 80);
    EXPECT_EQ(app.m_fitDlgOpen, 0);
    EXPECT_EQ(closed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());
}

}  // namespace

namespace {

// The bench reference curves (currents up to 150 mA) fitted through the dialog with every
// order: within 1e-6 of the data range of the exact least-squares polynomial.
TEST_F(BenchFitDialog, EveryOrderMatchesTheExactLeastSquaresFit) {
    for (const labtest::ReferenceFit& ref : labtest::REFERENCE_FITS) {
        if (ref.set < labtest::PATTERN_SETS) continue;
        const labtest::ReferenceSet& set = labtest::REFERENCE_SETS[ref.set];
        const auto cells = labtest::ReferenceCells(set);
        for (std::size_t r = 0; r < cells.size(); ++r) {
            doc->Cell(static_cast<int>(r), vex::COL_ILASER1) = cells[r].first;
            doc->Cell(static_cast<int>(r), vex::COL_P1) = cells[r].second;
            Select(0, static_cast<int>(r), static_cast<int>(r));
        }
        // The table is reused from one reference set to the next. Limiting the row count keeps
        // rows left by a longer set, or by SetUp, out of the fit.
        doc->m_rowCount = static_cast<int16_t>(cells.size());
        // Writing the stored type is enough to change the order, because no entry of the list has
        // been picked in this dialog.
        graphs().m_fitType[0][0] = static_cast<uint8_t>(ref.order - 1);
        // Opened once, after the first set has been selected, then kept for the remaining fits;
        // Compute has to read the cells and flags afresh.
        if (!dlg) Open();
        dlg->Compute();
        EXPECT_EQ(Status(),
                  U(lab::CrtFormat("Calcul régression d'ordre %d OK !", ref.order).c_str()))
            << set.name << ", order " << ref.order;
        EXPECT_LT(labtest::DeviationOfRange(set, graphs().m_coef[0][0], ref.coef), 1e-6)
            << set.name << ", order " << ref.order;
    }
}

}  // namespace
