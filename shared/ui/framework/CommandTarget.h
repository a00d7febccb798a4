#pragma once

// How a view, frame or application takes part in menu and toolbar commands.
//
// Implement the two methods for the command numbers you handle and nothing else, usually by
// reading the program's command table (CommandTable.h):
//
//     bool CVexView::UpdateCommand(int id, lab::CommandState& state) {
//         return BenchCommands().Update(*this, id, state);    // false: not mine
//     }
//     bool CVexView::OnCommand(int id) { return BenchCommands().Run(*this, id); }
//
// The main window's CommandRouter asks, in order, the active child window's view, that child
// frame, the main frame and the application. For the enabled/checked state the first target
// whose UpdateCommand returns true decides; a command that no target claims is disabled. A
// triggered command goes to OnCommand of each target in the same order until one returns true.
// So a view may give the rule of a command (return true from UpdateCommand) and still let the
// frame carry it out (return false from OnCommand), as the New/Open limit does.
//
// The states are refreshed when a menu opens and in the idle pass after each input, so an
// UpdateCommand must be cheap and must not change anything.

#include <string>

namespace lab {

struct CommandState {
    bool enabled = true;
    bool checked = false;
    std::string text;  // UTF-8; when not empty, the entry's text from now on ("&Annuler …")
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual bool UpdateCommand(int id, CommandState& state) = 0;
    virtual bool OnCommand(int id) = 0;
};

}  // namespace lab
