/*
 * Exercises ApplyCurveOperation, which changes one curve of a 500 x 10 table in place; curve c has
 * its angles in column 2c and its intensities in column 2c + 1. The caller keeps the normalisation
 * factor between calls: NO_VALUE means the curve is not normalised, while a stored factor lets a
 * call with normalise off multiply the intensities back. The returned outcome tells of the
 * normalisation alone, so inverting, offsetting and shifting report Unchanged even when cells
 * change.
 */
#include "pattern/document/CurveOperation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "shared/core/NoValue.h"

namespace {

using goniax::ApplyCurveOperation;
using goniax::CurveOperation;
using goniax::NormaliseOutcome;
using lab::NO_VALUE;

constexpr int ROWS = 500;

// Cells start as NO_VALUE, so a test puts in just the points it needs and can then check that the
// rows it left empty stay empty.
struct Table {
    std::vector<float> cells = std::vector<float>(ROWS * 10, NO_VALUE);
    float& At(int row, int col) { return cells[row * 10 + col]; }
    // Curve `curve` (0..4) gets the points (angle, intensity) in rows 0, 1, ...
    void Put(int curve, std::initializer_list<std::pair<float, float>> points) {
        int r = 0;
        for (auto [a, v] : points) {
            At(r, 2 * curve) = a;
            At(r, 2 * curve + 1) = v;
            ++r;
        }
    }
};

TEST(CurveOperation, NormaliseDividesByLargestMagnitudeAndUndoes) {
    Table t;
    t.Put(1, {{-10, -2}, {0, 0.5f}, {10, 1}});
    float factor = NO_VALUE;
    CurveOperation op;
    op.normalise = true;
    EXPECT_EQ(ApplyCurveOperation(t.cells, ROWS, 1, op, factor), NormaliseOutcome::Normalised);
    // The largest magnitude is |-2| = 2, and it is stored without its sign, so signs survive the
    // division: -2 / 2 = -1 and 0.5 / 2 = 0.25.
    EXPECT_EQ(factor, 2.0f);
    EXPECT_EQ(t.At(0, 3), -1.0f);
    EXPECT_EQ(t.At(1, 3), 0.25f);
    EXPECT_EQ(t.At(2, 3), 0.5f);
    EXPECT_EQ(t.At(2, 2), 10.0f);
    EXPECT_EQ(t.At(3, 3), NO_VALUE);

    // Applying again with the box still ticked changes nothing.
    EXPECT_EQ(ApplyCurveOperation(t.cells, ROWS, 1, op, factor), NormaliseOutcome::Unchanged);
    EXPECT_EQ(t.At(0, 3), -1.0f);

    // Clearing the flag while factor still holds 2 is what asks for the undo: -1 * 2 = -2. The
    // factor then returns to NO_VALUE, which marks the curve as no longer normalised.
    op.normalise = false;
    EXPECT_EQ(ApplyCurveOperation(t.cells, ROWS, 1, op, factor), NormaliseOutcome::Restored);
    EXPECT_EQ(factor, NO_VALUE);
    EXPECT_EQ(t.At(0, 3), -2.0f);
    EXPECT_EQ(t.At(1, 3), 0.5f);
    EXPECT_EQ(t.At(2, 3), 1.0f);
}

TEST(CurveOperation, NormaliseUsesIntensitiesWithoutAngle) {
    Table t;
    t.Put(0, {{1, 1}, {2, 2}});
    t.At(5, 1) = -4.0f;  // intensity with an empty angle
    float factor = NO_VALUE;
    CurveOperation op;
    op.normalise = true;
    ApplyCurveOperation(t.cells, ROWS, 0, op, factor);
    // The lone -4 in row 5 outweighs the 2 of the complete points, so it sets the factor and is
    // itself divided: -4 / 4 = -1.
    EXPECT_EQ(factor, 4.0f);
    EXPECT_EQ(t.At(5, 1), -1.0f);
    EXPECT_EQ(t.At(1, 1), 0.5f);
}

TEST(CurveOperation, NoNormalisationWithoutUsableFactor) {
    struct Case {
        const char* name;
        bool zeros;
        NormaliseOutcome outcome;
    };
    for (const Case& c : {Case{"empty curve", false, NormaliseOutcome::NoIntensity},
                          Case{"all zero", true, NormaliseOutcome::AllZero}}) {
        SCOPED_TRACE(c.name);
        Table t;
        if (c.zeros) t.Put(2, {{1, 0}, {2, 0}, {3, -0.0f}});
        // With no intensity there is nothing to divide by, and with all zeros the divisor would be
        // 0, so both the cells and the factor must come out as they went in.
        const std::vector<float> before = t.cells;
        float factor = NO_VALUE;
        CurveOperation op;
        op.normalise = true;
        EXPECT_EQ(ApplyCurveOperation(t.cells, ROWS, 2, op, factor), c.outcome);
        EXPECT_EQ(factor, NO_VALUE);
        EXPECT_EQ(t.cells, before);
    }
}

TEST(CurveOperation, InvertOffsetAndShiftActOnRowsWithBothCells) {
    struct Case {
        const char* name;
        CurveOperation op;
        float angle;  // row 0 after one application, from (10, 3)
        float intensity;
    };
    // With invert and offset both ticked the expected value is 3 + 1 = 4, not -3 + 1 = -2: the
    // offset is added to the intensity as it stood, and the inversion does not show in the result.
    const Case cases[] = {
        {"invert", {.invert = true}, 10, -3},
        {"offset", {.addOffset = true, .offset = 1.5f}, 10, 4.5f},
        {"invert and offset", {.invert = true, .addOffset = true, .offset = 1}, 10, 4},
        {"shift", {.shift = true, .shiftDegrees = 45}, 55, 3},
        {"nothing ticked", {}, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.Put(4, {{10, 3}});
        t.At(1, 8) = 20.0f;  // angle without intensity
        t.At(2, 9) = 7.0f;   // intensity without angle
        t.At(0, 1) = 3.0f;   // another curve's cell in the same row
        float factor = NO_VALUE;
        EXPECT_EQ(ApplyCurveOperation(t.cells, ROWS, 4, c.op, factor), NormaliseOutcome::Unchanged);
        EXPECT_EQ(t.At(0, 8), c.angle);
        EXPECT_EQ(t.At(0, 9), c.intensity);
        EXPECT_EQ(t.At(1, 8), 20.0f);
        EXPECT_EQ(t.At(2, 9), 7.0f);
        EXPECT_EQ(t.At(0, 1), 3.0f);
    }
}

// No operation stores a value that is not a number: a result beyond the float range leaves
// the cell empty, and cells holding no number count as empty.
TEST(CurveOperation, ResultsAreAlwaysNumbersOrEmptyCells) {
    constexpr float huge = 3e38f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        CurveOperation op;
        std::pair<float, float> point;  // row 0 before
        float angle, intensity;         // row 0 after
    };
    // 3e38 + 3e38 is beyond the largest float, about 3.4e38, so the cell that was computed becomes
    // empty while its partner keeps its value. In the last two cases one cell of the row holds no
    // number, so the row counts as incomplete and neither cell is touched.
    const Case cases[] = {
        {"offset overflows", {.addOffset = true, .offset = huge}, {10, huge}, 10, NO_VALUE},
        {"shift overflows", {.shift = true, .shiftDegrees = huge}, {huge, 1}, NO_VALUE, 1},
        {"nan intensity is skipped", {.invert = true}, {10, nan}, 10, nan},
        {"infinite angle is skipped", {.shift = true, .shiftDegrees = 1}, {inf, 2}, inf, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table t;
        t.Put(0, {c.point, {20, 4}});
        float factor = NO_VALUE;
        ApplyCurveOperation(t.cells, ROWS, 0, c.op, factor);
        // NaN compares unequal to itself, so an expected NaN has to be tested with isnan.
        EXPECT_TRUE(std::isnan(c.angle) ? std::isnan(t.At(0, 0)) : t.At(0, 0) == c.angle);
        EXPECT_TRUE(std::isnan(c.intensity) ? std::isnan(t.At(0, 1)) : t.At(0, 1) == c.intensity);
        EXPECT_TRUE(std::isfinite(t.At(1, 0)) && std::isfinite(t.At(1, 1)));
    }

    // Normalising skips cells holding no number and empties them; undoing it with a factor
    // whose product overflows empties the cell rather than storing an infinity.
    Table t;
    t.Put(1, {{0, 2}, {10, -4}, {20, nan}, {30, inf}});
    float factor = NO_VALUE;
    const CurveOperation normalise{.normalise = true};
    EXPECT_EQ(ApplyCurveOperation(t.cells, ROWS, 1, normalise, factor),
              NormaliseOutcome::Normalised);
    // The NaN and infinite intensities are left out of the search for the maximum; otherwise the
    // factor could not be 4.
    EXPECT_EQ(factor, 4.0f);
    EXPECT_EQ(t.At(0, 3), 0.5f);
    EXPECT_EQ(t.At(1, 3), -1.0f);
    // NO_VALUE is itself a finite number, so empty cells pass here and just a stored NaN or
    // infinity fails.
    for (float v : t.cells) EXPECT_TRUE(std::isfinite(v));
    // 10 * 3e38 does not fit in a float, so that cell is emptied, while -1 * 3e38 does fit and is
    // restored as usual.
    factor = huge;
    t.At(0, 3) = 10.0f;
    EXPECT_EQ(ApplyCurveOperation(t.cells, ROWS, 1, {}, factor), NormaliseOutcome::Restored);
    EXPECT_EQ(t.At(0, 3), NO_VALUE);
    EXPECT_EQ(t.At(1, 3), -huge);
}

TEST(CurveOperation, RepeatedApplicationsAccumulate) {
    Table t;
    t.Put(3, {{-5, 2}, {5, -1}});
    float factor = NO_VALUE;
    const CurveOperation invert{.invert = true};
    ApplyCurveOperation(t.cells, ROWS, 3, invert, factor);
    ApplyCurveOperation(t.cells, ROWS, 3, invert, factor);
    // The second inversion works on the result of the first, so the two cancel out.
    EXPECT_EQ(t.At(0, 7), 2.0f);
    EXPECT_EQ(t.At(1, 7), -1.0f);

    const CurveOperation shift{.shift = true, .shiftDegrees = 45};
    ApplyCurveOperation(t.cells, ROWS, 3, shift, factor);
    ApplyCurveOperation(t.cells, ROWS, 3, shift, factor);
    // No starting angle is remembered between calls, so two shifts of 45 add up: -5 + 90 = 85 and
    // 5 + 90 = 95.
    EXPECT_EQ(t.At(0, 6), 85.0f);
    EXPECT_EQ(t.At(1, 6), 95.0f);
}

TEST(CurveOperation, OperationsAndNormalisationCombine) {
    Table t;
    t.Put(0, {{0, 1}, {1, 3}});
    float factor = NO_VALUE;
    const CurveOperation op{.addOffset = true, .normalise = true, .offset = 1};
    EXPECT_EQ(ApplyCurveOperation(t.cells, ROWS, 0, op, factor), NormaliseOutcome::Normalised);
    EXPECT_EQ(factor, 4.0f);  // the offset is applied before the factor is taken
    // (1 + 1) / 4 = 0.5 and (3 + 1) / 4 = 1.
    EXPECT_EQ(t.At(0, 1), 0.5f);
    EXPECT_EQ(t.At(1, 1), 1.0f);
}

}  // namespace
