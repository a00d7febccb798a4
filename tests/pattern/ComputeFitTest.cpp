/*
 * Checks the least-squares fits computed between two picked rows of one curve. A test puts points
 * into the table, picks two rows for a fit, sets the fit type where it matters and calls
 * ComputeFit, which reads the picks from the document's CFitSet and writes the coefficients and
 * the done flag back there. Besides the numbers, the tests separate a fit that fails, which clears
 * the earlier result, from a pick that gives no span, which leaves it untouched.
 */
#include "pattern/document/ComputeFit.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "pattern/document/CFitSet.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/NoValue.h"
#include "tests/fit/ReferenceFits.h"

namespace {

constexpr double UNSET = lab::NO_VALUE;

class PatternFit : public ::testing::Test {
protected:
    void SetUp() override {
        doc = goniax::CVexDoc::Create(app);
        ASSERT_NE(doc, nullptr);
        doc->m_rowCount = doc->m_rowCapacity;
    }
    goniax::CFitSet& fits() { return *doc->m_pFits; }
    // Curve k (1..4) at row r: angle, intensity.
    void Put(int curve, int row, float angle, float intensity) {
        doc->Cell(row, 2 * (curve - 1)) = angle;
        doc->Cell(row, 2 * (curve - 1) + 1) = intensity;
    }
    // Records a pick directly, without checking that the row holds values. The fit f counts from
    // 0, the point n is 1 or 2, and curve k takes columns 2(k - 1) and 2(k - 1) + 1, so curve 2
    // gives 2 and 3.
    void Pick(int f, int n, int curve, int row) {
        fits().m_pickXCol[f][n - 1] = 2 * (curve - 1);
        fits().m_pickYCol[f][n - 1] = 2 * (curve - 1) + 1;
        fits().m_pickRow[f][n - 1] = row;
        fits().m_picked[f][n - 1] = 1;
    }

    goniax::CVexApp app;
    std::unique_ptr<goniax::CVexDoc> doc;
};

TEST_F(PatternFit, LineOverTheSpanInEitherPickingOrder) {
    // Every point lies on intensity = 2 x angle + 1, so the fit must give 1 and 2.
    for (int r = 0; r < 20; ++r) Put(2, r, r - 10.0f, 2.0f * (r - 10) + 1);
    Put(2, 3, -7.0f, 100.0f);  // outside the span: must not count
    for (const auto& [first, second] : {std::pair{5, 12}, std::pair{12, 5}}) {
        fits().m_fitShown[1] = 0;
        Pick(1, 1, 2, first);
        Pick(1, 2, 2, second);
        ASSERT_TRUE(goniax::ComputeFit(*doc, 1)) << first << "-" << second;
        EXPECT_EQ(fits().m_fitDone[1], 1);
        EXPECT_NEAR(fits().m_coef[1][0], 1.0, 1e-9);
        EXPECT_NEAR(fits().m_coef[1][1], 2.0, 1e-9);
        // A line leaves the unused coefficients at NO_VALUE, whereas a polynomial fit sets them to
        // zero.
        for (int k = 2; k < 8; ++k) EXPECT_EQ(fits().m_coef[1][k], UNSET);
        EXPECT_EQ(fits().m_fitShown[1], 0);
        EXPECT_EQ(fits().m_fitDone[0], 0);
        EXPECT_EQ(fits().m_coef[0][0], UNSET);
    }
}

TEST_F(PatternFit, EmptyRowsOfTheSpanAreSkipped) {
    Put(1, 40, 1, 3);
    Put(1, 41, 2, 50);
    // Row 41 keeps its angle but loses its intensity, and one empty cell is enough to skip it. The
    // line through (1, 3) and (3, 7) then has slope 2 and intercept 1.
    doc->Cell(41, 1) = lab::NO_VALUE;
    Put(1, 42, 3, 7);
    Pick(0, 1, 1, 40);
    Pick(0, 2, 1, 42);
    ASSERT_TRUE(goniax::ComputeFit(*doc, 0));
    EXPECT_NEAR(fits().m_coef[0][1], 2.0, 1e-12);
    EXPECT_NEAR(fits().m_coef[0][0], 1.0, 1e-12);
}

TEST_F(PatternFit, PolynomialLeavesZerosAboveItsOrder) {
    for (int r = 10; r <= 70; ++r) {
        const float a = (r - 40) * 0.5f;
        Put(3, r, a, 1.0f + 0.25f * a - 0.125f * a * a);
    }
    Pick(2, 1, 3, 70);
    Pick(2, 2, 3, 10);
    // The fit type is the polynomial's order less one, so 1 asks for a parabola.
    fits().m_fitType[2] = 1;
    // The span is ordered whatever the picking order and includes both ends: rows 10 to 70 make
    // 61.
    ASSERT_EQ(goniax::PickedSpan(fits(), 2)->Rows(), 61);
    ASSERT_TRUE(goniax::ComputeFit(*doc, 2));
    EXPECT_NEAR(fits().m_coef[2][0], 1.0, 1e-9);
    EXPECT_NEAR(fits().m_coef[2][1], 0.25, 1e-9);
    EXPECT_NEAR(fits().m_coef[2][2], -0.125, 1e-9);
    for (int k = 3; k < 8; ++k) EXPECT_EQ(fits().m_coef[2][k], 0.0);
}

TEST_F(PatternFit, FailureClearsTheFitAndUnsetsItsCoefficients) {
    Put(1, 5, 1, 1);  // row 6 stays empty: one usable point
    Pick(0, 1, 1, 5);
    Pick(0, 2, 1, 6);
    // An earlier result is faked to show what a failure resets: the done flag and the
    // coefficients, but not the shown flag.
    fits().m_fitDone[0] = 1;
    fits().m_fitShown[0] = 1;
    for (double& a : fits().m_coef[0]) a = 4.0;
    EXPECT_FALSE(goniax::ComputeFit(*doc, 0));
    EXPECT_EQ(fits().m_fitDone[0], 0);
    EXPECT_EQ(fits().m_fitShown[0], 1);
    for (double a : fits().m_coef[0]) EXPECT_EQ(a, UNSET);
}

TEST_F(PatternFit, PointsOnTwoCurvesOrOneRowComputeNothing) {
    for (int r = 0; r < 10; ++r) {
        Put(1, r, static_cast<float>(r), static_cast<float>(r));
        Put(2, r, static_cast<float>(r), static_cast<float>(-r));
    }
    struct Case {
        const char* what;
        int curve2, row2;
    };
    for (const Case c : {Case{"two curves", 2, 8}, Case{"same row", 1, 2}}) {
        Pick(0, 1, 1, 2);
        Pick(0, 2, c.curve2, c.row2);
        fits().m_fitDone[0] = 1;
        for (double& a : fits().m_coef[0]) a = 4.0;
        EXPECT_FALSE(goniax::PickedSpan(fits(), 0)) << c.what;
        EXPECT_FALSE(goniax::ComputeFit(*doc, 0)) << c.what;
        // Without a valid span ComputeFit returns before it writes anything, so the earlier result
        // stays.
        EXPECT_EQ(fits().m_fitDone[0], 1) << c.what;
        for (double a : fits().m_coef[0]) EXPECT_EQ(a, 4.0) << c.what;
    }
    EXPECT_FALSE(goniax::ComputeFit(*doc, 3));
}

}  // namespace

namespace {

// Each reference curve stored as the scan stores it, fitted over its whole span with every
// order: within 1e-6 of the data range of the exact least-squares polynomial.
TEST_F(PatternFit, EveryOrderMatchesTheExactLeastSquaresFit) {
    for (const labtest::ReferenceFit& ref : labtest::REFERENCE_FITS) {
        const labtest::ReferenceSet& set = labtest::REFERENCE_SETS[ref.set];
        const auto cells = labtest::ReferenceCells(set);
        const int curve = 1 + ref.set % 4;
        // The whole curve is emptied first, because a longer set stored there earlier would leave
        // rows behind.
        for (int r = 0; r < doc->m_rowCapacity; ++r) Put(curve, r, lab::NO_VALUE, lab::NO_VALUE);
        for (std::size_t r = 0; r < cells.size(); ++r)
            Put(curve, static_cast<int>(r), cells[r].first, cells[r].second);
        fits().m_fitType[2] = ref.order - 1;
        Pick(2, 1, curve, static_cast<int>(cells.size()) - 1);
        Pick(2, 2, curve, 0);
        ASSERT_TRUE(goniax::ComputeFit(*doc, 2)) << set.name << ", order " << ref.order;
        EXPECT_LT(labtest::DeviationOfRange(set, fits().m_coef[2], ref.coef), 1e-6)
            << set.name << ", order " << ref.order;
    }
}

// A NaN or infinite cell in the span is an empty cell: left out of the fit.
TEST_F(PatternFit, NonFiniteCellsAreLeftOut) {
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float bad : values) {
        for (int r = 0; r < 10; ++r) Put(1, r, static_cast<float>(r), 3.0f * r - 2);
        Put(1, 4, 4.0f, bad);
        // This row has a good intensity but a bad angle. If it counted, 1000 would pull the line
        // far away; the eight rows left lie exactly on 3 x angle - 2.
        Put(1, 6, bad, 1000.0f);
        fits().m_fitType[0] = 0;
        Pick(0, 1, 1, 0);
        Pick(0, 2, 1, 9);
        ASSERT_TRUE(goniax::ComputeFit(*doc, 0)) << bad;
        EXPECT_NEAR(fits().m_coef[0][0], -2.0, 1e-12) << bad;
        EXPECT_NEAR(fits().m_coef[0][1], 3.0, 1e-12) << bad;
    }
}

}  // namespace
