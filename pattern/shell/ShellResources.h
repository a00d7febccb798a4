#pragma once

// The pattern program's menus (128, 129, context menu 130), toolbar 128, command prompts,
// accelerators 128, file filter and About texts.

#include "shared/ui/shell/MdiMainWindow.h"

namespace goniax {

inline constexpr const char* APP_TITLE = "Goniax V4.0";
// The message-box title, translated where it is shown (lab::Title).
inline constexpr const char* MESSAGE_TITLE =
    QT_TRANSLATE_NOOP("lab::Title", "Logiciel Goniax V4.0");

// Menu 130: the view's context menu.
const lab::MenuResource& ContextMenu130();

lab::ShellResources PatternResources(const QString& profilePath = QString());

}  // namespace goniax
