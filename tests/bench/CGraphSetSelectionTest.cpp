/*
 * Checks how a click or a rectangle on the graph becomes a selection of table rows. Points are
 * written straight into the document cells, then the graph set is asked for a segment hit, a
 * toggle near a point or a rectangle selection. Coordinates passed in are in display units, that
 * is, cell values times the document's unit factors. The results are read back from the per-row
 * flags, the signed count of changed rows and the cursor fields.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bench/document/CGraphSet.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "shared/core/NoValue.h"

namespace {

using vex::PF_HIDDEN;
using vex::PF_SELECTED;

// Graph 0 curve 0 is series 1: X in column 0 (Ilaser), Y in column 2 (P).
constexpr int16_t GRAPH = vex::GRAPH_P_I;
constexpr int16_t CURVE = 0;

class Selection : public ::testing::Test {
protected:
    void SetUp() override {
        doc = vex::CVexDoc::NewDocument(app);
        ASSERT_NE(doc, nullptr);
    }
    void Put(int row, float x, float y) {
        doc->Cell(row, vex::COL_ILASER1) = x;
        doc->Cell(row, vex::COL_P1) = y;
    }
    vex::CGraphSet& graphs() { return *doc->m_pGraphs; }
    // The row names the start of the segment: row n tests the stretch from row n to row n + 1.
    bool Hit(float x, float y, int16_t row, float tol = 0.03f) {
        return graphs().HitSegment(x, y, row, vex::COL_ILASER1, vex::COL_P1, tol);
    }
    uint8_t Flag(int16_t row) { return graphs().GetFlag(GRAPH, CURVE, row); }

    vex::CVexApp app;
    std::unique_ptr<vex::CVexDoc> doc;
};

TEST_F(Selection, HitSegmentSamplesTheSegmentStrictlyWithinTolerance) {
    Put(0, 0, 0);
    Put(1, 1, 0);  // horizontal: walk along x
    Put(2, 1, 1);  // vertical: walk along y
    Put(3, 2, 4);  // steep: walk along y through a sloped line
    struct Case {
        float x, y;
        int16_t row;
        bool hit;
    };
    // The tolerance is 0.03 in these cases. For row 2 the line passes through (1.5, 2.5), so 1.6
    // misses by 0.1 in x.
    const Case cases[] = {
        {0, 0, 0, true},       // the first sample is the first point
        {0, 0.03f, 0, false},  // exactly the tolerance away
        {0, 0.0299f, 0, true},  {0.5f, 0.01f, 0, true},
        {1.05f, 0, 0, false},  // beyond the end point
        {1.02f, 0.5f, 1, true}, {1.05f, 0.5f, 1, false},
        {1.5f, 2.5f, 2, true},                            // on y = 3x - 2
        {1.6f, 2.5f, 2, false}, {0.5f, 0.01f, 1, false},  // near another segment only
    };
    for (const Case& c : cases) EXPECT_EQ(Hit(c.x, c.y, c.row), c.hit) << c.x << "," << c.y;
}

TEST_F(Selection, HitSegmentWorksInDisplayUnitsAndNeedsTwoFullRows) {
    Put(0, 0, 0);
    Put(1, 0.001f, 0);
    EXPECT_FALSE(Hit(0.5f, 0.01f, 0));
    doc->m_unitX = 1000.0f;  // the segment is now shown from 0 to 1
    EXPECT_TRUE(Hit(0.5f, 0.01f, 0));

    // The start point itself is clicked below, yet a segment whose other end lacks a value gives
    // no hit; the same holds when row 1 lies beyond the row count.
    doc->Cell(1, vex::COL_P1) = lab::NO_VALUE;
    EXPECT_FALSE(Hit(0, 0, 0));
    Put(1, 0.001f, 0);
    doc->m_rowCount = 1;
    EXPECT_FALSE(Hit(0, 0, 0));
}

TEST_F(Selection, HitSegmentStopsWhenTheStepIsLostInRounding) {
    // At 1e7 a float cannot move by 0.03: the walk must end instead of spinning.
    Put(0, 1e7f, 0);
    Put(1, 2e7f, 0);
    // Floats near 1e7 are 1 apart, so adding 0.03 returns the same number. The first sample is
    // tested before any step, hence the hit at the start point.
    EXPECT_FALSE(Hit(1.5e7f, 5.0f, 0));
    EXPECT_TRUE(Hit(1e7f, 0.0f, 0));
    // With a tolerance of zero no distance is strictly smaller, and the walk would have no step to
    // advance by.
    EXPECT_FALSE(Hit(0, 0, 0, 0.0f));
}

TEST_F(Selection, AddModeTogglesTheEndRowAndPlacesTheCursor) {
    for (int r = 0; r < 4; ++r) Put(r, static_cast<float>(r), static_cast<float>(r % 2));
    graphs().SetFlag(GRAPH, CURVE, 2, PF_HIDDEN);

    // The click lies on the segment from (1, 1) to (2, 0), where y = 2 - x. Its end, row 2, is the
    // row that changes.
    EXPECT_EQ(graphs().ToggleNearPoint(1, GRAPH, CURVE, 1.3f, 0.7f, 0.03f), 1);
    EXPECT_EQ(Flag(2), PF_HIDDEN | PF_SELECTED);
    // The cursor field holds the toggled row plus one.
    EXPECT_EQ(graphs().m_cursorRow, 3);
    EXPECT_EQ(graphs().m_cursorXCol, vex::COL_ILASER1);
    EXPECT_EQ(graphs().m_cursorYCol, vex::COL_P1);

    EXPECT_EQ(graphs().ToggleNearPoint(1, GRAPH, CURVE, 1.3f, 0.7f, 0.03f), -1);
    EXPECT_EQ(Flag(2), PF_HIDDEN);
    EXPECT_EQ(Flag(1), 0);
    EXPECT_EQ(Flag(3), 0);
}

TEST_F(Selection, RemoveModeAndMissesChangeNoFlag) {
    for (int r = 0; r < 4; ++r) Put(r, static_cast<float>(r), 0);
    graphs().SetFlag(GRAPH, CURVE, 3, PF_SELECTED);

    // In remove mode a click changes no flag, even on a selected row, but it still moves the
    // cursor. Removal is done by rectangle.
    EXPECT_EQ(graphs().ToggleNearPoint(0, GRAPH, CURVE, 2.5f, 0, 0.03f), 0);
    EXPECT_EQ(Flag(3), PF_SELECTED);
    EXPECT_EQ(graphs().m_cursorRow, 4);

    EXPECT_EQ(graphs().ToggleNearPoint(1, GRAPH, CURVE, 2.5f, 1, 0.03f), 0);
    EXPECT_EQ(graphs().m_cursorRow, -1);
    EXPECT_EQ(graphs().m_cursorXCol, -1);
    EXPECT_EQ(graphs().m_cursorYCol, -1);
    // Curve 3 of every graph is undefined.
    EXPECT_EQ(graphs().ToggleNearPoint(1, GRAPH, 3, 2.5f, 0, 0.03f), 0);
    EXPECT_EQ(Flag(3), PF_SELECTED);
}

TEST_F(Selection, RectangleIncludesItsBoundsAndCountsWithSign) {
    Put(0, 1, 1);
    Put(1, 2, 2);
    Put(2, 3, 3);
    Put(3, 1.5f, lab::NO_VALUE);
    graphs().SetFlag(GRAPH, CURVE, 0, PF_HIDDEN);

    EXPECT_EQ(graphs().SelectInRect(1, GRAPH, CURVE, 1, 1, 2, 2), 2);
    EXPECT_EQ(Flag(0), PF_HIDDEN | PF_SELECTED);
    EXPECT_EQ(Flag(1), PF_SELECTED);
    EXPECT_EQ(Flag(2), 0);
    EXPECT_EQ(Flag(3), 0);
    // Adding by rectangle leaves rows that are already selected as they are and does not count
    // them, unlike a click, which would toggle them.
    EXPECT_EQ(graphs().SelectInRect(1, GRAPH, CURVE, 0, 0, 2.5f, 2.5f), 0);
    EXPECT_EQ(graphs().SelectInRect(1, GRAPH, CURVE, 0, 0, 10, 10), 1);
    // Row 0 at x = 1 lies left of the rectangle and keeps its flag; rows 1 and 2 are deselected,
    // so the result is -2. Row 3 has no Y and does not count.
    EXPECT_EQ(graphs().SelectInRect(0, GRAPH, CURVE, 1.5f, 0, 10, 10), -2);
    EXPECT_EQ(Flag(0), PF_HIDDEN | PF_SELECTED);
    EXPECT_EQ(Flag(1), 0);
    EXPECT_EQ(graphs().SelectInRect(0, GRAPH, 3, 0, 0, 10, 10), 0);
    EXPECT_EQ(Flag(0), PF_HIDDEN | PF_SELECTED);
}

TEST_F(Selection, RectangleUsesDisplayUnits) {
    Put(0, 0.002f, 5);
    doc->m_unitX = 1000.0f;
    // The cell value 0.002 is shown as 2, inside 1.5 to 2.5; compared unscaled it would be
    // outside.
    EXPECT_EQ(graphs().SelectInRect(1, GRAPH, CURVE, 1.5f, 4, 2.5f, 6), 1);
}

}  // namespace
