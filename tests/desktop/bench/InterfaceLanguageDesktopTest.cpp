#include "tests/desktop/InterfaceLanguageTest.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

class BenchInterfaceLanguage : public desktop::InterfaceLanguageTest<BenchDesktopTest> {};

TEST_P(BenchInterfaceLanguage, MenusSpeakTheChosenLanguage) {
    ExpectMenusInTheLanguage("vex");
}

INSTANTIATE_TEST_SUITE_P(Languages, BenchInterfaceLanguage,
                         ::testing::ValuesIn(desktop::LANGUAGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace benchdesktop
