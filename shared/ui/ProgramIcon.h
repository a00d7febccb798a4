#pragma once

// The application icon of each program (the same drawing the desktop entry shows), used as
// the icon of every top-level window and in the About box.

#include <QIcon>

#include "shared/ui/CommandIcons.h"

namespace lab {

QIcon ProgramIcon(IconProgram program);

}  // namespace lab
