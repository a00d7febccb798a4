/*
 * Drives PickFitPoint on a small hand-filled table, without a window. Pick sets the picking state
 * and the marked position that a click would leave, then returns the pick made from them. The
 * tests read the result twice, in the returned message and flag and in the document's fit arrays,
 * whose first index is the fit and whose second is the point number less one.
 */
#include "pattern/document/FitPicking.h"

#include <gtest/gtest.h>

#include "pattern/document/CPointCursor.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"

namespace {

class FitPickingTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = goniax::CVexDoc::Create(app);
        doc->m_rowCount = doc->m_rowCapacity;
        for (int r = 0; r < 10; ++r) {
            doc->Cell(r, 0) = -20.0f + r;
            doc->Cell(r, 1) = 0.1f * r;
            doc->Cell(r, 2) = 100.0f + r;
            doc->Cell(r, 3) = 5.0f + r;
        }
        // Fit 1, not 0, is current, so a pick stored under a fixed index 0 would be noticed.
        doc->m_pFits->m_curFit = 1;
    }
    std::optional<goniax::FitPick> Pick(int n, float x, float y) {
        doc->m_pFits->m_picking[1] = n;
        doc->m_window.m_markX = x;
        doc->m_window.m_markY = y;
        return goniax::PickFitPoint(*doc, cursor);
    }
    goniax::CVexApp app;
    std::unique_ptr<goniax::CVexDoc> doc;
    // Built without a document, which exists only after SetUp; each test sets m_pDoc before it
    // picks.
    goniax::CPointCursor cursor{nullptr, 10};
};

TEST_F(FitPickingTest, StoresThePointAndReportsIt) {
    cursor.m_pDoc = doc.get();
    // The mark is in displayed units: row 3 holds 0.3 in the table, and 0.3 * 10 gives the 3.0
    // clicked.
    doc->m_unitY = 10.0f;
    const auto pick = Pick(2, -17.0f, 3.0f);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->message, "Point 2 trouvé:\r\n[0][1] - Point n°3\r\nX: -17.000 Y:   3.000 ");
    EXPECT_FALSE(pick->canCompute);
    const goniax::CFitSet& fits = *doc->m_pFits;
    EXPECT_EQ(fits.m_pickXCol[1][1], 0);
    EXPECT_EQ(fits.m_pickYCol[1][1], 1);
    EXPECT_EQ(fits.m_pickRow[1][1], 3);
    EXPECT_EQ(fits.m_picked[1][1], 1);
    EXPECT_EQ(fits.m_point2[1][0], -17.0f);
    EXPECT_FLOAT_EQ(fits.m_point2[1][1], 0.3f);  // raw table value
    EXPECT_EQ(fits.m_picked[1][0], 0);
    EXPECT_EQ(fits.m_point1[1][0], lab::NO_VALUE);
}

TEST_F(FitPickingTest, ComputeNeedsBothPointsOnOneCurveInDifferentRows) {
    cursor.m_pDoc = doc.get();
    struct Case {
        const char* name;
        float x2, y2;
        bool canCompute;
    };
    // The first point is row 2 of the second curve (102, 7). The candidates are its row 5, row 2
    // again, and row 5 of the first curve, so each refusal has one cause.
    const Case cases[] = {
        {"same curve, other row", 105, 10, true},
        {"same row", 102, 7, false},
        {"other curve", -15, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Pick(1, 102, 7));
        const auto second = Pick(2, c.x2, c.y2);
        ASSERT_TRUE(second);
        EXPECT_EQ(second->canCompute, c.canCompute);
    }
}

TEST_F(FitPickingTest, NothingWithoutPickingStateOrPoint) {
    cursor.m_pDoc = doc.get();
    EXPECT_FALSE(Pick(0, 102, 7));
    EXPECT_EQ(doc->m_pFits->m_picked[1][0], 0);
    EXPECT_FALSE(Pick(1, 50, 50));
    EXPECT_EQ(doc->m_pFits->m_picked[1][0], 0);
    EXPECT_EQ(doc->m_pFits->m_pickRow[1][0], -1);
    doc->m_pFits->m_pickTolerance = 0.6f;  // wider tolerance: 100.5 finds 100 (or 101)
    EXPECT_TRUE(Pick(1, 100.5f, 5.1f));
    EXPECT_EQ(doc->m_pFits->m_pickRow[1][0], 0);
}

}  // namespace
