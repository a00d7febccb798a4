/*
 * Builds a checkable group box with one check box per offered fault and passes each toggle
 * straight on to the SimWorld. Unfold runs whenever the group is ticked or unticked: it shows or
 * hides the boxes and fits the window around them. Folding unticks the boxes, so their faults are
 * cleared through the same toggled connections that a click uses. The world is held by reference
 * and must outlive the group.
 */
#include "shared/ui/dialogs/SimFaultSwitches.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMargins>
#include <QVBoxLayout>

#include "shared/ui/dialogs/ScreenPlacement.h"

namespace lab {
namespace {

// The name is the only link between a fault and its box: the constructor sets it and Switch()
// searches for it. The enumerator with value 2 gives "fault2".
QString SwitchName(SimFault fault) {
    return QStringLiteral("fault%1").arg(int(fault));
}

}  // namespace

SimFaultSwitches::SimFaultSwitches(SimWorld& world, std::initializer_list<SimFault> faults,
                                   QWidget* parent)
    : QGroupBox(QCoreApplication::translate("lab::SimFaultSwitches", "Pannes simulées"), parent),
      m_world(world) {
    setObjectName(QStringLiteral("simFaults"));
    setCheckable(true);
    setChecked(false);
    m_switches = new QWidget;
    (new QVBoxLayout(this))->addWidget(m_switches);
    auto* layout = new QVBoxLayout(m_switches);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const SimFault fault : faults) {
        auto* box = new QCheckBox(Label(fault));
        box->setObjectName(SwitchName(fault));
        // Set before the connection below is made, so showing the current state does not write it
        // back to the world.
        box->setChecked(m_world.HasFault(fault));
        connect(box, &QCheckBox::toggled, this,
                [this, fault](bool on) { m_world.SetFault(fault, on); });
        layout->addWidget(box);
    }
    // Saved before the first Unfold(), which sets the margins to zero. The call is qualified
    // because the local variable hides layout().
    m_margins = QWidget::layout()->contentsMargins();
    // Called directly: setChecked(false) above ran before the connection existed, so no signal
    // folds the group.
    Unfold(false);
    connect(this, &QGroupBox::toggled, this, &SimFaultSwitches::Unfold);
}

void SimFaultSwitches::Unfold(bool on) {
    if (!on) {
        for (QCheckBox* box : m_switches->findChildren<QCheckBox*>()) box->setChecked(false);
    }
    m_switches->setVisible(on);
    // Folded, only the title line shows: no frame around an empty space.
    setFlat(!on);
    layout()->setContentsMargins(on ? m_margins : QMargins());
    // Unchecked, a checkable group disables its children; the switches stay usable when shown.
    m_switches->setEnabled(true);
    QWidget* panel = window();
    // Nothing to fit while the group is itself the window or, as during construction, the window
    // is not shown yet.
    if (panel == this || !panel->isVisible()) return;
    // The panel grows from where it stands; what would run off the screen moves back on it.
    panel->adjustSize();
    KeepOnScreen(panel);
}

QCheckBox* SimFaultSwitches::Switch(SimFault fault) const {
    return findChild<QCheckBox*>(SwitchName(fault));
}

QString SimFaultSwitches::Label(SimFault fault) {
    switch (fault) {
        case SimFault::MeterUnplugged:
            return QCoreApplication::translate("lab::SimFaultSwitches",
                                               "Câble du Labmaster débranché");
        case SimFault::MeterLate:
            return QCoreApplication::translate("lab::SimFaultSwitches",
                                               "Labmaster lent à répondre (3 s)");
        case SimFault::CardNotConverting:
            return QCoreApplication::translate("lab::SimFaultSwitches",
                                               "Carte A/D : plus de conversion");
        case SimFault::StageEndUnreported:
            return QCoreApplication::translate("lab::SimFaultSwitches",
                                               "Platine : fin de mouvement non signalée");
    }
    return {};
}

}  // namespace lab
