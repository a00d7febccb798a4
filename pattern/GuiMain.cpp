/*
 * Shows an empty main window and returns the event loop's exit code.
 */
#include <QApplication>
#include <QMainWindow>

#include "pattern/BatchVerbs.h"

namespace goniax {

int RunGui(QApplication& app) {
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}

}  // namespace goniax
