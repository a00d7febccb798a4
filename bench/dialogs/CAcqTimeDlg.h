#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "shared/core/NoValue.h"
#include "shared/instruments/MeterQueryCycle.h"
#include "shared/ui/framework/CDialog.h"
#include "shared/ui/framework/DialogTimerControl.h"

namespace lab {
class CEurosmart;
class CLabmasterLink;
}  // namespace lab

namespace vex {

class CVexApp;
class CVexDoc;

// "Acq. P=f(t) et ILaser=f(t)": while running, timer 3 stores (t, Ilaser, P) in the timed
// columns every interval, t counted from the number of stored points. Each tick reads the card
// at once and takes the first power the meter gives after it, within one query cycle; the views
// redraw after each stored point.
class CAcqTimeDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int ID_HIDDEN_DEFAULT = 1;
    static constexpr int ID_CLOSE = 2;
    static constexpr int ID_ACQUIRE = 3;
    static constexpr int ID_INTERVAL = 131;
    static constexpr int ID_STATUS = 132;
    static constexpr int READING_TIMER = 3;

    // Works on the application's current document.
    explicit CAcqTimeDlg(CVexApp& app, QWidget* parent = nullptr);
    ~CAcqTimeDlg() override;

    void OnInitDialog() override;
    // "&Acquérir" / "&Arrêter".
    void OnAcquire();
    void OnIntervalChanged();
    void OnTimer(int id) override;
    // Enter applies the interval instead of closing.
    void OnOK() override;
    // "&Fermer", Escape and the window's close command.
    void OnCancel() override;

    int m_interval = 5;
    std::string m_status;
    bool m_running = false;
    bool m_started = false;
    int16_t m_pointIndex = 0;
    float m_power = lab::NO_VALUE;
    std::unique_ptr<lab::CEurosmart> m_card;
    std::unique_ptr<lab::CLabmasterLink> m_link;

    const lab::MeterQueryCycle& Cycle() const { return m_cycle; }
    // A tick waits for the meter's next reading.
    bool PointPending() const { return m_pendingCurrentMa.has_value(); }

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    void Start();
    void Stop();
    void TakeReading();
    void OnPowerAccepted(float milliwatts);
    void OnPowerMissing();
    // Reads the edit field and brings the interval into range; false when the text was refused.
    bool ReadInterval();

    CVexApp& m_app;
    CVexDoc* m_doc = nullptr;
    lab::DialogTimerControl m_timerControl{*this};
    lab::MeterQueryCycle m_cycle;
    // The current a tick read, waiting for its power.
    std::optional<float> m_pendingCurrentMa;
};

}  // namespace vex
