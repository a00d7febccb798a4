/*
 * Shows a small tool window whose switches put faults into the simulated bench, and ties it to a
 * main window menu entry. The entry's visibility is settled before anything else, so it is also
 * hidden when no panel is made. The panel is then built, placed and shown, and finally the menu
 * command is bound to it through a guarded pointer.
 */
#include "pattern/shell/SimulatedBenchPanel.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include "pattern/shell/PatternCommands.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/dialogs/ScreenPlacement.h"
#include "shared/ui/dialogs/SimFaultSwitches.h"
#include "shared/ui/dialogs/ToolWindowOwner.h"
#include "shared/ui/framework/CommandRouter.h"
#include "shared/ui/shell/MdiMainWindow.h"

namespace goniax {

std::unique_ptr<QWidget> ShowSimulatedBenchPanel(const QStringList& options, lab::SimWorld* world,
                                                 QWidget* owner) {
    const bool simulate = options.contains(QStringLiteral("--simulate")) && world;
    // Null for no owner or for one that is not the main window; the menu steps are then skipped.
    auto* frame = qobject_cast<lab::MdiMainWindow*>(owner);
    if (frame) frame->Router().Action(ID_SIM_PANEL)->setVisible(simulate);
    if (!simulate) return nullptr;
    using lab::SimFault;
    // The panel has a Qt parent as well as the returned unique_ptr. The caller must release it
    // before owner is destroyed, since a parent deletes its children.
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
    // Sized before being placed, because a position against the right edge depends on the width.
    panel->adjustSize();
    lab::PlaceInScreenCorner(panel.get(), lab::ScreenCorner::TopRight,
                             owner ? owner->window() : nullptr);
    panel->show();
    // The QPointer turns null when the panel is deleted, which makes the handler do nothing and
    // its enabling rule false, although the command outlives the panel.
    if (frame) {
        // "Affichage > Banc simulé" brings the panel back once it was closed.
        const QPointer<QWidget> shown(panel.get());
        frame->SetCommandHandler(
            ID_SIM_PANEL,
            [shown, frame] {
                if (!shown) return;
                // A panel left wholly outside the screen's usable area goes back to the corner, or
                // showing it would have no visible effect.
                if (!shown->screen()->availableGeometry().intersects(shown->frameGeometry()))
                    lab::PlaceInScreenCorner(shown, lab::ScreenCorner::TopRight, frame);
                shown->showNormal();
                shown->raise();
                shown->activateWindow();
            },
            [shown] { return !shown.isNull(); });
    }
    return panel;
}

}  // namespace goniax
