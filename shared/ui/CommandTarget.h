#pragma once

// How a view, frame or application takes part in menu and toolbar commands.
//
// Implement the two methods for the command numbers you handle and nothing else:
//
//     class CVexView : public QWidget, public lab::CommandTarget {
//     public:
//         bool UpdateCommand(int id, lab::CommandState& state) override {
//             switch (id) {
//                 case 32771: state.checked = m_zoomArm == 0; return true;
//                 case 32791: state.enabled = m_pDoc->m_rowCount != 0; return true;
//                 case 32773: return true;                  // always enabled
//             }
//             return false;                                 // not mine
//         }
//         bool OnCommand(int id) override {
//             switch (id) {
//                 case 32771: m_zoomArm = 0; return true;
//                 ...
//             }
//             return false;
//         }
//     };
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

namespace lab {

struct CommandState {
    bool enabled = true;
    bool checked = false;
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    virtual bool UpdateCommand(int id, CommandState& state) = 0;
    virtual bool OnCommand(int id) = 0;
};

}  // namespace lab
