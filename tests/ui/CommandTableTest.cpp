/*
 * Checks a table whose rows give a command number an action, an enabled rule and a checked rule,
 * the rules and the action being optional. Update turns a row into a state and Run calls its
 * action, and both return false for a number without a row. The target is passed in on each call,
 * so one shared table serves them all.
 */
#include "shared/ui/framework/CommandTable.h"

#include <gtest/gtest.h>

namespace {

struct Gauge {
    int rows = 0;
    bool armed = false;
    int runs = 0;
};

const lab::CommandTable<Gauge>& Table() {
    static const lab::CommandTable<Gauge> table = {
        {1, [](Gauge& g) { ++g.runs; }},
        {2, [](Gauge& g) { g.armed = true; }, nullptr, [](const Gauge& g) { return g.armed; }},
        {3, [](Gauge& g) { g.rows = 0; }, [](const Gauge& g) { return g.rows != 0; }},
        {4, nullptr, [](const Gauge& g) { return g.rows < 8; }},  // rule only
    };
    return table;
}

TEST(CommandTable, RowsGiveStateAndHandlerAndUnknownNumbersAreLeftToOthers) {
    Gauge g;
    const struct {
        int id;
        int rows;
        bool claimed;
        bool enabled;
        bool checked;
    } cases[] = {
        {1, 0, true, true, false},  {2, 0, true, true, false}, {3, 0, true, false, false},
        {3, 5, true, true, false},  {4, 7, true, true, false}, {4, 8, true, false, false},
        {9, 0, false, true, false},
    };
    for (const auto& c : cases) {
        g.rows = c.rows;
        lab::CommandState state;  // enabled, unchecked until a row says otherwise
        // Row 4 allows fewer than 8 rows, so 7 gives enabled and 8 disabled. Number 9 is not
        // claimed, and its state keeps the default.
        EXPECT_EQ(Table().Update(g, c.id, state), c.claimed) << c.id;
        EXPECT_EQ(state.enabled, c.enabled) << c.id << " with " << c.rows << " rows";
        EXPECT_EQ(state.checked, c.checked) << c.id;
    }
    // This sets armed, which the checked rule of row 2 reads in the next Update.
    EXPECT_TRUE(Table().Run(g, 2));
    lab::CommandState state;
    ASSERT_TRUE(Table().Update(g, 2, state));
    EXPECT_TRUE(state.checked) << "the check mark follows the target";
    EXPECT_TRUE(Table().Run(g, 1));
    EXPECT_EQ(g.runs, 1);
    EXPECT_FALSE(Table().Run(g, 4)) << "a rule-only row lets the next target carry it out";
    EXPECT_FALSE(Table().Run(g, 9));
    EXPECT_EQ(Table().Ids(), (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
