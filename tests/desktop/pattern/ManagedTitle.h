#pragma once

#include <QString>

class QWidget;

namespace desktop {

// The title the window manager was given for a top-level window ("" where it has none).
QString ManagedTitle(const QWidget* window);

}  // namespace desktop
