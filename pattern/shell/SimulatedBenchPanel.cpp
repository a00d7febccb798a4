#include "pattern/shell/SimulatedBenchPanel.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/dialogs/ScreenPlacement.h"
#include "shared/ui/dialogs/SimFaultSwitches.h"
#include "shared/ui/dialogs/ToolWindowOwner.h"

namespace goniax {

std::unique_ptr<QWidget> ShowSimulatedBenchPanel(const QStringList& options, lab::SimWorld* world,
                                                 QWidget* owner) {
    if (!options.contains(QStringLiteral("--simulate")) || !world) return nullptr;
    using lab::SimFault;
    auto panel = std::make_unique<QWidget>(owner, Qt::Tool);
    panel->setWindowTitle(
        QCoreApplication::translate("goniax::SimulatedBenchPanel", "Banc simulé"));
    panel->setObjectName(QStringLiteral("patternSimPanel"));
    // A helper window: closing the main window must still end the program.
    panel->setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(panel.get());
    layout->addWidget(new lab::SimFaultSwitches(
        *world, {SimFault::StageEndUnreported, SimFault::CardNotConverting,
                 SimFault::MeterUnplugged, SimFault::MeterLate}));
    // Usable while the program's dialogs are open, as the bench's own knobs would be.
    if (owner) lab::ToolWindowOwner::Attach(panel.get(), owner->window());
    panel->adjustSize();
    lab::PlaceInScreenCorner(panel.get(), lab::ScreenCorner::TopRight,
                             owner ? owner->window() : nullptr);
    panel->show();
    return panel;
}

}  // namespace goniax
