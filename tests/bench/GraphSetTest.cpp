/*
 * Pins down how the graph set finds and moves its cursor over the document's table, and how it
 * keeps point flags, fits and curve columns. A search turns a position in display units into a row
 * and a pair of columns; the steps then change the row and keep the columns. The cell values stay
 * in the document, so the tests write them there and read them back through the graph set.
 */
#include <gtest/gtest.h>

#include "bench/shell/CVexApp.h"
#include "bench/document/CVexDoc.h"
#include "shared/core/NoValue.h"

namespace {

using vex::CVexApp;
using vex::CVexDoc;

// g refers to an object reached through doc, so the members must stay in this order: app, then
// doc, then g.
class GraphSetTest : public ::testing::Test {
protected:
    CVexApp app;
    std::unique_ptr<CVexDoc> doc = CVexDoc::NewDocument(app);
    vex::CGraphSet& g = *doc->m_pGraphs;
};

// Row 3 matches because both differences, 0.02 in x and 0.01 in y, are below 0.05. The cursor then
// gives the cells' own values, 20 and 1.5, not the position searched for.
TEST_F(GraphSetTest, FindPointMatchesValuesInAnyColumns) {
    doc->Cell(2, vex::COL_ILASER2) = 19.0f;  // x matches, y has no partner in this row
    doc->Cell(3, vex::COL_ILASER1) = 20.0f;
    doc->Cell(3, vex::COL_P_T) = 1.5f;
    ASSERT_TRUE(g.FindPoint(20.02f, 1.49f, 0.05f));
    EXPECT_TRUE(g.HasCursor());
    EXPECT_EQ(g.CursorRow(), 3);
    EXPECT_EQ(g.m_cursorXCol, vex::COL_ILASER1);
    EXPECT_EQ(g.m_cursorYCol, vex::COL_P_T);
    EXPECT_EQ(g.CursorX(), 20.0f);
    EXPECT_EQ(g.CursorY(), 1.5f);
}

// Cells are multiplied by the units before comparing: 0.003 * 1000 = 3 matches y = 3. A failed
// search also drops the cursor found earlier, leaving row and column at -1 and the values at
// NO_VALUE.
TEST_F(GraphSetTest, FindPointComparesDisplayUnitsAndStrictTolerance) {
    doc->Cell(5, vex::COL_VLASER1) = 2.0f;
    doc->Cell(5, vex::COL_P1) = 0.003f;
    doc->m_unitX = 1.0f;
    doc->m_unitY = 1000.0f;
    EXPECT_TRUE(g.FindPoint(2.0f, 3.0f, 0.01f));
    EXPECT_EQ(g.CursorRow(), 5);
    EXPECT_EQ(g.CursorY(), 0.003f);               // raw cell value
    EXPECT_FALSE(g.FindPoint(2.5f, 3.0f, 0.5f));  // |2 - 2.5| is not below 0.5
    EXPECT_FALSE(g.HasCursor());
    EXPECT_EQ(g.CursorRow(), -1);
    EXPECT_EQ(g.m_cursorXCol, -1);
    EXPECT_EQ(g.CursorX(), lab::NO_VALUE);
}

// The one stored cell serves as both x and y. Rows run from 0 to m_rowCount - 1, so row 30 is
// reached only once the count is 31.
TEST_F(GraphSetTest, FindPointOnlySearchesRowCount) {
    doc->Cell(30, 0) = 1.0f;
    doc->m_rowCount = 30;
    EXPECT_FALSE(g.FindPoint(1.0f, 1.0f, 0.1f));
    doc->m_rowCount = 31;
    EXPECT_TRUE(g.FindPoint(1.0f, 1.0f, 0.1f));
}

// The search fixes columns 0 and 2, and each step reads the new row in those same columns. Row 48
// is empty: the cursor still stands there and its values read NO_VALUE, so HasCursor, not the
// value, tells whether there is a cursor.
TEST_F(GraphSetTest, CursorWrapsOverRowCountWithoutSkippingEmptyRows) {
    doc->Cell(0, 0) = 1.0f;
    doc->Cell(0, 2) = 2.0f;
    doc->Cell(49, 0) = 5.0f;
    doc->Cell(49, 2) = 6.0f;
    ASSERT_TRUE(g.FindPoint(5.0f, 6.0f, 0.1f));
    ASSERT_EQ(g.CursorRow(), 49);
    g.CursorNext();
    EXPECT_EQ(g.CursorRow(), 0);
    EXPECT_EQ(g.CursorX(), 1.0f);
    EXPECT_EQ(g.CursorY(), 2.0f);
    g.CursorPrev();
    EXPECT_EQ(g.CursorRow(), 49);
    g.CursorPrev();
    EXPECT_EQ(g.CursorRow(), 48);
    EXPECT_EQ(g.CursorX(), lab::NO_VALUE);
    EXPECT_TRUE(g.HasCursor());
    // With a shorter row count, a cursor beyond it steps to row 0, and Prev from row 0 goes to
    // the new last row.
    doc->m_rowCount = 10;
    g.CursorNext();
    EXPECT_EQ(g.CursorRow(), 0);
    g.CursorPrev();
    EXPECT_EQ(g.CursorRow(), 9);
}

// Row -1 must not be stepped like an ordinary row, or Next would create a cursor on row 0.
TEST_F(GraphSetTest, CursorStepsDoNothingWithoutCursor) {
    g.CursorNext();
    g.CursorPrev();
    EXPECT_EQ(g.CursorRow(), -1);
}

TEST_F(GraphSetTest, FlagsAndClearing) {
    g.SetFlag(6, 3, 49, vex::PF_SELECTED);
    // Flags lie row by row, 32 to a row: 49 * 32 + 6 * 4 + 3 = 1595, the last of 50 * 32 = 1600.
    EXPECT_EQ(g.m_flags[49 * 32 + 6 * 4 + 3], vex::PF_SELECTED);
    EXPECT_EQ(g.GetFlag(6, 3, 49), vex::PF_SELECTED);
    // Out-of-range arguments neither read nor write outside the flags.
    g.SetFlag(0, 0, 50, 1);
    g.SetFlag(8, 0, 0, 1);
    EXPECT_EQ(g.GetFlag(0, 0, 50), 0);
    // Each index needs its own bound: 4 as second argument would otherwise land on the flag of (1,
    // 0, 0), still inside the array.
    EXPECT_EQ(g.GetFlag(0, 4, 0), 0);
    // The argument is the value written to all flags, not a mask of bits to remove.
    g.ClearFlags(vex::PF_HIDDEN);
    for (uint8_t f : g.m_flags) ASSERT_EQ(f, vex::PF_HIDDEN);

    doc->Cell(10, 11) = 3.0f;
    g.m_fitType[1][1] = 3;
    g.m_fitShown[1][1] = 1;
    g.m_coef[1][1][4] = 2.0;
    g.ClearAll();
    EXPECT_EQ(doc->Cell(10, 11), lab::NO_VALUE);
    EXPECT_EQ(g.GetFlag(0, 0, 0), 0);
    EXPECT_EQ(g.m_fitType[1][1], 0);
    EXPECT_EQ(g.m_fitShown[1][1], 0);
    EXPECT_EQ(g.m_coef[1][1][4], lab::NO_VALUE);
    EXPECT_EQ(g.GetXColumn(0, 0), 0);  // curve definitions stay
}

// Columns run from 0 to 11. Column 12 is refused and the curve keeps 255, the value it has with no
// column set.
TEST_F(GraphSetTest, SetColumnRefusesColumnsOutsideTheTable) {
    g.SetXColumn(5, 0, 12, "x");
    EXPECT_EQ(g.GetXColumn(5, 0), 255);
    g.SetYColumn(5, 0, 11, "P(mW)");
    EXPECT_EQ(g.GetYColumn(5, 0), 11);
    EXPECT_EQ(g.GetYName(5, 0), "P(mW)");
}

}  // namespace
