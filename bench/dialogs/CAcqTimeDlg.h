#pragma once

#include <cstdint>
#include <optional>

#include "bench/dialogs/CMeterAcqDlg.h"

namespace vex {

// "Acq. P=f(t) et ILaser=f(t)": while running, timer 3 stores (t, Ilaser, P) in the timed
// columns every interval, t counted from the number of stored points. Each tick reads the card
// at once and takes the first power the meter gives after it, within one query cycle; the views
// redraw after each stored point.
class CAcqTimeDlg : public CMeterAcqDlg {
    Q_OBJECT
public:
    static constexpr int ID_HIDDEN_DEFAULT = 1;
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
    bool m_running = false;
    bool m_started = false;
    int16_t m_pointIndex = 0;

    // A tick waits for the meter's next reading.
    bool PointPending() const { return m_pendingCurrentMa.has_value(); }

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    void Start();
    void Stop();
    void TakeReading();
    void OnPowerAccepted(float milliwatts) override;
    void OnPowerMissing() override;
    // Reads the edit field and brings the interval into range; false when the text was refused.
    bool ReadInterval();

    // The current a tick read, waiting for its power.
    std::optional<float> m_pendingCurrentMa;
};

}  // namespace vex
