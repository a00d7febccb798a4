/*
 * Runs the shared window menu check on the pattern fixture, once for each entry of
 * desktop::ARRANGE_CASES, and ends each test's name with that entry's own name.
 */
#include "tests/desktop/WindowMenuTest.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

class PatternWindowMenu : public desktop::WindowMenuTest<PatternDesktopTest> {};

TEST_P(PatternWindowMenu, LeavesEveryDocumentWindowUsable) {
    ExpectEveryDocumentWindowUsable("goniax");
}

INSTANTIATE_TEST_SUITE_P(Entries, PatternWindowMenu, ::testing::ValuesIn(desktop::ARRANGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace patterndesktop
