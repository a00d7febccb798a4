#pragma once

// The bench program's menus (128, 129, context menu 130), toolbar, command prompts,
// accelerators, file filter and About texts.

#include "shared/ui/shell/MdiMainWindow.h"

namespace vex {

// The frame and message-box title, translated where it is shown (lab::Title).
inline constexpr const char* APP_TITLE = QT_TRANSLATE_NOOP("lab::Title", "Banc de test laser");

// Menu 130: the view's context menu.
const lab::MenuResource& ContextMenu130();

// Everything the main frame is built from; profilePath "" keeps the recent files in the
// program's profile.
lab::ShellResources BenchResources(const QString& profilePath = QString());

}  // namespace vex
