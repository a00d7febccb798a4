#pragma once

#include <QGroupBox>
#include <initializer_list>

#include "shared/instruments/sim/SimWorld.h"

class QCheckBox;

namespace lab {

// "Pannes simulées": one switch per fault of the simulated bench, so that a fault a real lab
// meets can be shown on demand. Each switch shows and sets its fault in world.
class SimFaultSwitches : public QGroupBox {
public:
    SimFaultSwitches(SimWorld& world, std::initializer_list<SimFault> faults,
                     QWidget* parent = nullptr);

    // The switch of a fault, or null when it is not offered.
    QCheckBox* Switch(SimFault fault) const;
    // What the switch of a fault says.
    static QString Label(SimFault fault);

private:
    SimWorld& m_world;
};

}  // namespace lab
