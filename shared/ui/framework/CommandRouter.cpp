/*
 * Keeps one QAction per command number and asks the target chain both for its state and for who
 * carries it out. A triggered action runs Execute(), which offers the command to each target in
 * turn and, once one has handled it, refreshes all the actions.
 */
#include "shared/ui/framework/CommandRouter.h"

#include <QAction>
#include <QMenu>

#include "shared/ui/framework/ControlIds.h"

namespace lab {

CommandRouter::CommandRouter(QObject* owner, TargetChain chain)
    : QObject(owner), m_owner(owner), m_chain(std::move(chain)) {}

QAction* CommandRouter::Action(int id) {
    // A reference into the map: the first request inserts a null entry, and the assignment below
    // fills it.
    QAction*& action = m_actions[id];
    if (!action) {
        action = new QAction(m_owner);
        action->setObjectName(CommandName(id));
        connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    }
    return action;
}

CommandState CommandRouter::StateOf(int id) const {
    for (CommandTarget* target : m_chain()) {
        if (!target) continue;
        CommandState state;
        if (target->UpdateCommand(id, state)) return state;
    }
    CommandState unclaimed;
    unclaimed.enabled = false;
    return unclaimed;
}

bool CommandRouter::Execute(int id) {
    // The action may have been enabled at an earlier refresh, so the rule is asked again now.
    if (!StateOf(id).enabled) return false;
    // A handler may close windows, so the chain is taken once, before the first call.
    for (CommandTarget* target : m_chain())
        if (target && target->OnCommand(id)) {
            UpdateAll();
            return true;
        }
    return false;
}

void CommandRouter::Apply(QAction* action, const CommandState& state) {
    action->setEnabled(state.enabled);
    if (!state.text.empty()) action->setText(QString::fromStdString(state.text));
    // An action once shown checked stays checkable, so a later unchecked state can clear its mark;
    // one never checked stays a plain entry.
    if (action->isCheckable() || state.checked) {
        action->setCheckable(true);
        action->setChecked(state.checked);
    }
}

void CommandRouter::UpdateAll() {
    for (const auto& [id, action] : m_actions) Apply(action, StateOf(id));
}

void CommandRouter::WatchMenu(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, &CommandRouter::UpdateAll);
    // Only submenus already in the menu at this call are watched.
    for (QAction* item : menu->actions())
        if (item->menu()) WatchMenu(item->menu());
}

void CommandRouter::UpdatePopup(QMenu* menu, CommandTarget& target) {
    for (QAction* action : menu->actions()) {
        const int id = CommandIdOf(action);
        if (id < 0) continue;
        CommandState state;
        if (!target.UpdateCommand(id, state)) state.enabled = false;
        Apply(action, state);
    }
}

}  // namespace lab
