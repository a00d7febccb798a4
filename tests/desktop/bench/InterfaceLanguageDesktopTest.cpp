/*
 * Runs the menu check once for each entry of the shared language table, inside the bench fixture,
 * then launches the built executable in English and in French and checks its window title.
 */
#include "tests/desktop/InterfaceLanguageTest.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"

namespace benchdesktop {
namespace {

class BenchInterfaceLanguage : public desktop::InterfaceLanguageTest<BenchDesktopTest> {};

TEST_P(BenchInterfaceLanguage, MenusSpeakTheChosenLanguage) {
    ExpectMenusInTheLanguage("vex");
}

// Each case's name becomes part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, BenchInterfaceLanguage,
                         ::testing::ValuesIn(desktop::LANGUAGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The program itself, started as a user starts it, finds its English catalogue beside it.
TEST(RealBenchProgram, TitleSpeaksTheLanguageAsked) {
    // This test has no fixture to skip it when no X desktop is running, so it asks the session
    // itself.
    if (!desktop::Session().Running()) GTEST_SKIP() << "no X desktop";
    desktop::ExpectRealProgramTitle(desktop::Session(), QStringLiteral(VEX_EXECUTABLE),
                                    {"--lang", "en"}, QStringLiteral("Laser test bench - "),
                                    QStringLiteral("language-vex-real-english.png"));
    desktop::ExpectRealProgramTitle(desktop::Session(), QStringLiteral(VEX_EXECUTABLE),
                                    {"--lang", "fr"}, QStringLiteral("Banc de test laser - "),
                                    QStringLiteral("language-vex-real-french.png"));
}

}  // namespace
}  // namespace benchdesktop
