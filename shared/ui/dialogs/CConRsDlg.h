#pragma once

#include <QString>
#include <memory>

#include "shared/instruments/SerialMonitor.h"
#include "shared/ui/framework/CDialog.h"

class QSocketNotifier;

namespace lab {

// The "Connexion au port série" window: shows what the serial port receives and the link's
// state. Its timer 99 is served by a read notifier on the port (each arrival is one tick) and
// by a slow timer that keeps the elapsed time up to date, so an idle link costs nothing.
class CConRsDlg : public CDialog, public SerialWindow, private TimerControl {
    Q_OBJECT
public:
    static constexpr int CONTROL_RECEIVED = 1001;
    static constexpr int CONTROL_STATUS = 1002;
    static constexpr int STATUS_REFRESH_MS = 1000;

    explicit CConRsDlg(QWidget* parent = nullptr);
    ~CConRsDlg() override;

    SerialMonitor& Monitor() override { return m_monitor; }
    // Whether arrivals on the port are being watched.
    bool Listening() const;
    void OnTimer(int id) override;

protected:
    void DoDataExchange(DataExchange& dx) override;
    void showEvent(QShowEvent* event) override;

private:
    void StartTimer(int id, int periodMs) override;
    void StopTimer(int id) override;

    SerialMonitor m_monitor;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::string m_display;
    std::string m_status;
};

}  // namespace lab
