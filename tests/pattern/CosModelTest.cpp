/*
 * Checks the model curve cos^m: ModelExponent derives m from the full angle between the
 * half-intensity points, IsValidTheta3dB screens out angles that give no usable m, and
 * FillModelCurve writes the curve into columns 8 and 9 of a 500 x 10 table.
 */
#include "pattern/document/CosModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shared/core/NoValue.h"

namespace {

TEST(CosModel, ExponentTexts) {
    struct Case {
        float theta;
        const char* text;
    };
    for (const Case& c : {Case{9, "m: 224.51"}, Case{60, "m: 4.82"}, Case{90, "m: 2.00"}}) {
        SCOPED_TRACE(c.theta);
        ASSERT_TRUE(goniax::IsValidTheta3dB(c.theta));
        EXPECT_EQ(goniax::ExponentText(goniax::ModelExponent(c.theta)), c.text);
    }
}

TEST(CosModel, RefusesAnglesWithoutFinitePositiveExponent) {
    // m has to satisfy cos(theta / 2)^m = 0.5. For 1e-30 the cosine rounds to 1, which no finite m
    // can bring down to 0.5.
    for (float theta : {0.0f, -9.0f, 180.0f, 200.0f, 179.9999f, 1e-30f, NAN})
        EXPECT_FALSE(goniax::IsValidTheta3dB(theta)) << theta;
    for (float theta : {0.5f, 179.0f}) EXPECT_TRUE(goniax::IsValidTheta3dB(theta)) << theta;
}

TEST(CosModel, IntensityHalvesAtHalfTheAngle) {
    const double m = goniax::ModelExponent(60);
    EXPECT_NEAR(std::pow(std::cos(30 * 3.1416 / 180), m), 0.5, 1e-9);
}

TEST(CosModel, FillsRowsZeroTo120AroundFortyFive) {
    std::vector<float> table(500 * 10, lab::NO_VALUE);
    table[121 * 10 + 8] = 7.0f;
    table[0] = 3.0f;
    goniax::FillModelCurve(table, 2.0f, goniax::ModelExponent(9));
    // Rows are half a degree apart around row 60: row 61 is 45 + 0.5 = 45.5 and row 0 is 45 - 30 =
    // 15.
    EXPECT_EQ(table[60 * 10 + 8], 45.0f);
    EXPECT_FLOAT_EQ(table[60 * 10 + 9], 2.0f);
    EXPECT_EQ(table[0 * 10 + 8], 15.0f);
    EXPECT_EQ(table[120 * 10 + 8], 75.0f);
    EXPECT_EQ(table[61 * 10 + 8], 45.5f);
    // Symmetric about the centre and at half intensity 4.5 degrees off it.
    EXPECT_FLOAT_EQ(table[51 * 10 + 9], table[69 * 10 + 9]);
    EXPECT_NEAR(table[51 * 10 + 9], 1.0f, 1e-3);
    EXPECT_EQ(table[121 * 10 + 8], 7.0f);
    EXPECT_EQ(table[121 * 10 + 9], lab::NO_VALUE);
    EXPECT_EQ(table[0], 3.0f);
}

}  // namespace
