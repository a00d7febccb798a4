#pragma once

// The desktop's usual keys that the framework's own table lacks, added to both programs'
// accelerators where they take nothing from it: Ctrl+Q quits, Ctrl+Shift+S saves under another
// name, F1 opens the program's manual page, Ctrl+Y and Ctrl+Shift+Z redo what was undone.
//
//     r.accelerators.insert(r.accelerators.end(), DesktopAccelerators().begin(), ...);
//     lab::InstallManualCommand(*frame, "vex", vex::HELP_TEXT);

#include <vector>

#include "shared/ui/shell/MdiMainWindow.h"

namespace lab {

// The framework's number for its help command.
inline constexpr int ID_HELP = 57670;

const std::vector<Accelerator>& DesktopAccelerators();

// Gives the main frame the command of F1: the manual page through the desktop's manual viewer
// (a man: link), or, where no program shows manual pages, a message with the command-line help
// and the command that shows the page in a terminal.
void InstallManualCommand(MdiMainWindow& frame, const char* program, const char* helpText);

}  // namespace lab
