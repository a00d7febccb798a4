#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <memory>

#include "shared/instruments/SerialMonitor.h"
#include "shared/ui/framework/CDialog.h"

class QPlainTextEdit;
class QSocketNotifier;

namespace lab {

// The "Connexion au port série" window: shows what the serial port receives and the link's
// state. Its timer 99 is served by a read notifier on the port (each arrival is one tick) and
// by a slow timer that keeps the elapsed time up to date, so an idle link costs nothing. The
// received characters are shown in a bounded text view that new characters are appended to, and
// the window is brought up to date at most REFRESHES_PER_SECOND times a second however fast they
// come, so line noise cannot take the program's time.
class CConRsDlg : public CDialog, public SerialWindow, private TimerControl {
    Q_OBJECT
public:
    static constexpr int ID_RECEIVED = 1001;
    static constexpr int ID_STATUS = 1002;
    static constexpr int STATUS_REFRESH_MS = 1000;
    static constexpr int REFRESHES_PER_SECOND = 30;

    explicit CConRsDlg(QWidget* parent = nullptr);
    ~CConRsDlg() override;

    SerialMonitor& Monitor() override { return m_monitor; }
    // Whether arrivals on the port are being watched.
    bool Listening() const;
    // Whether changes of the texts are waiting for the next refresh of the window.
    bool RefreshPending() const { return m_refresh.isActive(); }
    void OnTimer(int id) override;

protected:
    void DoDataExchange(DataExchange& dx) override;
    void showEvent(QShowEvent* event) override;

private:
    void StartTimer(int id, int periodMs) override;
    void StopTimer(int id) override;
    // Handles one tick of timer 99, then refreshes the window if its texts changed.
    void Tick();
    // Shows the texts now, or when the last refresh is far enough in the past.
    void Refresh();
    void ShowTexts();
    // In the corner below the simulated bench panel, whole on the screen at its present size.
    void PlaceInItsCorner();

    SerialMonitor m_monitor;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QPlainTextEdit* m_received = nullptr;
    // What the view shows, to append only what is new.
    QString m_shown;
    std::string m_status;
    bool m_changed = false;
    bool m_inTick = false;
    QElapsedTimer m_lastRefresh;
    QTimer m_refresh;
};

}  // namespace lab
