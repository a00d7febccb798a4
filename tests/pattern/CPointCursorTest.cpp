/*
 * Exercises a cursor that searches a document's table for a displayed x and y, then steps from row
 * to row. The fixture fills rows 0 to 4 of curve 2 and declares the whole capacity in use, so the
 * search runs over mostly empty rows and a step can land on one. Each test reads the result from
 * the cursor's public fields.
 */
#include "pattern/document/CPointCursor.h"

#include <gtest/gtest.h>

#include "pattern/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"

namespace {

using goniax::CPointCursor;
using lab::NO_VALUE;

class PointCursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = goniax::CVexDoc::Create(app);
        doc->m_rowCount = doc->m_rowCapacity;
        for (int r = 0; r < 5; ++r) {
            doc->Cell(r, 2) = 10.0f * r;        // curve 2 angle
            doc->Cell(r, 3) = 1.0f + r * 0.5f;  // curve 2 intensity
        }
    }
    goniax::CVexApp app;
    std::unique_ptr<goniax::CVexDoc> doc;
};

TEST_F(PointCursorTest, FindsFirstMatchingRowInDisplayedUnits) {
    doc->m_unitX = 0.1f;
    doc->m_unitY = 10.0f;
    CPointCursor cursor(doc.get(), 10);
    ASSERT_TRUE(cursor.FindPoint(2.0f, 20.0f, 0.02f));  // row 2: 20 x 0.1, 2 x 10
    EXPECT_EQ(cursor.m_cursorRow, 2);
    EXPECT_EQ(cursor.m_cursorXCol, 2);
    EXPECT_EQ(cursor.m_cursorYCol, 3);
    // The cursor keeps the raw cells, not the displayed 2 and 20 it was searched with.
    EXPECT_EQ(cursor.m_cursorX, 20.0f);
    EXPECT_EQ(cursor.m_cursorY, 2.0f);
    EXPECT_TRUE(cursor.HasPoint());
}

TEST_F(PointCursorTest, AnyColumnMatchesAndTheSameColumnMayMatchBoth) {
    doc->Cell(1, 8) = 3.0f;
    CPointCursor cursor(doc.get(), 10);
    ASSERT_TRUE(cursor.FindPoint(3.0f, 3.0f, 0.02f));
    EXPECT_EQ(cursor.m_cursorRow, 1);  // before row 4, whose intensity is 3 as well
    EXPECT_EQ(cursor.m_cursorXCol, 8);
    EXPECT_EQ(cursor.m_cursorYCol, 8);
    ASSERT_TRUE(cursor.FindPoint(1.5f, 10.0f, 0.02f));  // x in the intensity column
    EXPECT_EQ(cursor.m_cursorRow, 1);
    EXPECT_EQ(cursor.m_cursorXCol, 3);
    EXPECT_EQ(cursor.m_cursorYCol, 2);
}

TEST_F(PointCursorTest, NoMatchClearsTheHeldPoint) {
    CPointCursor cursor(doc.get(), 10);
    ASSERT_TRUE(cursor.FindPoint(10.0f, 1.5f, 0.02f));
    // 1.53 is 0.03 from the stored 1.5. The failed search drops the point found just before
    // instead of keeping it.
    EXPECT_FALSE(cursor.FindPoint(10.0f, 1.53f, 0.02f));  // outside the strict tolerance
    EXPECT_FALSE(cursor.HasPoint());
    EXPECT_EQ(cursor.m_cursorRow, -1);
    EXPECT_EQ(cursor.m_cursorXCol, -1);
    EXPECT_EQ(cursor.m_cursorX, NO_VALUE);
    // Rows past the row count are not searched, nor empty cells.
    doc->m_rowCount = 1;
    EXPECT_FALSE(cursor.FindPoint(10.0f, 1.5f, 0.02f));
    EXPECT_FALSE(cursor.FindPoint(NO_VALUE, NO_VALUE, 1.0f));
}

TEST_F(PointCursorTest, StepsWrapWithinTheRowsInUseAndRereadCells) {
    CPointCursor cursor(doc.get(), 10);
    ASSERT_TRUE(cursor.FindPoint(0.0f, 1.0f, 0.02f));
    cursor.Previous();
    // Stepping back from row 0 wraps to the last of 500 rows. The cursor accepts the empty row;
    // undoing such a step is left to the view.
    EXPECT_EQ(cursor.m_cursorRow, 499);
    EXPECT_EQ(cursor.m_cursorX, NO_VALUE);
    cursor.Next();
    EXPECT_EQ(cursor.m_cursorRow, 0);
    cursor.Next();
    EXPECT_EQ(cursor.m_cursorRow, 1);
    EXPECT_EQ(cursor.m_cursorX, 10.0f);
    EXPECT_EQ(cursor.m_cursorY, 1.5f);
}

}  // namespace
