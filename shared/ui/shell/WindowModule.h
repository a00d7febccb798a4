#pragma once

// The window module of a program, loaded by its launcher (ProgramLauncher.h) when no batch
// verb is named: it holds everything that needs Qt Widgets.

class QApplication;

namespace lab {

// Creates the QApplication, keeps the C locale's decimal point and runs `gui`.
int RunWindows(int argc, char** argv, int (*gui)(QApplication&));

}  // namespace lab
