/*
 * Reads a window's title back from the X server over a separate connection, so the answer does not
 * come from Qt's own record.
 */
#include "tests/desktop/pattern/ManagedTitle.h"

#include <QWidget>

// Xlib's macros (Success, None, ...) stay in this file.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace desktop {

QString ManagedTitle(const QWidget* window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    QString title;
    XTextProperty property{};
    if (XGetWMName(display, static_cast<Window>(window->winId()), &property) && property.value) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(property.value),
                                  static_cast<int>(property.nitems));
        // Xlib allocated this text; it is released once the QString has its copy.
        XFree(property.value);
    }
    XCloseDisplay(display);
    return title;
}

}  // namespace desktop
