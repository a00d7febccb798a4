#pragma once

#include <QWidget>

namespace lab {
class SimEnvironment;
class SimWorld;
}  // namespace lab

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSlider;
class QSpinBox;
class QTimer;

namespace vex {

// "Banc simulé": the laser supply and cooler of the simulated bench. The drive current, the
// temperature the cooler holds and the cooler switch go straight to the simulation the
// simulated card and meter read. Given an owner (the main window) it is that window's tool
// window: the window manager keeps it above the owner.
class CBenchSimPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int CURRENT_STEPS_PER_MA = 10;
    static constexpr int MIN_TEMPERATURE_C = 5;
    static constexpr int MAX_TEMPERATURE_C = 45;

    explicit CBenchSimPanel(lab::SimEnvironment& environment, QWidget* parent = nullptr);

    void SetCurrentMa(double ma);
    void SetTemperatureC(int celsius);
    void SetCoolerOn(bool on);
    // Refreshes the diode temperature shown (it drifts while the cooler is off).
    void RefreshReadout();
    // Shows the panel in front of its owner, back on the screen if it had been moved off it.
    void ShowAgain();
    // Beside the screen's right edge rather than over the graphs.
    void PlaceBesideScreenEdge();
    // Adds the switches of the faults the bench's instruments can be put into.
    void AddFaultSwitches(lab::SimWorld& world);

    QSlider* CurrentSlider() const { return m_slider; }
    QDoubleSpinBox* CurrentEdit() const { return m_edit; }
    QSpinBox* TemperatureEdit() const { return m_temperature; }
    QCheckBox* CoolerSwitch() const { return m_cooler; }
    QLabel* Readout() const { return m_readout; }

private:
    lab::SimEnvironment& m_environment;
    QSlider* m_slider;
    QDoubleSpinBox* m_edit;
    QSpinBox* m_temperature;
    QCheckBox* m_cooler;
    QLabel* m_readout;
    QTimer* m_refresh;
};

}  // namespace vex
