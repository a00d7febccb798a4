#pragma once

#include <optional>

#include "bench/dialogs/CMeterAcqDlg.h"

namespace vex {

// "Acq. P=f(Ilaser) et P=f(Vlaser)": one (Ilaser, Vlaser, P) point of the chosen series per
// click, the meter polled all the time the dialog is open; closing sorts the three series.
// A click reads the card at once and stores the point with the first power the meter gives
// after it, within one query cycle; the views redraw after each stored point.
class CAcqSeriesDlg : public CMeterAcqDlg {
    Q_OBJECT
public:
    static constexpr int ID_SERIES1 = 122;
    static constexpr int ID_SERIES2 = 123;
    static constexpr int ID_SERIES3 = 124;
    static constexpr int ID_STATUS = 125;
    static constexpr int ID_CLEAR_SERIES = 4;

    // Works on the application's current document.
    explicit CAcqSeriesDlg(CVexApp& app, QWidget* parent = nullptr);
    ~CAcqSeriesDlg() override;

    void OnInitDialog() override;
    void OnAcquire();
    void OnClearSeries();
    void OnSeriesButton();
    void OnTimer(int id) override;
    // "&Fermer", Escape and the window's close command.
    void OnCancel() override;

    int m_series = 0;

    // A click waits for the meter's next reading.
    bool PointPending() const { return m_pending.has_value(); }

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    // Reads the radio buttons and keeps the series within the three of the table.
    void ReadSeries();
    void ShowStatusNow();
    void OnPowerAccepted(float milliwatts) override;
    void OnPowerMissing() override;
    // Ends the wait of a click: the status is shown, the document marked modified.
    void FinishPoint();

    // What a click read from the card, waiting for its power.
    struct PendingPoint {
        int series = 0;
        float currentMa = 0.0f;
        float voltage = 0.0f;
    };

    std::optional<PendingPoint> m_pending;
};

}  // namespace vex
