#include <QApplication>
#include <QMainWindow>

#include "bench/BatchVerbs.h"

namespace vex {

int RunGui(QApplication& app) {
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}

}  // namespace vex
