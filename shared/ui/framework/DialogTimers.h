#pragma once

// Window timers by logical number, as dialogs use them: SetTimer(2, 200) starts (or restarts)
// timer 2, KillTimer(2) stops it, and each tick calls the handler with the number.
//
//     class CMyDlg : public lab::CDialog {          // CDialog owns one DialogTimers
//         void OnInitDialog() { SetTimer(1, 100); }
//         void OnTimer(int id) override { if (id == 1) ... }
//     };
//
// A class that is not a CDialog owns a DialogTimers and gives it a callback:
//
//     lab::DialogTimers m_timers{this, [this](int id) { OnTimer(id); }};
//
// Tests do not wait for ticks: they call OnTimer(id) themselves and check IsActive/Interval to
// see which timers the code has running.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>

namespace lab {

class DialogTimers {
public:
    DialogTimers(QObject* owner, std::function<void(int)> onTimer);
    ~DialogTimers();
    DialogTimers(const DialogTimers&) = delete;
    DialogTimers& operator=(const DialogTimers&) = delete;

    // A period below 1 ms is taken as 1 ms (the shortest timer the programs use).
    void SetTimer(int id, int periodMs);
    // Returns false when the timer was not running.
    bool KillTimer(int id);
    void KillAll();
    bool IsActive(int id) const;
    // Period of a running timer; 0 when it is not running.
    int Interval(int id) const;

private:
    QObject* m_owner;
    std::function<void(int)> m_onTimer;
    std::map<int, QPointer<QTimer>> m_timers;
};

}  // namespace lab
