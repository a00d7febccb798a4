#pragma once

// The drawing module of a program, loaded by its launcher (ProgramLauncher.h) for the verbs
// that paint into files. It links Qt GUI only (no widgets, no printing support), so it loads
// little more than painting and fonts need.

#include <span>

#include "shared/launch/BatchDispatch.h"

namespace lab {

// Runs the verb named on the command line with a QGuiApplication on the offscreen platform,
// in the C locale's decimal point.
int RunDrawingVerb(int argc, char** argv, std::span<const BatchVerb> verbs);

}  // namespace lab
