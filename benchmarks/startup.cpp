// Start-up of each program up to the first painted main window, on the offscreen platform:
// application object, main frame with menus, toolbar and status bar, one new document window,
// then events until that document's view has painted.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"

namespace {

// Notes the first paint of any widget below the watched window.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && widget->window() == watched &&
                qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
                painted = true;
        }
        return false;
    }
    QWidget* watched = nullptr;
    bool painted = false;
};

template <class App>
void Startup(benchmark::State& state) {
    QTemporaryDir dir;
    const QString profile = dir.path() + "/profile.ini";
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto app = std::make_unique<App>();
        watch.painted = false;
        watch.watched = nullptr;
        if (!app->InitInstance(QString(), {profile, true})) {
            state.SkipWithError("start-up failed");
            break;
        }
        watch.watched = app->MainFrame();
        while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    qApp->removeEventFilter(&watch);
}

void BM_VexStartup(benchmark::State& state) {
    Startup<vex::CShellApp>(state);
}
void BM_GoniaxStartup(benchmark::State& state) {
    Startup<goniax::CShellApp>(state);
}

BENCHMARK(BM_VexStartup)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_GoniaxStartup)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
