// A left press of the bench view in fit-selection mode on a document holding three full
// series: segment picking, the selection change and the repaint of the square around the click.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "bench/document/CGraphSet.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CChildFrame.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "bench/shell/CVexView.h"

namespace {

// Counts the paint passes the view receives, so the figure is known to include them.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

struct Bench {
    vex::CShellApp app;
    vex::CVexDoc* doc = nullptr;
    vex::CVexView* view = nullptr;

    Bench() {
        app.InitInstance(QString(), {QStringLiteral("/tmp/bench_view_profile.ini"), true});
        doc = app.m_docs[0];
        view = app.MainFrame()->FrameOf(doc)->View();
        // Three series of 50 points each, as the acquisition leaves them.
        for (int s = 0; s < 3; ++s)
            for (int r = 0; r < vex::TABLE_ROWS; ++r) {
                doc->Cell(r, 3 * s) = 2.0f * r + 5.0f * s;
                doc->Cell(r, 3 * s + 1) = 1.0f + 0.02f * r;
                doc->Cell(r, 3 * s + 2) = 0.01f * r * r * (1.0f + 0.2f * s);
            }
        QCoreApplication::processEvents();
        view->repaint();
        view->OnCommand(32791);
        QCoreApplication::processEvents();
    }

    // The middle of the curve's last segment: every earlier segment is sampled first.
    QPoint LastSegment() const {
        auto pixel = [&](int r) {
            const lab::PlotPoint d{doc->Cell(r, 0) * doc->m_unitX, doc->Cell(r, 2) * doc->m_unitY};
            const lab::PixelPoint p = view->LogicalToPixel(view->DataToLogical(d));
            return QPoint(p.x, p.y);
        };
        return (pixel(vex::TABLE_ROWS - 2) + pixel(vex::TABLE_ROWS - 1)) / 2;
    }
};

void BM_FitPressOnSegment(benchmark::State& state) {
    Bench b;
    const QPoint p = b.LastSegment();
    PaintCounter counter;
    b.view->installEventFilter(&counter);
    int changed = 0;
    for (auto _ : state) {
        b.view->OnLButtonDown(p);
        QCoreApplication::processEvents();  // the posted repaint of the 100-pixel square
        changed += b.doc->m_pGraphs->GetFlag(0, 0, vex::TABLE_ROWS - 1) ? 1 : 0;
    }
    b.view->removeEventFilter(&counter);
    benchmark::DoNotOptimize(changed);
    state.counters["paints/press"] =
        static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
    if (changed == 0) state.SkipWithError("the press did not reach the last segment");
}
BENCHMARK(BM_FitPressOnSegment)->Unit(benchmark::kMillisecond);

void BM_FullRepaint(benchmark::State& state) {
    Bench b;
    for (auto _ : state) b.view->repaint();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
