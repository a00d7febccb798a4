#pragma once

#include "shared/instruments/TimerControl.h"
#include "shared/ui/framework/CDialog.h"

namespace lab {

// Lets instrument helpers that start and stop timers by number (the meter query cycle) run on
// a dialog's own timers; the dialog passes the ticks back from OnTimer.
class DialogTimerControl : public TimerControl {
public:
    explicit DialogTimerControl(CDialog& dialog) : m_dialog(dialog) {}
    void StartTimer(int id, int periodMs) override { m_dialog.SetTimer(id, periodMs); }
    void StopTimer(int id) override { m_dialog.KillTimer(id); }

private:
    CDialog& m_dialog;
};

}  // namespace lab
