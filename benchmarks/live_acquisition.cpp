// What drawing each point as it is measured costs: the redraw of one stored point (bench series
// view, pattern view in cartesian and polar form), drawn alone over the kept drawing as the
// acquisitions announce it (whole:0) or by a complete repaint of the view (whole:1), and whole
// simulated scans with and without the live redraw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <cmath>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CChildFrame.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "bench/shell/CVexView.h"
#include "bench/shell/DocumentViews.h"
#include "pattern/dialogs/CScanDlg.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "pattern/shell/CVexView.h"
#include "pattern/shell/InstrumentCommands.h"
#include "pattern/shell/MdiWindows.h"
#include "shared/core/Clock.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/framework/ScriptedPrompt.h"

namespace {

// Counts the paint passes a view receives, so each figure is known to include one.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void ReportPaints(benchmark::State& state, const PaintCounter& counter) {
    const double perPoint =
        static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
    state.counters["paints/point"] = perPoint;
    if (perPoint < 1.0) state.SkipWithError("a stored point was not drawn");
}

// A series being measured: each iteration stores the next point of series 1 (50 rows, two
// other full series beside it) and lets the views draw it, as the dialog does.
void BM_SeriesPointRedraw(benchmark::State& state) {
    const bool whole = state.range(0) != 0;
    vex::CShellApp app;
    app.InitInstance(QString(), {QStringLiteral("/tmp/live_acquisition_profile.ini"), true});
    vex::CVexDoc& doc = *app.m_docs[0];
    vex::CVexView& view = *app.MainFrame()->FrameOf(&doc)->View();
    for (int s = 1; s < 3; ++s)
        for (int r = 0; r < vex::TABLE_ROWS; ++r) {
            doc.Cell(r, 3 * s) = 2.0f * r + 5.0f * s;
            doc.Cell(r, 3 * s + 1) = 1.0f + 0.02f * r;
            doc.Cell(r, 3 * s + 2) = 0.01f * r * r;
        }
    QCoreApplication::processEvents();
    PaintCounter counter;
    view.installEventFilter(&counter);
    int row = 0;
    for (auto _ : state) {
        doc.Cell(row, 0) = 2.0f * row;
        doc.Cell(row, 1) = 1.0f + 0.02f * row;
        doc.Cell(row, 2) = 0.01f * row * row;
        if (whole)
            view.update();
        else
            vex::RedrawDocumentGraphs(doc, row);
        QCoreApplication::processEvents();
        row = (row + 1) % vex::TABLE_ROWS;
    }
    view.removeEventFilter(&counter);
    ReportPaints(state, counter);
}
BENCHMARK(BM_SeriesPointRedraw)->ArgName("whole")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

struct PatternBench {
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    goniax::CShellApp app;
    goniax::CVexDoc* doc = nullptr;
    goniax::CVexView* view = nullptr;

    PatternBench() {
        goniax::CShellApp::Options options;
        options.profilePath = QStringLiteral("/tmp/live_acquisition_pattern.ini");
        app.InitInstance(QString(), options);
        view = goniax::ActiveView(app.MainFrame());
        doc = view->GetDocument();
        QCoreApplication::processEvents();
    }
};

// The simulated cards of the pattern bench, as "--simulate" sets them up.
void SetupSimulatedPatternCards(lab::InstrumentSet& instruments) {
    lab::InstrumentChoice choice;
    choice.simulate = true;
    lab::InstrumentSettings settings;
    settings.registryPath = "/tmp/live_acquisition_driverx.reg";
    instruments.Start(choice, settings, lab::SimEnvironment::Bench::Pattern);
}

// A scan of +-halfAngle degrees in `points` points, the view drawn after each point when
// `live`, as the scan command sets the dialog up.
void PrepareScan(goniax::CScanDlg& dlg, PatternBench& b, bool live, float halfAngle, int points) {
    dlg.onScanEnded = goniax::ScanEndedAction(*b.app.MainFrame(), *b.doc);
    if (live) dlg.onPointStored = goniax::ScanPointAction(*b.app.MainFrame(), *b.doc);
    dlg.OnInitDialog();
    dlg.m_halfAngle = halfAngle;
    dlg.m_pointCount = points;
}

void ReportPointsPerScan(benchmark::State& state, int points) {
    state.counters["points/scan"] =
        static_cast<double>(points) / static_cast<double>(state.iterations());
}

// A 200-point scan being measured into curve 1 beside three full curves: each iteration stores
// the next angle and runs what the scan dialog runs after a point.
void BM_ScanPointRedraw(benchmark::State& state) {
    const bool polar = state.range(0) != 0;
    const bool whole = state.range(1) != 0;
    PatternBench b;
    goniax::CVexDoc& doc = *b.doc;
    constexpr int pointCount = 200;
    for (int r = 0; r < pointCount; ++r)
        for (int k = 1; k < 4; ++k) {
            const float a = -90.0f + 180.0f * r / (pointCount - 1);
            doc.Cell(r, 2 * k) = a + 90.0f * k;
            doc.Cell(r, 2 * k + 1) = 2.0f * std::pow(std::cos(a * 3.14159f / 180), 2.0f + k);
        }
    doc.m_acquiredMask = 15;
    doc.m_shownMask = polar ? -15 : 15;
    doc.m_rowCount = pointCount;
    const auto action = goniax::ScanPointAction(*b.app.MainFrame(), doc);
    PaintCounter counter;
    b.view->installEventFilter(&counter);
    int row = 0;
    for (auto _ : state) {
        const float a = -90.0f + 180.0f * row / (pointCount - 1);
        doc.Cell(row, 0) = a;
        doc.Cell(row, 1) = 2.0f * std::pow(std::cos(a * 3.14159f / 180), 20.0f);
        if (whole)
            b.view->update();
        else
            action(row);
        QCoreApplication::processEvents();
        row = (row + 1) % pointCount;
    }
    b.view->removeEventFilter(&counter);
    ReportPaints(state, counter);
}
BENCHMARK(BM_ScanPointRedraw)
    ->ArgNames({"polar", "whole"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A whole 61-point scan without the stage (one substitute point per 40 ms step) on the real
// clock and event loop, the view drawn after each point (live:1) or only at the end (live:0).
void BM_SimulatedScanRealClock(benchmark::State& state) {
    const bool live = state.range(0) != 0;
    PatternBench b;
    SetupSimulatedPatternCards(b.app.m_instruments);
    b.app.m_instruments.Simulated()->Stage().answering = false;
    int points = 0;
    for (auto _ : state) {
        goniax::CScanDlg dlg(b.app, *b.doc, b.app.MainFrame());
        PrepareScan(dlg, b, live, 30.0f, 61);
        dlg.UpdateData(false);
        dlg.OnStart();
        while (dlg.m_running) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        points += dlg.m_pointIndex;
        dlg.OnCancel();
    }
    ReportPointsPerScan(state, points);
}
BENCHMARK(BM_SimulatedScanRealClock)
    ->ArgName("live")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A 5-point scan of +-10 degrees with the simulated stage (1800 degrees per minute) and the
// photodiode, on the real clock and event loop, as "--simulate" runs it: the redraw of each
// point overlaps the stage's move to the next angle.
void BM_SimulatedStageScanRealClock(benchmark::State& state) {
    const bool live = state.range(0) != 0;
    PatternBench b;
    SetupSimulatedPatternCards(b.app.m_instruments);
    b.app.m_axisSpeed = 1800.0f;
    int points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.app.m_instruments.Simulated()->Stage().PlaceStage(1, 0.0);
        goniax::CScanDlg dlg(b.app, *b.doc, b.app.MainFrame());
        PrepareScan(dlg, b, live, 10.0f, 5);
        dlg.m_detector = 0;
        dlg.UpdateData(false);
        state.ResumeTiming();
        dlg.OnStart();
        while (dlg.m_running) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        points += dlg.m_pointIndex;
        dlg.OnCancel();
    }
    ReportPointsPerScan(state, points);
}
BENCHMARK(BM_SimulatedStageScanRealClock)
    ->ArgName("live")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The same with the simulated stage on a manual clock, every timer tick delivered at once:
// what the scan itself costs, stage moves and A/D readings included, with or without the live
// redraw.
void BM_SimulatedScanManualClock(benchmark::State& state) {
    const bool live = state.range(0) != 0;
    PatternBench b;
    SetupSimulatedPatternCards(b.app.m_instruments);
    lab::ManualClock clock;
    lab::ScopedClock scoped(clock);
    int points = 0;
    for (auto _ : state) {
        goniax::CScanDlg dlg(b.app, *b.doc, b.app.MainFrame());
        PrepareScan(dlg, b, live, 30.0f, 61);
        dlg.UpdateData(false);
        dlg.OnStart();
        for (int ticks = 0; dlg.m_running && ticks < 100000; ++ticks) {
            clock.Advance(goniax::CScanDlg::STEP_PERIOD_MS);
            dlg.OnTimer(goniax::CScanDlg::TIMER_STEP);
            // The paint passes the real event loop would run between ticks.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        points += dlg.m_pointIndex;
        dlg.OnCancel();
    }
    ReportPointsPerScan(state, points);
}
BENCHMARK(BM_SimulatedScanManualClock)
    ->ArgName("live")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
