/*
 * Opens the instrument dialogs of the bench and sets up the simulated bench panel. The four Run
 * functions build their dialog as a local object, so it is destroyed when the modal loop returns.
 * The panel instead stays open for as long as the caller holds the returned pointer, and the main
 * frame's entry reaches it only through a weak pointer.
 */
#include "bench/shell/AcquisitionCommands.h"

#include <QPointer>

#include "bench/dialogs/CAcqSeriesDlg.h"
#include "bench/dialogs/CAcqTimeDlg.h"
#include "bench/dialogs/CBenchSimPanel.h"
#include "bench/dialogs/CEurosmartDlg.h"
#include "bench/shell/BenchCommands.h"
#include "bench/shell/CVexApp.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/dialogs/CLabmasterDlg.h"
#include "shared/ui/shell/MdiMainWindow.h"

namespace vex {

void RunLabmasterDialog(CVexApp& app, QWidget* parent) {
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

std::unique_ptr<QWidget> ShowSimulatedBenchPanel(const QStringList& options, lab::SimWorld* world,
                                                 lab::MdiMainWindow* owner) {
    // Needs both the option and a world: with the option but a null world, the entry is hidden and
    // null is returned.
    const bool simulate = options.contains(QStringLiteral("--simulate")) && world;
    if (owner) owner->Router().Action(ID_SIM_PANEL)->setVisible(simulate);
    if (!simulate) return nullptr;
    auto panel = std::make_unique<CBenchSimPanel>(world->Environment(), owner);
    panel->AddFaultSwitches(*world);
    panel->PlaceBesideScreenEdge();
    panel->show();
    if (owner) {
        // The handlers can outlive the panel; on its deletion the QPointer becomes null, and the
        // enabling rule answers false.
        const QPointer<CBenchSimPanel> shown(panel.get());
        owner->SetCommandHandler(
            ID_SIM_PANEL,
            [shown] {
                if (shown) shown->ShowAgain();
            },
            [shown] { return !shown.isNull(); });
    }
    return panel;
}

}  // namespace vex
