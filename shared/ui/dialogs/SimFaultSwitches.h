#pragma once

#include <QGroupBox>
#include <QMargins>
#include <initializer_list>

#include "shared/instruments/sim/SimWorld.h"

class QCheckBox;

namespace lab {

// "Pannes simulées": one switch per fault of the simulated bench, so that a fault a real lab
// meets can be shown on demand. Each switch shows and sets its fault in world. The group is
// ticked to show its switches: folded, it keeps the panel small enough to leave room for the
// serial window beside the graph on a small or scaled screen, and folding it clears its faults.
class SimFaultSwitches : public QGroupBox {
public:
    SimFaultSwitches(SimWorld& world, std::initializer_list<SimFault> faults,
                     QWidget* parent = nullptr);

    // The switch of a fault, or null when it is not offered.
    QCheckBox* Switch(SimFault fault) const;
    // What the switch of a fault says.
    static QString Label(SimFault fault);

private:
    void Unfold(bool on);

    SimWorld& m_world;
    QWidget* m_switches;
    QMargins m_margins;
};

}  // namespace lab
