#include <gtest/gtest.h>

#include <vector>

#include "shared/fit/FitPolynomial.h"
#include "tests/fit/ReferenceFits.h"

namespace {

// Every order on curves far from x = 0 (where the normal equations in x lose every digit from
// order 6 on) and on bench currents up to 150 mA: the fitted polynomial stays within 1e-6 of
// the data range of the exact least-squares one.
TEST(FitReferenceTest, EveryOrderMatchesTheExactLeastSquaresFit) {
    for (const labtest::ReferenceFit& ref : labtest::REFERENCE_FITS) {
        const labtest::ReferenceSet& set = labtest::REFERENCE_SETS[ref.set];
        std::vector<lab::FitPoint> points;
        for (const auto& [x, y] : labtest::ReferenceCells(set)) points.push_back({x, y});
        double coef[8];
        ASSERT_TRUE(FitPolynomial(points.data(), static_cast<int>(points.size()), ref.order, coef))
            << set.name << ", order " << ref.order;
        EXPECT_LT(labtest::DeviationOfRange(set, coef, ref.coef), 1e-6)
            << set.name << ", order " << ref.order;
        // Coefficients above the order are exactly 0 (unset after a line).
        for (int k = ref.order + 1; k < 8; ++k)
            EXPECT_EQ(coef[k], ref.order == 1 ? 1e10 : 0.0) << set.name << " a" << k;
    }
}

// Where the old normal equations were well conditioned the results are the same to 1e-9.
TEST(FitReferenceTest, WellConditionedFitsKeepTheirCoefficients) {
    struct Case {
        int set;
        int order;
    };
    for (const Case c : {Case{4, 1}, Case{4, 2}, Case{5, 2}, Case{5, 3}, Case{0, 1}}) {
        const labtest::ReferenceSet& set = labtest::REFERENCE_SETS[c.set];
        const labtest::ReferenceFit* ref = nullptr;
        for (const auto& r : labtest::REFERENCE_FITS)
            if (r.set == c.set && r.order == c.order) ref = &r;
        ASSERT_NE(ref, nullptr);
        std::vector<lab::FitPoint> points;
        for (const auto& [x, y] : labtest::ReferenceCells(set)) points.push_back({x, y});
        double coef[8];
        ASSERT_TRUE(FitPolynomial(points.data(), static_cast<int>(points.size()), c.order, coef));
        for (int k = 0; k <= c.order; ++k)
            EXPECT_NEAR(coef[k], ref->coef[k], 1e-9 * std::fabs(ref->coef[k]))
                << set.name << ", order " << c.order << " a" << k;
    }
}

}  // namespace
