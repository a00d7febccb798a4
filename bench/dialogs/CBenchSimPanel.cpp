/*
 * Puts the current, temperature and cooler of a simulated bench under the user's hands and shows
 * the diode's resulting temperature, voltage and power. Each setter writes to the environment,
 * brings its control into line with signals blocked and calls RefreshReadout, so a change made
 * from code and one made by hand take the same path. RefreshReadout also decides whether the
 * one-second timer goes on running. The panel holds only a reference to the environment, which
 * must therefore outlive it.
 */
#include "bench/dialogs/CBenchSimPanel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "shared/core/Clock.h"
#include "shared/core/CrtFormat.h"
#include "shared/instruments/sim/SimEnvironment.h"
#include "shared/ui/dialogs/ScreenPlacement.h"
#include "shared/ui/dialogs/SimFaultSwitches.h"
#include "shared/ui/dialogs/ToolWindowOwner.h"

namespace vex {

CBenchSimPanel::CBenchSimPanel(lab::SimEnvironment& environment, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_environment(environment) {
    setWindowTitle(tr("Banc simulé"));
    setObjectName(QStringLiteral("benchSimPanel"));
    // A helper window: closing the main window must still end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    const double maxMa = lab::SimEnvironment::MAX_CURRENT_MA;

    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName(QStringLiteral("currentSlider"));
    // The slider counts tenths of a milliampere, the same resolution as the edit field's one
    // decimal: 12.3 mA is position 123. An arrow key moves it by 10 positions, or 1 mA, and a page
    // step by 10 mA.
    m_slider->setRange(0, static_cast<int>(maxMa) * CURRENT_STEPS_PER_MA);
    m_slider->setSingleStep(CURRENT_STEPS_PER_MA);
    m_slider->setPageStep(10 * CURRENT_STEPS_PER_MA);
    m_slider->setMinimumWidth(240);
    m_edit = new QDoubleSpinBox;
    m_edit->setObjectName(QStringLiteral("currentEdit"));
    m_edit->setRange(0.0, maxMa);
    m_edit->setDecimals(1);
    m_edit->setSingleStep(1.0);
    m_edit->setSuffix(QStringLiteral(" mA"));
    auto* currentRow = new QHBoxLayout;
    currentRow->addWidget(m_slider);
    currentRow->addWidget(m_edit);

    m_temperature = new QSpinBox;
    m_temperature->setObjectName(QStringLiteral("temperatureEdit"));
    m_temperature->setRange(MIN_TEMPERATURE_C, MAX_TEMPERATURE_C);
    m_temperature->setSuffix(QString::fromUtf8(" °C"));
    m_cooler = new QCheckBox(tr("Peltier en marche"));
    m_cooler->setObjectName(QStringLiteral("coolerSwitch"));
    m_readout = new QLabel;
    m_readout->setObjectName(QStringLiteral("readout"));

    auto* form = new QFormLayout(this);
    form->addRow(tr("Courant laser :"), currentRow);
    form->addRow(tr("Température de consigne :"), m_temperature);
    form->addRow(QString(), m_cooler);
    form->addRow(tr("Diode :"), m_readout);

    // Show what the simulation holds, then follow the controls.
    {
        const QSignalBlocker blockSlider(m_slider), blockEdit(m_edit), blockT(m_temperature),
            blockCooler(m_cooler);
        const double ma = m_environment.LaserCurrentMa();
        m_slider->setValue(static_cast<int>(std::lround(ma * CURRENT_STEPS_PER_MA)));
        m_edit->setValue(ma);
        // The field holds whole degrees, so 24.6 appears as 25. Only the display is rounded; the
        // environment keeps its own value until the temperature is set.
        m_temperature->setValue(static_cast<int>(std::lround(m_environment.DiodeTemperatureC())));
        m_cooler->setChecked(m_environment.CoolerOn());
    }
    connect(m_slider, &QSlider::valueChanged, this,
            [this](int steps) { SetCurrentMa(double(steps) / CURRENT_STEPS_PER_MA); });
    connect(m_edit, &QDoubleSpinBox::valueChanged, this, [this](double ma) { SetCurrentMa(ma); });
    connect(m_temperature, &QSpinBox::valueChanged, this, [this](int c) { SetTemperatureC(c); });
    connect(m_cooler, &QCheckBox::toggled, this, [this](bool on) { SetCoolerOn(on); });

    // Created before the first RefreshReadout, which starts or stops it.
    m_refresh = new QTimer(this);
    m_refresh->setInterval(1000);
    connect(m_refresh, &QTimer::timeout, this, [this] { RefreshReadout(); });
    RefreshReadout();
    // The bench's own knobs: usable whatever dialog of the program is open.
    if (parent) lab::ToolWindowOwner::Attach(this, parent->window());
}

void CBenchSimPanel::SetCurrentMa(double ma) {
    m_environment.SetLaserCurrentMa(ma);
    // Read back rather than taken from ma, so that both controls show what the environment really
    // holds.
    const double held = m_environment.LaserCurrentMa();
    // Unblocked, the slider would call back with its rounded position: 12.34 mA becomes position
    // 123, and 12.3 would overwrite the value just set.
    const QSignalBlocker blockSlider(m_slider), blockEdit(m_edit);
    m_slider->setValue(static_cast<int>(std::lround(held * CURRENT_STEPS_PER_MA)));
    m_edit->setValue(held);
    RefreshReadout();
}

void CBenchSimPanel::SetTemperatureC(int celsius) {
    // Callers from code do not pass through the field's range, so 60 becomes 45 and 0 becomes 5
    // here.
    celsius = std::clamp(celsius, MIN_TEMPERATURE_C, MAX_TEMPERATURE_C);
    m_environment.SetDiodeTemperatureC(celsius);
    const QSignalBlocker block(m_temperature);
    m_temperature->setValue(celsius);
    RefreshReadout();
}

void CBenchSimPanel::SetCoolerOn(bool on) {
    // The switching time comes from the same clock that RefreshReadout reads, so the warming is
    // worked out on one time scale.
    m_environment.SetCoolerOn(on, lab::Clock::Current().NowMs());
    const QSignalBlocker block(m_cooler);
    m_cooler->setChecked(on);
    RefreshReadout();
}

void CBenchSimPanel::RefreshReadout() {
    const int64_t now = lab::Clock::Current().NowMs();
    const double t = m_environment.ActualTemperatureC(now);
    // The readout follows the warming diode once a second, and rests once the temperature
    // has settled to the tenth of a degree shown (always, while the cooler holds it).
    const double settled = m_environment.ActualTemperatureC(
        now + 20 * static_cast<int64_t>(lab::SimEnvironment::WARMING_TIME_MS));
    // The temperature 20 warming times ahead stands for the final one. With 25.00 now and 25.04
    // then, the difference is below half a displayed tenth and the timer rests; with 25.10 it goes
    // on. Since the setters also end here, a change that sets the diode drifting wakes the timer
    // again.
    if (std::abs(settled - t) >= 0.05)
        m_refresh->start();
    else
        m_refresh->stop();
    const double ma = m_environment.LaserCurrentMa();
    const auto diode = m_environment.Diode();
    // Voltage and power are computed at the actual temperature, not the set one, so they drift
    // along with the diode.
    m_readout->setText(QString::fromStdString(lab::CrtFormat(
        "%.1f °C, %.2f V, %.3f mW", t, diode.ForwardVolts(ma, t), diode.PowerMw(ma, t))));
}

void CBenchSimPanel::AddFaultSwitches(lab::SimWorld& world) {
    using lab::SimFault;
    // Relies on the constructor having installed a QFormLayout; another layout type there would
    // make this cast invalid. Each call appends a further row of switches, so one call per panel
    // is enough.
    auto* form = static_cast<QFormLayout*>(layout());
    form->addRow(new lab::SimFaultSwitches(
        world, {SimFault::MeterUnplugged, SimFault::MeterLate, SimFault::CardNotConverting}));
}

void CBenchSimPanel::PlaceBesideScreenEdge() {
    // The size must be settled before the corner position is worked out, as rows may have been
    // added since construction.
    adjustSize();
    lab::PlaceInScreenCorner(this, lab::ScreenCorner::TopRight, parentWidget());
}

void CBenchSimPanel::ShowAgain() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A panel that still overlaps the primary screen's available area, even in part, keeps the
    // place the user gave it.
    if (screen && !screen->availableGeometry().intersects(frameGeometry())) PlaceBesideScreenEdge();
    // showNormal brings back a minimised panel; raising and activating serve one that is open but
    // covered.
    showNormal();
    raise();
    activateWindow();
}

}  // namespace vex
