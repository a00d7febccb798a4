#include "pattern/document/CopyPasteRules.h"

#include <gtest/gtest.h>

#include <limits>

#include <vector>

#include "shared/core/NoValue.h"

namespace {

using goniax::AdvanceSourceGraph;
using goniax::CopyAllowed;

TEST(CopyPasteRules, SourceIndexMovesToTheNextAvailableGraphInOneTick) {
    struct Case {
        int16_t mask;
        int from;
        int to;
    };
    const Case cases[] = {
        {0b0100, 0, 2},                  // only graph 3: 1 -> 2 -> 3
        {0b0001, 3, 0},                  // graph 4 wraps to graph 1
        {0b0001, 1, 0},                  // 2 -> 3 -> 4 -> 1
        {0b1000, 0, 3}, {0b0010, 1, 1},  // already on a curve
        {0b0000, 0, 0},                  // nothing anywhere: one full round
        {0b0000, 2, 0}, {0b0110, 3, 0},  // 4 -> 1 is the last step looked at, so graph 1 stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdvanceSourceGraph(c.from, c.mask), c.to) << c.mask << " from " << c.from;
}

TEST(CopyPasteRules, CopyNeedsACurveAndADifferentGraphWithinOneDocument) {
    EXPECT_FALSE(CopyAllowed(0b0010, true, 1, 1));
    EXPECT_TRUE(CopyAllowed(0b0010, true, 1, 2));
    EXPECT_TRUE(CopyAllowed(0b0010, false, 1, 1));
    EXPECT_FALSE(CopyAllowed(0b10000, false, 0, 1));  // the model curve is not a source
    EXPECT_FALSE(CopyAllowed(0, false, 0, 1));
}

TEST(CopyPasteRules, CopiesBothColumnsOfEveryRowIncludingEmptyCells) {
    std::vector<float> from(500 * 10, lab::NO_VALUE);
    std::vector<float> to(500 * 10, 5.0f);
    from[0 * 10 + 2] = 1.0f;
    from[0 * 10 + 3] = 2.0f;
    from[499 * 10 + 3] = 9.0f;
    goniax::CopyCurveCells(from, to, 500, 1, 3);
    EXPECT_EQ(to[0 * 10 + 6], 1.0f);
    EXPECT_EQ(to[0 * 10 + 7], 2.0f);
    EXPECT_EQ(to[1 * 10 + 6], lab::NO_VALUE);
    EXPECT_EQ(to[499 * 10 + 6], lab::NO_VALUE);
    EXPECT_EQ(to[499 * 10 + 7], 9.0f);
    EXPECT_EQ(to[0 * 10 + 2], 5.0f);  // other graphs untouched
    EXPECT_EQ(to[0 * 10 + 8], 5.0f);

    // Within one table.
    goniax::CopyCurveCells(from, from, 500, 1, 0);
    EXPECT_EQ(from[0], 1.0f);
    EXPECT_EQ(from[1], 2.0f);

    // Cells holding no number arrive as empty cells.
    from[5 * 10 + 2] = std::numeric_limits<float>::quiet_NaN();
    from[5 * 10 + 3] = -std::numeric_limits<float>::infinity();
    goniax::CopyCurveCells(from, to, 500, 1, 2);
    EXPECT_EQ(to[5 * 10 + 4], lab::NO_VALUE);
    EXPECT_EQ(to[5 * 10 + 5], lab::NO_VALUE);
    EXPECT_EQ(to[0 * 10 + 4], 1.0f);
}

}  // namespace
