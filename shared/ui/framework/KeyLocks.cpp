#include "shared/ui/framework/KeyLocks.h"

#include <QGuiApplication>

// Xlib last: its macros clash with Qt names.
#include <X11/XKBlib.h>

namespace lab {

std::optional<KeyLocks> ReadKeyLocks() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return std::nullopt;
    unsigned int state = 0;
    if (XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &state) != Success) return std::nullopt;
    return KeyLocks{(state & 1u) != 0, (state & 2u) != 0};
}

}  // namespace lab
