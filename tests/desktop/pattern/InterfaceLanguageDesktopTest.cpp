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

// The program itself, started as a user starts it, finds its English catalogue beside it: its
// simulated bench panel (the frame's title is the program's name in both languages) is titled
// in the language asked.
TEST(RealPatternProgram, TitleSpeaksTheLanguageAsked) {
    if (!desktop::Session().Running()) GTEST_SKIP() << "no X desktop";
    desktop::ExpectRealProgramTitle(desktop::Session(), QStringLiteral(GONIAX_EXECUTABLE),
                                    {"--lang", "en"}, QStringLiteral("Simulated bench"),
                                    QStringLiteral("language-goniax-real-english.png"));
    desktop::ExpectRealProgramTitle(desktop::Session(), QStringLiteral(GONIAX_EXECUTABLE),
                                    {"--lang", "fr"}, QStringLiteral("Banc simulé"),
                                    QStringLiteral("language-goniax-real-french.png"));
}

}  // namespace
}  // namespace patterndesktop
