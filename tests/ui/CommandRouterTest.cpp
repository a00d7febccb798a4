/*
 * Follows a command number from a menu or a direct call to the object that carries it out, and
 * checks that the object's answer comes back as enabled and checked marks. The fixture puts a
 * router over a chain of two table-driven targets with a null between them. Carried-out commands
 * are read from each target's done list. One menu is built over the router and another is bound to
 * a single target, and the last case stands apart, checking the names that tie numbers to objects.
 */
#include <gtest/gtest.h>
#include <QMenu>
#include <QMenuBar>

#include <map>

#include "shared/ui/framework/CommandRouter.h"
#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/MenuResource.h"

namespace {

// A target with a fixed table: id -> (claims update, enabled, checked, handles command).
struct Rule {
    bool enabled = true;
    bool checked = false;
    bool handles = true;
};

// Claiming and handling are separate answers: a row is enough for UpdateCommand to return true,
// while OnCommand also needs handles. For a number without a row the state is left as the caller
// filled it.
class TableTarget : public lab::CommandTarget {
public:
    explicit TableTarget(std::map<int, Rule> rules) : m_rules(std::move(rules)) {}
    bool UpdateCommand(int id, lab::CommandState& state) override {
        auto it = m_rules.find(id);
        if (it == m_rules.end()) return false;
        state.enabled = it->second.enabled;
        state.checked = it->second.checked;
        return true;
    }
    bool OnCommand(int id) override {
        auto it = m_rules.find(id);
        if (it == m_rules.end() || !it->second.handles) return false;
        // Only commands carried out are recorded, so a refused one leaves no trace and the tests
        // can tell which target took it.
        done.push_back(id);
        return true;
    }
    std::map<int, Rule> m_rules;
    std::vector<int> done;
};

class CommandRouterTest : public ::testing::Test {
protected:
    QObject owner;
    // 57600 is claimed here as disabled and not handled, so the view can forbid a command that the
    // frame would carry out. 32775 takes the defaults: enabled, unchecked, handled.
    TableTarget view{{{32771, {true, true}}, {57600, {false, false, false}}, {32775, {}}}};
    TableTarget frame{{{57600, {}}, {32771, {false, false}}, {32773, {}}}};
    // The order of this list is the order of asking, view first, and the null entry has to be
    // skipped. Members are destroyed in reverse, so the router goes before the targets and the
    // owner it refers to.
    lab::CommandRouter router{&owner, [this] {
                                  return std::vector<lab::CommandTarget*>{&view, nullptr, &frame};
                              }};
};

TEST_F(CommandRouterTest, FirstClaimingTargetDecidesTheState) {
    EXPECT_TRUE(router.StateOf(32771).enabled);  // the view's rule hides the frame's
    EXPECT_TRUE(router.StateOf(32771).checked);
    EXPECT_FALSE(router.StateOf(57600).enabled);  // the view's limit rule
    EXPECT_TRUE(router.StateOf(32773).enabled);   // only the frame knows it
    EXPECT_FALSE(router.StateOf(57643).enabled);  // nobody handles it
}

TEST_F(CommandRouterTest, ExecuteGoesDownTheChainUntilSomeoneHandlesIt) {
    // The view now claims 57600 as enabled, but its handles is still false, so OnCommand refuses
    // and the router has to go on to the frame.
    view.m_rules[57600].enabled = true;
    EXPECT_TRUE(router.Execute(57600));
    EXPECT_TRUE(view.done.empty());
    EXPECT_EQ(frame.done, std::vector<int>{57600});
    EXPECT_TRUE(router.Execute(32771));
    EXPECT_EQ(view.done, std::vector<int>{32771});
}

TEST_F(CommandRouterTest, DisabledOrUnclaimedCommandsAreNotCarriedOut) {
    // The view's disabled answer blocks this even though the frame has an enabled, handling row
    // for 57600. 57643 has no row in either table.
    EXPECT_FALSE(router.Execute(57600));
    EXPECT_FALSE(router.Execute(57643));
    EXPECT_TRUE(frame.done.empty());
}

TEST_F(CommandRouterTest, ActionsAreNamedByNumberAndFollowTheIdlePass) {
    QAction* zoom = router.Action(32771);
    QAction* newDoc = router.Action(57600);
    EXPECT_EQ(lab::FindCommand(&owner, 32771), zoom);
    // Asking twice for a number gives the same action, not a second one.
    EXPECT_EQ(router.Action(32771), zoom);
    router.UpdateAll();
    EXPECT_TRUE(zoom->isChecked());
    EXPECT_FALSE(newDoc->isEnabled());
    view.m_rules[32771].checked = false;
    view.m_rules[57600].enabled = true;
    router.UpdateAll();
    EXPECT_FALSE(zoom->isChecked());
    EXPECT_TRUE(newDoc->isEnabled());
    // Qt ignores trigger() on a disabled action, so the pass above is needed first. The view
    // claims the command without handling it, and the frame records it.
    newDoc->trigger();
    EXPECT_EQ(frame.done, std::vector<int>{57600});
}

TEST_F(CommandRouterTest, MenuBarUsesTheSharedActionsAndRefreshesOnOpening) {
    const lab::MenuResource menu = {
        {"&Zoom", {{"Zoom &fenêtre", 32771}, lab::Separator(), {"Zoom &tout", 32773}}},
        {"&Edition", {{"Annuler", 57643}}},
    };
    QMenuBar bar;
    lab::BuildMenuBar(&bar, menu, router);
    ASSERT_EQ(bar.actions().size(), 2);
    QMenu* zoom = bar.actions()[0]->menu();
    ASSERT_EQ(zoom->actions().size(), 3);
    EXPECT_EQ(zoom->title(), "&Zoom");
    EXPECT_EQ(zoom->actions()[0], router.Action(32771));
    EXPECT_EQ(zoom->actions()[0]->text(), "Zoom &fenêtre");
    EXPECT_TRUE(zoom->actions()[1]->isSeparator());
    QAction* undo = bar.actions()[1]->menu()->actions()[0];
    // Enabled by hand to put the action out of step; emitting aboutToShow stands in for opening
    // the menu. No target claims 57643, so the refresh must switch it off again.
    undo->setEnabled(true);
    emit bar.actions()[1]->menu()->aboutToShow();
    EXPECT_FALSE(undo->isEnabled());
}

TEST_F(CommandRouterTest, ContextMenuTalksOnlyToItsTarget) {
    const lab::MenuResource popup = {{"_", {{"Initialiser coordonnées", 32775}, {"x", 32773}}}};
    QWidget parent;
    QMenu* menu = lab::BuildContextMenu(popup, view, &parent);
    ASSERT_EQ(menu->actions().size(), 2);
    QAction* init = lab::FindCommand(menu, 32775);
    ASSERT_NE(init, nullptr);
    EXPECT_TRUE(init->isEnabled());
    EXPECT_FALSE(lab::FindCommand(menu, 32773)->isEnabled());  // the view does not claim it
    init->trigger();
    EXPECT_EQ(view.done, std::vector<int>{32775});
    EXPECT_TRUE(frame.done.empty());
}

TEST(ControlIds, NamesAndFindersWorkBothWays) {
    QWidget root;
    auto* child = lab::WithId(new QWidget(&root), 1003);
    EXPECT_EQ(child->objectName(), "id1003");
    EXPECT_EQ(lab::FindControl(&root, 1003), child);
    EXPECT_EQ(lab::FindControl<QMenu>(&root, 1003), nullptr);
    EXPECT_EQ(lab::FindControl(&root, 1004), nullptr);
    EXPECT_EQ(lab::ControlIdOf(child), 1003);
    QObject other;
    other.setObjectName("cmd32771");
    EXPECT_EQ(lab::CommandIdOf(&other), 32771);
    // The prefix counts: a cmd name is no control number. -1 means no number, also for "idx",
    // where no digits follow the prefix.
    EXPECT_EQ(lab::ControlIdOf(&other), -1);
    other.setObjectName("idx");
    EXPECT_EQ(lab::ControlIdOf(&other), -1);
}

}  // namespace
