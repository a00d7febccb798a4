#include "tests/desktop/InterfaceLanguageTest.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

class PatternInterfaceLanguage : public desktop::InterfaceLanguageTest<PatternDesktopTest> {};

TEST_P(PatternInterfaceLanguage, MenusSpeakTheChosenLanguage) {
    ExpectMenusInTheLanguage("goniax");
}

INSTANTIATE_TEST_SUITE_P(Languages, PatternInterfaceLanguage,
                         ::testing::ValuesIn(desktop::LANGUAGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace patterndesktop
