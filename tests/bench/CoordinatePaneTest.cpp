#include <gtest/gtest.h>

#include "bench/shell/CShellApp.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CoordinatePane.h"

namespace {

struct EmptyAreaCase {
    int width, height;
};

class BenchPaneWithoutClientArea : public ::testing::TestWithParam<EmptyAreaCase> {};

// A document window collapsed to its title gives no numbers: the pane keeps its text instead
// of showing inf or nan, with and without a reference point.
TEST_P(BenchPaneWithoutClientArea, GivesNoText) {
    const EmptyAreaCase c = GetParam();
    vex::CShellApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    doc->m_scaleX = 2.0f;
    ASSERT_FALSE(vex::CoordinateText(*doc, 540, 390).isEmpty());
    EXPECT_EQ(vex::CoordinateText(*doc, c.width, c.height), QString());
    doc->m_window.m_refX = 100;
    doc->m_window.m_refY = 80;
    EXPECT_EQ(vex::CoordinateText(*doc, c.width, c.height), QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, BenchPaneWithoutClientArea,
                         ::testing::Values(EmptyAreaCase{540, 0}, EmptyAreaCase{0, 390},
                                           EmptyAreaCase{0, 0}));

}  // namespace
