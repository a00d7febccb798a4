/*
 * Checks the dialog that chooses a graph and the series shown on it. The tests fill the document's
 * table, open the dialog, pick a graph and tick boxes, then accept or quit. Accepting sets the
 * document's graph type and rewrites the hidden bit of every row on the chosen graph; quitting
 * must leave both alone. The tests therefore read the flags back directly, including those of
 * graphs that were not chosen.
 */
#include "bench/dialogs/CCurveSelectDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"

using namespace vex;

namespace {

// Check box identifiers for series 0 to 2. They are not consecutive, so they cannot be computed
// from the series number.
constexpr int BOXES[3] = {1004, 1006, 1007};

class CurveSelectTest : public ::testing::Test {
protected:
    // Uses app, which is declared before doc and therefore already built.
    CurveSelectTest() : doc(CVexDoc::NewDocument(app)) {}

    // Series s measured in rows 0..rows-1.
    void Measure(int s, int rows) {
        for (int r = 0; r < rows; ++r) {
            doc->Cell(r, 3 * s) = 10.0f * (r + 1);
            doc->Cell(r, 3 * s + 1) = 1.0f + 0.01f * r;
            doc->Cell(r, 3 * s + 2) = 0.5f * r;
        }
    }
    QCheckBox* Box(CCurveSelectDlg& dlg, int s) { return dlg.Control<QCheckBox>(BOXES[s]); }
    // Checking a radio button from code does not emit clicked, so the handler is called
    // explicitly.
    void Choose(CCurveSelectDlg& dlg, int radioId) {
        dlg.Control<QRadioButton>(radioId)->setChecked(true);
        dlg.OnGraphRadio();
    }
    // Compares only the bits in mask, over the full row capacity: PF_HIDDEN looks at that bit
    // alone, 0xFF demands an exact match.
    bool AllFlags(int16_t graph, int16_t curve, uint8_t mask, uint8_t expected) {
        for (int16_t r = 0; r < doc->m_rowCapacity; ++r)
            if ((doc->m_pGraphs->GetFlag(graph, curve, r) & mask) != expected) return false;
        return true;
    }

    CVexApp app;
    std::unique_ptr<CVexDoc> doc;
};

}  // namespace

TEST_F(CurveSelectTest, NewDocumentOffersNoSeries) {
    CCurveSelectDlg dlg(app);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_graphRadio, 0);
    EXPECT_TRUE(dlg.Control<QRadioButton>(1008)->isChecked());
    for (int s = 0; s < 3; ++s) {
        EXPECT_FALSE(Box(dlg, s)->isChecked()) << s;
        EXPECT_FALSE(Box(dlg, s)->isEnabled()) << s;
    }
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Sélection des courbes à visualiser"));
}

TEST_F(CurveSelectTest, CountValuesReadsTheGraphsColumn) {
    Measure(0, 4);
    // Row 7 has nothing above it, so the count has to pass over empty rows. The value counts on
    // graph 1 but not on graphs 0 and 2, which read another column.
    doc->Cell(7, COL_VLASER2) = 1.2f;  // a lone voltage of series 2
    doc->Cell(2, COL_T) = 5.0f;
    doc->Cell(3, COL_T) = 10.0f;
    CCurveSelectDlg dlg(app);
    struct Case {
        int graph, s, count;
    };
    // Graphs 3 and 4 give the same 2 whatever the series, because the time column is shared. The
    // numbers 5 and -1 are no graphs and count 0.
    const Case cases[] = {{0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {0, 1, 0}, {1, 1, 1}, {2, 1, 0},
                          {3, 0, 2}, {3, 2, 2}, {4, 1, 2}, {5, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(dlg.CountValues(c.graph, c.s), c.count) << c.graph << "/" << c.s;
}

TEST_F(CurveSelectTest, HidingSeriesThreeOnVoltageGraph) {
    Measure(0, 5);
    Measure(2, 5);
    // Selection bits set beforehand on the graph to be changed and on another, to show that
    // accepting disturbs neither.
    doc->m_pGraphs->SetFlag(GRAPH_P_V, 2, 3, PF_SELECTED);
    doc->m_pGraphs->SetFlag(GRAPH_P_I, 2, 1, PF_HIDDEN | PF_SELECTED);
    CCurveSelectDlg dlg(app);
    dlg.OnInitDialog();
    Choose(dlg, 1009);
    EXPECT_EQ(dlg.m_graphRadio, 1);
    EXPECT_TRUE(Box(dlg, 0)->isChecked() && Box(dlg, 0)->isEnabled());
    EXPECT_FALSE(Box(dlg, 1)->isChecked() || Box(dlg, 1)->isEnabled());
    EXPECT_TRUE(Box(dlg, 2)->isChecked() && Box(dlg, 2)->isEnabled());

    Box(dlg, 2)->setChecked(false);
    dlg.OnOK();
    EXPECT_EQ(dlg.result(), lab::IDOK);
    EXPECT_EQ(doc->m_graphType, GRAPH_P_V);
    EXPECT_TRUE(AllFlags(GRAPH_P_V, 0, PF_HIDDEN, 0));
    // Series 2 of the table has no values, so its box is unticked and disabled, and accepting
    // hides it as well.
    EXPECT_TRUE(AllFlags(GRAPH_P_V, 1, PF_HIDDEN, PF_HIDDEN));
    EXPECT_TRUE(AllFlags(GRAPH_P_V, 2, PF_HIDDEN, PF_HIDDEN));
    // Only the hidden bit changes, and only on the chosen graph.
    EXPECT_EQ(doc->m_pGraphs->GetFlag(GRAPH_P_V, 2, 3), PF_SELECTED | PF_HIDDEN);
    EXPECT_EQ(doc->m_pGraphs->GetFlag(GRAPH_P_I, 2, 1), PF_HIDDEN | PF_SELECTED);
    EXPECT_TRUE(AllFlags(GRAPH_P_I, 0, 0xFF, 0));
}

TEST_F(CurveSelectTest, ReopeningTicksAHiddenSeriesAgain) {
    Measure(1, 3);
    // Every row is hidden, yet the box must open ticked: it reflects whether the series has
    // values, not whether it was hidden last time.
    for (int16_t r = 0; r < 50; ++r) doc->m_pGraphs->SetFlag(GRAPH_P_I, 1, r, PF_HIDDEN);
    doc->m_pGraphs->SetFlag(GRAPH_P_I, 1, 2, PF_HIDDEN | PF_SELECTED);
    CCurveSelectDlg dlg(app);
    dlg.OnInitDialog();
    EXPECT_TRUE(Box(dlg, 1)->isChecked());
    EXPECT_TRUE(Box(dlg, 1)->isEnabled());
    dlg.OnOK();
    EXPECT_TRUE(AllFlags(GRAPH_P_I, 1, PF_HIDDEN, 0));
    // Showing the series clears the hidden bit and keeps the selection.
    EXPECT_EQ(doc->m_pGraphs->GetFlag(GRAPH_P_I, 1, 2), PF_SELECTED);
}

TEST_F(CurveSelectTest, TimedGraphShowsOnlyItsCurve) {
    doc->Cell(0, COL_T) = 0.0f;
    doc->Cell(0, COL_P_T) = 1.0f;
    CCurveSelectDlg dlg(app);
    dlg.OnInitDialog();
    Choose(dlg, 1011);
    EXPECT_TRUE(Box(dlg, 0)->isChecked());
    EXPECT_FALSE(Box(dlg, 1)->isChecked());
    EXPECT_FALSE(Box(dlg, 2)->isChecked());
    // A timed graph has a single curve, so there is nothing to choose and all three boxes are
    // locked.
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(Box(dlg, s)->isEnabled()) << s;
    dlg.OnOK();
    EXPECT_EQ(doc->m_graphType, GRAPH_P_T);
    EXPECT_TRUE(AllFlags(GRAPH_P_T, 0, PF_HIDDEN, 0));
    EXPECT_TRUE(AllFlags(GRAPH_P_T, 1, PF_HIDDEN, PF_HIDDEN));
    EXPECT_TRUE(AllFlags(GRAPH_P_T, 2, PF_HIDDEN, PF_HIDDEN));
    // The other timed graph keeps its flags; the choice is not shared between them.
    EXPECT_TRUE(AllFlags(GRAPH_I_T, 1, 0xFF, 0));
}

TEST_F(CurveSelectTest, QuitChangesNothing) {
    Measure(0, 5);
    doc->m_graphType = GRAPH_V_I;
    // A copy of all the flags, so one comparison covers each graph, curve and row.
    const std::vector<uint8_t> before = doc->m_pGraphs->m_flags;
    CCurveSelectDlg dlg(app);
    dlg.OnInitDialog();
    EXPECT_TRUE(dlg.Control<QRadioButton>(1010)->isChecked());
    // A different graph is chosen first, so quitting has something to discard.
    Choose(dlg, 1012);
    dlg.Control<QAbstractButton>(lab::IDCANCEL)->click();
    EXPECT_EQ(dlg.result(), lab::IDCANCEL);
    EXPECT_EQ(doc->m_graphType, GRAPH_V_I);
    EXPECT_EQ(doc->m_pGraphs->m_flags, before);
}
