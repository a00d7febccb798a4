/*
 * Checks how a command line is sorted into batch work or a window start, and which verb then runs.
 * Two stub verbs stand in the table given to the dispatcher; each writes its own name and the
 * words it received to one shared list and returns its own status. Tests that look at that list
 * clear it first, since it outlives them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/launch/BatchDispatch.h"

namespace {

lab::CommandWords g_seen;

// The stubs return 3 and 4, which differ from the 0 of help and version, so a status alone tells
// what ran.
int RunFirst(const lab::CommandWords& args) {
    g_seen = {"first"};
    g_seen.insert(g_seen.end(), args.begin(), args.end());
    return 3;
}

int RunSecond(const lab::CommandWords& args) {
    g_seen = {"second"};
    g_seen.insert(g_seen.end(), args.begin(), args.end());
    return 4;
}

constexpr lab::BatchVerb VERBS[] = {{"--first", &RunFirst}, {"--second", &RunSecond}};
constexpr const char* HELP = "Usage: prog ...\n";

struct InvocationCase {
    std::vector<std::string> argv;
    bool batch;
};

class BatchInvocation : public testing::TestWithParam<InvocationCase> {};

TEST_P(BatchInvocation, RecognisesVerbsHelpAndVersionOnly) {
    std::vector<std::string> words = GetParam().argv;
    // The pointers lead into the strings of words, which must stay alive and unchanged until the
    // call returns.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    EXPECT_EQ(lab::IsBatchVerbInvocation(static_cast<int>(argv.size()), argv.data(), VERBS),
              GetParam().batch);
}

INSTANTIATE_TEST_SUITE_P(
    Words, BatchInvocation,
    testing::Values(InvocationCase{{"prog"}, false}, InvocationCase{{"prog", "mesure.ban"}, false},
                    InvocationCase{{"prog", "--simulate", "--bus", "sim"}, false},
                    InvocationCase{{"--first"}, false},  // the program's own name is not a verb
                    InvocationCase{{"prog", "--second", "a", "b"}, true},
                    InvocationCase{{"prog", "--simulate", "--first"}, true},
                    InvocationCase{{"prog", "--help"}, true},
                    InvocationCase{{"prog", "--version"}, true}));

TEST(BatchDispatch, RunsTheNamedVerbWithTheWordsAfterIt) {
    g_seen.clear();
    // The option before the verb is passed over and does not reach it: of the five words only
    // in.ban and out.txt arrive.
    const auto status = lab::RunBatchVerb({"prog", "--simulate", "--second", "in.ban", "out.txt"},
                                          VERBS, "prog", HELP);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 4);
    EXPECT_EQ(g_seen, (lab::CommandWords{"second", "in.ban", "out.txt"}));
}

TEST(BatchDispatch, FirstVerbNamedWins) {
    g_seen.clear();
    EXPECT_EQ(lab::RunBatchVerb({"prog", "--first", "--second"}, VERBS, "prog", HELP), 3);
    // Once --first is chosen, --second is just one of its arguments.
    EXPECT_EQ(g_seen, (lab::CommandWords{"first", "--second"}));
}

TEST(BatchDispatch, NoVerbLeavesTheWindowsToStart) {
    g_seen.clear();
    // An empty result, unlike a status of 0, says that no verb was found.
    EXPECT_FALSE(lab::RunBatchVerb({"prog", "mesure.ban", "--simulate"}, VERBS, "prog", HELP));
    EXPECT_TRUE(g_seen.empty());
}

TEST(BatchDispatch, HelpPrintsTheTextAndVersionTheProgramName) {
    g_seen.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(lab::RunBatchVerb({"prog", "--help", "--first"}, VERBS, "prog", HELP), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), HELP);

    testing::internal::CaptureStdout();
    // The name given differs from the first word, so the output shows which of the two is printed.
    EXPECT_EQ(lab::RunBatchVerb({"prog", "--version"}, VERBS, "goniax", HELP), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("goniax ") + LAB_VERSION + "\n");
    EXPECT_TRUE(g_seen.empty());  // the verb after --help did not run
}

}  // namespace
