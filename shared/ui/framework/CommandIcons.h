#pragma once

// Toolbar and menu icons of both programs, by command id. The framework's commands take the
// desktop theme's icon of their freedesktop name and fall back on a bundled drawing when the
// theme has none; the programs' own commands always take their bundled drawing, so the
// toolbar looks the same on every desktop. The two programs number their own commands
// independently (32796 is the A/D card in one and the spreadsheet export in the other), hence
// one table per program.
//
//     r.commandIcons = lab::CommandIcons(lab::IconProgram::Bench);

#include <QIcon>
#include <map>

namespace lab {

enum class IconProgram { Bench, Pattern };

// The icon name of a command: a freedesktop name ("document-open") for the framework's
// commands, a bundled name ("lab-regression") for the program's own; nullptr when none.
const char* CommandIconName(IconProgram program, int id);

// Whether the name is one the desktop theme may provide.
bool IsThemeIconName(const char* name);

// The icon of one command; a null icon when the command has none.
QIcon CommandIcon(IconProgram program, int id);

// Every command of the program that has an icon.
std::map<int, QIcon> CommandIcons(IconProgram program);

}  // namespace lab
