// The yardstick of the GUI start-up: a bare Qt 6 MDI program with a menu bar, a toolbar, a
// status bar and one document window of the programs' client size drawing a few lines, its
// main window filling the screen as theirs do. With
// LAB_FIRST_PAINT_T0 set (nanoseconds of CLOCK_REALTIME taken just before exec), it prints
// "first-paint-ms N" at the end of the document view's first paint and quits, at the same
// point as the programs (shared/ui/shell/FirstPaintClock).
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <cstdio>
#include <ctime>

namespace {

class View : public QWidget {
public:
    View() { setFixedSize(800, 577); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        for (int i = 0; i < 20; ++i) p.drawLine(0, i * 28, width(), height() - i * 28);
        p.drawText(20, 20, QStringLiteral("BANC DE TEST LASER"));
        if (!m_reported && qEnvironmentVariableIsSet("LAB_FIRST_PAINT_T0")) {
            m_reported = true;
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            const double t0 = qEnvironmentVariable("LAB_FIRST_PAINT_T0").toDouble();
            const double ns = static_cast<double>(now.tv_sec) * 1e9 + now.tv_nsec;
            std::printf("first-paint-ms %.2f\n", (ns - t0) / 1e6);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }

private:
    bool m_reported = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Bare MDI - 0"));
    auto* mdi = new QMdiArea;
    frame.setCentralWidget(mdi);
    const char* menus[] = {"&Fichier", "&Affichage", "Fe&nêtre", "&Zoom", "&Graphe", "&?"};
    for (const char* m : menus) {
        QMenu* menu = frame.menuBar()->addMenu(QString::fromUtf8(m));
        for (int i = 0; i < 5; ++i) menu->addAction(QStringLiteral("Commande %1").arg(i));
    }
    QToolBar* tools = frame.addToolBar(QStringLiteral("Outils"));
    for (int i = 0; i < 12; ++i) tools->addAction(QStringLiteral("B%1").arg(i));
    frame.statusBar()->showMessage(QStringLiteral("Prêt"));
    QMdiSubWindow* child = mdi->addSubWindow(new View);
    child->setWindowTitle(QStringLiteral("0"));
    child->show();
    // Filling the screen as the programs' windows do, also without a window manager: the
    // window's pixels are most of what both draw and hold in memory.
    if (QScreen* screen = frame.screen()) frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    return app.exec();
}
