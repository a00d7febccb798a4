#pragma once

// Owns the command actions of a main window ("cmd<number>") and routes them to the chain of
// CommandTarget objects (see CommandTarget.h).
//
//     lab::CommandRouter router(mainWindow, [this] { return CurrentTargets(); });
//     QAction* a = router.Action(32771);        // created on first use, objectName "cmd32771"
//     a->setText("Zoom &fenêtre");
//     router.WatchMenu(menu);                   // states refreshed each time it opens
//     router.UpdateAll();                       // the idle pass after input
//     router.Execute(32771);                    // what a click does
//
// Several menus and toolbars share one action per number, so a state set here shows
// everywhere. Context menus use their own actions routed to one target (ExecutePopup).

#include <QObject>
#include <functional>
#include <map>
#include <vector>

#include "shared/ui/framework/CommandTarget.h"

class QAction;
class QMenu;

namespace lab {

class CommandRouter : public QObject {
    Q_OBJECT
public:
    using TargetChain = std::function<std::vector<CommandTarget*>()>;

    // The actions become children of owner (so FindCommand(owner, id) finds them).
    CommandRouter(QObject* owner, TargetChain chain);

    QAction* Action(int id);

    // The state the chain gives for id (disabled when no target claims it).
    CommandState StateOf(int id) const;
    // Carries the command out when it is enabled; true when a target handled it.
    bool Execute(int id);

    // Refreshes every action from the chain.
    void UpdateAll();
    // Refreshes the actions of menu (recursively) each time it is about to show.
    void WatchMenu(QMenu* menu);

    // Chain-independent routing for a context menu: states from target, commands to target.
    static void UpdatePopup(QMenu* menu, CommandTarget& target);

private:
    static void Apply(QAction* action, const CommandState& state);

    QObject* m_owner;
    TargetChain m_chain;
    std::map<int, QAction*> m_actions;
};

}  // namespace lab
