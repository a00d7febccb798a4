#pragma once

#include "shared/instruments/TimerControl.h"
#include "shared/ui/CDialog.h"

namespace lab {

// Lets plain instrument logic (the meter query cycle) start and stop a dialog's timers; the
// ticks still reach the dialog's OnTimer, which hands them on.
class DialogTimerControl : public TimerControl {
public:
    explicit DialogTimerControl(CDialog& dialog) : m_dialog(dialog) {}
    void StartTimer(int id, int periodMs) override { m_dialog.SetTimer(id, periodMs); }
    void StopTimer(int id) override { m_dialog.KillTimer(id); }

private:
    CDialog& m_dialog;
};

}  // namespace lab
