/*
 * Opens the bench's instrument and acquisition dialogs and the simulated bench panel. Each dialog
 * lives on the stack and runs modally, so it is gone by the time its function returns. The panel
 * is different: it is shown without blocking and handed to the caller.
 */
#include "bench/AcquisitionCommands.h"

#include <QGuiApplication>
#include <QScreen>

#include "bench/CAcqSeriesDlg.h"
#include "bench/CAcqTimeDlg.h"
#include "bench/CBenchSimPanel.h"
#include "bench/CEurosmartDlg.h"
#include "bench/CVexApp.h"
#include "shared/instruments/InstrumentSetup.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/CLabmasterDlg.h"

namespace vex {

void RunLabmasterDialog(CVexApp& app, QWidget* parent) {
    // Declared before the dialog, which works on these settings, so that they are destroyed after
    // it.
    lab::MeterSettingsOf<CVexApp> settings(app);
    lab::CLabmasterDlg dlg(settings, lab::LabmasterTextStyle::Bench, parent);
    dlg.DoModal();
}

void RunEurosmartDialog(CVexApp& app, QWidget* parent) {
    CEurosmartDlg dlg(app, parent);
    dlg.DoModal();
}

void RunSeriesAcquisition(CVexApp& app, QWidget* parent) {
    CAcqSeriesDlg dlg(app, parent);
    dlg.DoModal();
}

void RunTimedAcquisition(CVexApp& app, QWidget* parent) {
    CAcqTimeDlg dlg(app, parent);
    dlg.DoModal();
}

// Returns null unless --simulate was given and a simulated world exists. The caller owns the
// panel, and dropping the pointer closes it.
std::unique_ptr<QWidget> ShowSimulatedBenchPanel(const QStringList& options) {
    lab::SimWorld* world = lab::SimulatedWorld();
    if (!options.contains(QStringLiteral("--simulate")) || !world) return nullptr;
    auto panel = std::make_unique<CBenchSimPanel>(world->Environment());
    // Beside the main window's right edge rather than over the graphs.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Sizing comes first because the position uses the width: with a right edge at 1919 and a
        // panel 300 wide, x is 1919 - 300 - 40 = 1579.
        panel->adjustSize();
        panel->move(area.right() - panel->width() - 40, area.top() + 120);
    }
    panel->show();
    return panel;
}

}  // namespace vex
