/*
 * Runs a table of cases through the choice of the interface language, made from the --lang value
 * and the locale variables. Each case fills a global map, and the lookup function handed to the
 * chooser reads that map in place of the process environment, so the machine's own settings do not
 * decide the result. The rows fix the precedence, such as LC_ALL over LC_MESSAGES over LANG, and
 * French for locales like C or German.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shared/ui/framework/InterfaceLanguage.h"

namespace {

// The environment a case runs in; a variable absent from it is not set.
std::map<std::string, std::string> g_environment;

// Gives null for an absent name, as getenv does. The pointer leads into the map's own string, so
// it holds only until the map is next assigned.
const char* Variable(const char* name) {
    const auto found = g_environment.find(name);
    return found == g_environment.end() ? nullptr : found->second.c_str();
}

struct LanguageCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::map<std::string, std::string> environment;
    std::string option;  // --lang value
    lab::Language expected;
};

class InterfaceLanguageChoice : public testing::TestWithParam<LanguageCase> {};

TEST_P(InterfaceLanguageChoice, FollowsTheOptionThenTheInterfaceLanguage) {
    // The whole map is replaced, so no variable is left over from the case before.
    g_environment = GetParam().environment;
    EXPECT_EQ(lab::ChooseLanguage(GetParam().option, &Variable), GetParam().expected);
}

using lab::Language;
const LanguageCase CASES[] = {
    {"NothingSet", {}, "", Language::French},
    {"EnglishLang", {{"LANG", "en_US.UTF-8"}}, "", Language::English},
    {"FrenchLang", {{"LANG", "fr_FR.UTF-8"}}, "", Language::French},
    {"CLocale", {{"LANG", "C"}, {"LC_ALL", "C"}}, "", Language::French},
    {"Posix", {{"LC_MESSAGES", "POSIX"}}, "", Language::French},
    {"GermanLang", {{"LANG", "de_DE.UTF-8"}}, "", Language::French},
    // LC_MESSAGES says which language messages are in, whatever LANG says of the rest.
    {"MessagesOverLang",
     {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}},
     "",
     Language::English},
    {"AllOverMessages",
     {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}},
     "",
     Language::French},
    // LANGUAGE is a list in order of preference; only its first entry counts.
    {"LanguageListFirst",
     {{"LANGUAGE", "en_GB:fr"}, {"LANG", "fr_FR.UTF-8"}},
     "",
     Language::English},
    {"LanguageListFrenchFirst",
     {{"LANGUAGE", "fr:en"}, {"LANG", "en_US.UTF-8"}},
     "",
     Language::French},
    {"EmptyLanguageIgnored", {{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, "", Language::English},
    {"EmptyAllIgnored", {{"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}}, "", Language::English},
    {"OptionEnglishOverFrench",
     {{"LANGUAGE", "fr"}, {"LANG", "fr_FR.UTF-8"}},
     "en",
     Language::English},
    {"OptionFrenchOverEnglish",
     {{"LANGUAGE", "en"}, {"LC_ALL", "en_US.UTF-8"}},
     "fr",
     Language::French},
};

INSTANTIATE_TEST_SUITE_P(Environment, InterfaceLanguageChoice, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
