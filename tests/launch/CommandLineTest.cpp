/*
 * Checks how command words are sorted into files, options, a window language and a refused word,
 * and how batch verbs are recognised and run. Tables of cases feed the parser and the function
 * that strips the language option; single tests cover the refusal messages, the verb lookup and
 * the version line. One rule runs through them all: after a bare "--", words are file names,
 * whatever they look like.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shared/launch/BatchDispatch.h"
#include "shared/launch/CommandLine.h"

namespace {

// One command line and what the parser must make of it. The first word of args is the program's
// name and appears in no result. The language comes last with a default, so cases without one can
// leave it out.
struct LineCase {
    lab::CommandWords args;
    std::string file;
    lab::CommandWords options;
    std::string refused;
    lab::CommandWords files;  // every file named
    std::string language = {};
};

class CommandLineWords : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineWords, KeepsTheKnownOptionsAndRefusesTheRest) {
    const LineCase& c = GetParam();
    const lab::CommandLine line = lab::ParseCommandLine(c.args);
    EXPECT_EQ(line.file, c.file);
    // The options list keeps refused words too, so a caller must look at the refused field before
    // acting on the options.
    EXPECT_EQ(line.options, c.options);
    EXPECT_EQ(line.refused, c.refused);
    EXPECT_EQ(line.files, c.files);
    EXPECT_EQ(line.language, c.language);
}

// In the second case "sim" is taken as the value of --bus, so the first file is mesure.ban. With
// several unknown options only the first is reported, though both stay in the options. A bad value
// is reported as typed: "--bus foo" with a space, "--bus=usb" with its equals sign. The language
// differs from the bus: it never enters the options, even when refused, and its value is
// case-sensitive, so EN fails.
INSTANTIATE_TEST_SUITE_P(
    Words, CommandLineWords,
    testing::Values(
        LineCase{{"vex"}, "", {}, "", {}},
        LineCase{{"vex", "--bus", "sim", "mesure.ban", "--simulate", "x.ban"},
                 "mesure.ban",
                 {"--bus", "sim", "--simulate"},
                 "",
                 {"mesure.ban", "x.ban"}},
        LineCase{{"vex", "--bus=direct", "a.ban"}, "a.ban", {"--bus=direct"}, "", {"a.ban"}},
        // A dash word is never a file: -h is an option nobody knows, not a document.
        LineCase{{"vex", "-h"}, "", {"-h"}, "-h", {}},
        LineCase{{"vex", "--simulate", "--bogus", "--autre"},
                 "",
                 {"--simulate", "--bogus", "--autre"},
                 "--bogus",
                 {}},
        LineCase{{"vex", "--bus", "foo"}, "", {"--bus", "foo"}, "--bus foo", {}},
        LineCase{{"vex", "--bus=usb"}, "", {"--bus=usb"}, "--bus=usb", {}},
        LineCase{{"vex", "--bus"}, "", {"--bus"}, "--bus", {}},
        // After "--" every word is a file name, dashes and all.
        LineCase{{"vex", "--simulate", "--", "-h"}, "-h", {"--simulate"}, "", {"-h"}},
        LineCase{
            {"vex", "--", "--bogus", "--simulate"}, "--bogus", {}, "", {"--bogus", "--simulate"}},
        LineCase{{"vex", "-"}, "-", {}, "", {"-"}},
        // Several documents, before and after options and the end of options.
        LineCase{{"goniax", "a.dia", "--simulate", "b.dia", "--", "--c.dia"},
                 "a.dia",
                 {"--simulate"},
                 "",
                 {"a.dia", "b.dia", "--c.dia"}},
        LineCase{{"goniax", "a.dia", "--bogus", "b.dia"},
                 "a.dia",
                 {"--bogus"},
                 "--bogus",
                 {"a.dia", "b.dia"}},
        // The language of the windows, in either spelling; anything but fr or en is refused.
        LineCase{{"vex", "--lang", "en", "a.ban"}, "a.ban", {}, "", {"a.ban"}, "en"},
        LineCase{{"goniax", "--simulate", "--lang=fr"}, "", {"--simulate"}, "", {}, "fr"},
        LineCase{{"vex", "--lang", "de"}, "", {}, "--lang de", {}},
        LineCase{{"vex", "--lang=EN"}, "", {}, "--lang=EN", {}},
        LineCase{{"vex", "--lang"}, "", {}, "--lang", {}},
        LineCase{{"vex", "--", "--lang", "en"}, "--lang", {}, "", {"--lang", "en"}}));

// The text is built from the refused word just as the parser reports it. Options that take a
// value, --bus and --lang, also get the accepted values in brackets; an unknown option has none to
// list.
TEST(CommandLine, RefusalNamesTheWordAndWhereTheOptionsAreListed) {
    EXPECT_EQ(lab::RefusalText("-h", "vex"),
              "Option inconnue : -h\nVoir vex --help pour la liste des options.\n");
    EXPECT_EQ(lab::RefusalText("--bus foo", "goniax"),
              "Option inconnue : --bus foo (attendu : --bus sim, direct ou device)\n"
              "Voir goniax --help pour la liste des options.\n");
    EXPECT_EQ(lab::RefusalText("--lang de", "vex"),
              "Option inconnue : --lang de (attendu : --lang fr ou en)\n"
              "Voir vex --help pour la liste des options.\n");
}

struct VerbWordsCase {
    lab::CommandWords args;
    // Empty when the language was refused, in which case the words must not be passed on to a
    // verb.
    std::optional<lab::CommandWords> kept;
    std::string refused;
};

class VerbWords : public testing::TestWithParam<VerbWordsCase> {};

// The verbs write the same files in every language: --lang is checked, then left out of what
// they read.
TEST_P(VerbWords, LeaveOutTheLanguage) {
    const VerbWordsCase& c = GetParam();
    std::string refused;
    EXPECT_EQ(lab::WithoutLanguage(c.args, &refused), c.kept);
    EXPECT_EQ(refused, c.refused);
}

// The language option may stand before or after the verb and in either spelling. After "--" the
// same words are file names and must be kept, along with the "--" itself.
INSTANTIATE_TEST_SUITE_P(
    Words, VerbWords,
    testing::Values(
        VerbWordsCase{{"vex", "--lang", "en", "--export-txt", "a.ban", "a.txt"},
                      lab::CommandWords{"vex", "--export-txt", "a.ban", "a.txt"},
                      ""},
        VerbWordsCase{{"goniax", "--render", "a.dia", "a.png", "--lang=fr"},
                      lab::CommandWords{"goniax", "--render", "a.dia", "a.png"},
                      ""},
        VerbWordsCase{{"vex", "--export-txt", "--", "--lang", "en"},
                      lab::CommandWords{"vex", "--export-txt", "--", "--lang", "en"},
                      ""},
        VerbWordsCase{{"vex", "--lang", "it", "--export-txt", "a", "b"}, std::nullopt, "--lang it"},
        VerbWordsCase{{"vex", "--render", "a", "b", "--lang"}, std::nullopt, "--lang"}));

// Returns 5, a value unlike the 0 of a normal success, so a test can tell that the verb really ran
// and its result came through.
int RunVerb(const lab::CommandWords&) {
    return 5;
}
constexpr lab::BatchVerb VERBS[] = {{"--export-txt", &RunVerb}};

TEST(CommandLine, WordsAfterTheEndOfOptionsAreNeverVerbs) {
    // The argument array needs writable character pointers, which string literals do not give.
    // These strings own the characters and must outlive argv.
    std::string words[] = {"vex", "--", "--help", "--export-txt"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data()};
    EXPECT_FALSE(lab::IsBatchVerbInvocation(4, argv, VERBS));
    EXPECT_EQ(lab::NamedBatchVerb(4, argv, VERBS), nullptr);
    // The same verb is tried on both sides of the rule: behind "--" nothing runs and the result
    // tests false, while in front the verb's own 5 comes back.
    EXPECT_FALSE(lab::RunBatchVerb({"vex", "--", "--export-txt", "a", "b"}, VERBS, "vex", ""));
    EXPECT_EQ(lab::RunBatchVerb({"vex", "--export-txt", "a", "b"}, VERBS, "vex", ""), 5);
}

TEST(CommandLine, VersionCarriesTheNoteWhenGiven) {
    // Capture has to start before the call, because the version goes straight to standard output.
    // The verb table does not list --version: RunBatchVerb answers it itself, returns 0 and puts
    // the note in brackets after the version.
    testing::internal::CaptureStdout();
    EXPECT_EQ(
        lab::RunBatchVerb({"goniax", "--version"}, VERBS, "goniax", "", "format de document V4.0"),
        0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("goniax ") + LAB_VERSION + " (format de document V4.0)\n");
}

}  // namespace
