/*
 * Checks lab::ComputeEmissionMetrics on curves whose answers can be worked out by hand: peak,
 * widths at the half and e2 levels, centroid, and the cos exponent by two routes. Sample builds
 * the curves from a formula, and CurveSamples is checked separately for reading one out of a table
 * of cells. The last test covers refusals, where each result carries its own outcome, so one may
 * be missing while others stand.
 */
#include "shared/fit/EmissionMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "shared/core/NoValue.h"

namespace {

using lab::EmissionSample;
using lab::Outcome;

constexpr double PI = 3.14159265358979323846;
constexpr double EXACT = 1e-9;

// Includes both ends: -60 to 60 by 0.5 gives n = 240 and 241 samples. The rounding keeps a
// quotient just under a whole number from losing the last sample, and computing each angle from
// the index avoids accumulating step errors.
std::vector<EmissionSample> Sample(double from, double to, double step,
                                   const std::function<double(double)>& f) {
    std::vector<EmissionSample> s;
    const int n = static_cast<int>(std::lround((to - from) / step));
    for (int i = 0; i <= n; ++i) s.push_back({from + step * i, f(from + step * i)});
    return s;
}

// The triangle peaks at 2 and reaches 0 at 20 degrees on either side of 5, so its half level lies
// 10 degrees out, at -5 and 15. A level L, as a fraction of the peak, is met 20 (1 - L) degrees
// out, which gives the e2 width of 40 (1 - L).
TEST(EmissionMetrics, TriangleGivesExactLevelsPeakAndCentroid) {
    // Straight sides are followed exactly by linear interpolation; centred on 5 degrees.
    const auto s = Sample(-40.0, 50.0, 1.0, [](double a) {
        return std::max(0.0, 2.0 * (1.0 - std::fabs(a - 5.0) / 20.0));
    });
    const auto m = lab::ComputeEmissionMetrics(s);
    ASSERT_EQ(m.outcome, Outcome::Computed);
    EXPECT_NEAR(m.peakAngle, 5.0, EXACT);
    EXPECT_NEAR(m.peakIntensity, 2.0, EXACT);
    ASSERT_EQ(m.half.outcome, Outcome::Computed);
    EXPECT_NEAR(m.half.left, -5.0, EXACT);
    EXPECT_NEAR(m.half.right, 15.0, EXACT);
    EXPECT_NEAR(m.half.width, 20.0, EXACT);
    EXPECT_NEAR(m.half.leftHalfWidth, 10.0, EXACT);
    EXPECT_NEAR(m.half.rightHalfWidth, 10.0, EXACT);
    ASSERT_EQ(m.e2.outcome, Outcome::Computed);
    EXPECT_NEAR(m.e2.width, 40.0 * (1.0 - lab::E2_LEVEL), EXACT);
    ASSERT_TRUE(m.centroid.Ok());
    EXPECT_NEAR(m.centroid.value, 5.0, EXACT);
}

TEST(EmissionMetrics, LopsidedCurveGivesItsTwoHalfWidths) {
    // 1 - 0.1 |a| up to a = 1 on both sides, then the right side falls to 0 at 21 degrees:
    // equal neighbours keep the peak on 0, the left half level is at -5, the right one at
    // 1 + 0.4 / 0.045.
    const auto s = Sample(-30.0, 30.0, 1.0, [](double a) {
        // Both branches give 0.9 at a = 1, so the curve has no jump. On the right, 0.9 - 0.045 (a
        // - 1) = 0.5 gives a half width of about 9.89 against 5 on the left.
        if (a <= 1.0) return std::max(0.0, 1.0 - 0.1 * std::fabs(a));
        return std::max(0.0, 0.9 - 0.045 * (a - 1.0));
    });
    const auto m = lab::ComputeEmissionMetrics(s);
    EXPECT_NEAR(m.peakAngle, 0.0, EXACT);
    EXPECT_NEAR(m.half.leftHalfWidth, 5.0, EXACT);
    EXPECT_NEAR(m.half.rightHalfWidth, 1.0 + 0.4 / 0.045, EXACT);
    EXPECT_GT(m.centroid.value, 0.0) << "the heavier side pulls the centroid";
}

TEST(EmissionMetrics, GaussianGivesItsWidthsAndAnInterpolatedPeak) {
    const double sigma = 10.0;
    // With samples every 0.5 degrees, a centre of 0.25 falls midway between two of them, so the
    // peak is right only if it is interpolated. The other two centres lie on samples.
    for (double centre : {0.0, 0.25, -3.5}) {
        const auto s = Sample(-60.0, 60.0, 0.5, [&](double a) {
            return 3.0 * std::exp(-(a - centre) * (a - centre) / (2.0 * sigma * sigma));
        });
        const auto m = lab::ComputeEmissionMetrics(s);
        ASSERT_EQ(m.outcome, Outcome::Computed) << centre;
        EXPECT_NEAR(m.peakAngle, centre, 1e-3) << centre;
        EXPECT_NEAR(m.peakIntensity, 3.0, 1e-4) << centre;
        EXPECT_NEAR(m.half.width, 2.0 * std::sqrt(2.0 * std::log(2.0)) * sigma, 0.01) << centre;
        // A Gaussian falls to exp(-2) of its peak at 2 sigma on each side, so the full width is 4
        // sigma = 40 degrees.
        EXPECT_NEAR(m.e2.width, 4.0 * sigma, 0.02) << centre;
        EXPECT_NEAR(m.half.leftHalfWidth, m.half.rightHalfWidth, 0.01) << centre;
        EXPECT_NEAR(m.centroid.value, centre, 1e-6) << centre;
    }
}

TEST(EmissionMetrics, CosLawGivesItsExponentByBothRoutes) {
    for (double exponent : {2.0, 8.0, 40.0}) {
        const auto s = Sample(-60.0, 60.0, 0.5, [&](double a) {
            return 0.7 * std::pow(std::cos(a * PI / 180.0), exponent);
        });
        const auto m = lab::ComputeEmissionMetrics(s);
        ASSERT_TRUE(m.fittedM.Ok()) << exponent;
        // The fit uses the samples themselves and must be almost exact. The half-power route below
        // goes through interpolated crossings of the half level, so it is allowed 0.5 %. The
        // factor 0.7 in the samples must not affect either exponent.
        EXPECT_NEAR(m.fittedM.value, exponent, 1e-6 * exponent);
        const double fwhm = 2.0 * std::acos(std::pow(0.5, 1.0 / exponent)) * 180.0 / PI;
        EXPECT_NEAR(m.half.width, fwhm, 0.01) << exponent;
        ASSERT_TRUE(m.halfPowerM.Ok()) << exponent;
        EXPECT_NEAR(m.halfPowerM.value, exponent, 0.005 * exponent);
    }
}

TEST(EmissionMetrics, CurveSamplesReadOneCurveOfTheTableByAngle) {
    // Curve 2 in columns 2 and 3 of ten-cell rows, written backwards with an empty row.
    std::vector<float> cells(12 * 10, lab::NO_VALUE);
    for (int r = 0; r < 11; ++r) {
        cells[r * 10 + 2] = static_cast<float>(100.0 - 2.0 * r);
        cells[r * 10 + 3] = static_cast<float>(r);
    }
    cells[4 * 10 + 3] = lab::NO_VALUE;
    // Eleven of the twelve rows are written and row 4 then loses its intensity, which leaves ten
    // samples. The last written row, r = 10, has the lowest angle, 100 - 20 = 80, and so comes
    // first with intensity 10.
    const auto s = lab::CurveSamples(cells, 10, 12, 2);
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(s.front().angle, 80.0);
    EXPECT_EQ(s.front().intensity, 10.0);
    for (std::size_t i = 1; i < s.size(); ++i) EXPECT_LT(s[i - 1].angle, s[i].angle);
}

TEST(EmissionMetrics, RefusalsNameTheirReason) {
    // cos(a) over +-30 degrees stays above 0.86 of its peak.
    const auto wide = Sample(-30.0, 30.0, 1.0, [](double a) { return std::cos(a * PI / 180.0); });
    auto m = lab::ComputeEmissionMetrics(wide);
    EXPECT_EQ(m.outcome, Outcome::Computed);
    EXPECT_EQ(m.half.outcome, Outcome::NoHalfLevel);
    EXPECT_EQ(m.half.width, lab::NO_VALUE);
    EXPECT_EQ(m.half.left, lab::NO_VALUE);
    EXPECT_EQ(m.e2.outcome, Outcome::NoE2Level);
    EXPECT_EQ(m.halfPowerM.outcome, Outcome::NoHalfLevel);
    ASSERT_TRUE(m.fittedM.Ok()) << "the fit needs no half level";
    EXPECT_NEAR(m.fittedM.value, 1.0, 1e-6);

    // Falling to half on the right only: that side is known, the width is not.
    const auto oneSide =
        Sample(-10.0, 40.0, 1.0, [](double a) { return std::exp(-a * a / 200.0); });
    // At the left end, -10 degrees, the curve is still at exp(-0.5) = 0.61 of its peak. On the
    // right it crosses one half near 11.8 degrees, so only that side can be reported.
    m = lab::ComputeEmissionMetrics(oneSide);
    EXPECT_EQ(m.half.outcome, Outcome::NoHalfLevel);
    EXPECT_EQ(m.half.left, lab::NO_VALUE);
    EXPECT_NE(m.half.right, lab::NO_VALUE);
    EXPECT_NE(m.half.rightHalfWidth, lab::NO_VALUE);

    struct Case {
        const char* name;
        std::vector<EmissionSample> samples;
        Outcome outcome;
    };
    const Case cases[] = {
        {"no sample", {}, Outcome::TooFewPoints},
        {"two samples", {{0.0, 1.0}, {1.0, 0.2}}, Outcome::TooFewPoints},
        {"all zero", Sample(-5.0, 5.0, 1.0, [](double) { return 0.0; }), Outcome::NoPositivePeak},
        {"all negative", Sample(-5.0, 5.0, 1.0, [](double a) { return -1.0 - a * a; }),
         Outcome::NoPositivePeak},
    };
    for (const Case& k : cases) {
        const auto r = lab::ComputeEmissionMetrics(k.samples);
        EXPECT_EQ(r.outcome, k.outcome) << k.name;
        // When the curve as a whole is refused, the nested results repeat the same reason, so a
        // caller reading just one of them still learns why.
        EXPECT_EQ(r.half.outcome, k.outcome) << k.name;
        EXPECT_EQ(r.fittedM.outcome, k.outcome) << k.name;
        EXPECT_EQ(r.peakAngle, lab::NO_VALUE) << k.name;
    }
}

}  // namespace
