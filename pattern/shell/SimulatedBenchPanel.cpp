#include "pattern/shell/SimulatedBenchPanel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/dialogs/SimFaultSwitches.h"

namespace goniax {

std::unique_ptr<QWidget> ShowSimulatedBenchPanel(const QStringList& options, lab::SimWorld* world,
                                                 QWidget* owner) {
    if (!options.contains(QStringLiteral("--simulate")) || !world) return nullptr;
    using lab::SimFault;
    auto panel = std::make_unique<QWidget>(owner, Qt::Tool);
    panel->setWindowTitle(QString::fromUtf8("Banc simulé"));
    panel->setObjectName(QStringLiteral("patternSimPanel"));
    // A helper window: closing the main window must still end the program.
    panel->setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(panel.get());
    layout->addWidget(new lab::SimFaultSwitches(
        *world, {SimFault::StageEndUnreported, SimFault::CardNotConverting,
                 SimFault::MeterUnplugged, SimFault::MeterLate}));
    panel->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        panel->move(area.right() - panel->width() - 40, area.top() + 120);
    }
    panel->show();
    return panel;
}

}  // namespace goniax
