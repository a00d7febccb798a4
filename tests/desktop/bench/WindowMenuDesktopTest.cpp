/*
 * Runs the shared window menu check on the bench fixture, once for each entry of ARRANGE_CASES,
 * with the case's name ending the test's name.
 */
#include "tests/desktop/WindowMenuTest.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

class BenchWindowMenu : public desktop::WindowMenuTest<BenchDesktopTest> {};

TEST_P(BenchWindowMenu, LeavesEveryDocumentWindowUsable) {
    ExpectEveryDocumentWindowUsable("vex");
}

INSTANTIATE_TEST_SUITE_P(Entries, BenchWindowMenu, ::testing::ValuesIn(desktop::ARRANGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace benchdesktop
