#include <gtest/gtest.h>

#include <cstdlib>

#include "pattern/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CoordinatePane.h"

namespace {

struct EmptyAreaCase {
    int width, height;
    bool polar;
};

class PatternPaneWithoutClientArea : public ::testing::TestWithParam<EmptyAreaCase> {};

// A document window collapsed to its title gives no numbers: the pane keeps its text instead
// of showing inf or nan, in cartesian and polar readouts, with and without a reference.
TEST_P(PatternPaneWithoutClientArea, GivesNoText) {
    const EmptyAreaCase c = GetParam();
    goniax::CVexApp app;
    auto created = goniax::CVexDoc::Create(app);
    ASSERT_NE(created, nullptr);
    goniax::CVexDoc& doc = *created;
    if (c.polar) doc.m_shownMask = static_cast<int16_t>(-std::abs(doc.m_shownMask) - 1);
    ASSERT_FALSE(goniax::CoordinateText(doc, 804, 561).isEmpty());
    EXPECT_EQ(goniax::CoordinateText(doc, c.width, c.height), QString());
    doc.m_window.m_refX = 100;
    doc.m_window.m_refY = 80;
    EXPECT_EQ(goniax::CoordinateText(doc, c.width, c.height), QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, PatternPaneWithoutClientArea,
                         ::testing::Values(EmptyAreaCase{804, 0, false},
                                           EmptyAreaCase{0, 561, false},
                                           EmptyAreaCase{804, 0, true}, EmptyAreaCase{0, 0, true}));

}  // namespace
