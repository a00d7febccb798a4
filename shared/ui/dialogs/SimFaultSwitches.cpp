#include "shared/ui/dialogs/SimFaultSwitches.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace lab {
namespace {

QString SwitchName(SimFault fault) {
    return QStringLiteral("fault%1").arg(int(fault));
}

}  // namespace

SimFaultSwitches::SimFaultSwitches(SimWorld& world, std::initializer_list<SimFault> faults,
                                   QWidget* parent)
    : QGroupBox(QString::fromUtf8("Pannes simulées"), parent), m_world(world) {
    setObjectName(QStringLiteral("simFaults"));
    auto* layout = new QVBoxLayout(this);
    for (const SimFault fault : faults) {
        auto* box = new QCheckBox(Label(fault));
        box->setObjectName(SwitchName(fault));
        box->setChecked(m_world.HasFault(fault));
        connect(box, &QCheckBox::toggled, this,
                [this, fault](bool on) { m_world.SetFault(fault, on); });
        layout->addWidget(box);
    }
}

QCheckBox* SimFaultSwitches::Switch(SimFault fault) const {
    return findChild<QCheckBox*>(SwitchName(fault));
}

QString SimFaultSwitches::Label(SimFault fault) {
    switch (fault) {
        case SimFault::MeterUnplugged:
            return QString::fromUtf8("Câble du Labmaster débranché");
        case SimFault::MeterLate:
            return QString::fromUtf8("Labmaster lent à répondre (3 s)");
        case SimFault::CardNotConverting:
            return QString::fromUtf8("Carte A/D : plus de conversion");
        case SimFault::StageEndUnreported:
            return QString::fromUtf8("Platine : fin de mouvement non signalée");
    }
    return {};
}

}  // namespace lab
