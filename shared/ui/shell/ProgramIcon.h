#pragma once

// The application icon of each program (the same drawing the desktop entry shows), used as
// the icon of every top-level window and in the About box.

#include <QIcon>
#include <QString>

#include "shared/ui/framework/CommandIcons.h"

namespace lab {

// The sizes the window system is given for a window's icon, drawn from the program's SVG
// beforehand: drawing the SVG at each size when the main window is created delays its first
// paint by several milliseconds.
inline constexpr int PROGRAM_ICON_SIZES[] = {16, 32, 64, 128};

QIcon ProgramIcon(IconProgram program);

// The resource paths of the program's drawing and of its bitmap at `size` pixels.
QString ProgramIconDrawing(IconProgram program);
QString ProgramIconBitmap(IconProgram program, int size);

}  // namespace lab
