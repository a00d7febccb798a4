#pragma once

// Runs a window's idle pass once after the events that can change what it shows, instead of
// on a clock: user input anywhere in the program (mouse, keys, wheel), a window of the program
// activated, shown, hidden or closed (a dialog ending), or an explicit Request(). Several such
// events before the event loop comes back give one pass. Nothing happens while nothing does,
// so an idle program sleeps.
//
//     lab::IdleTrigger idle(this, [this](bool keysTouched) { IdleUpdate(); });
//     idle.Request();    // a change the trigger cannot see (a document loaded by a verb)
//
// keysTouched is true when a key event or an activation happened since the last pass: the
// caps-lock and num-lock states may have changed then, and only then.

#include <QObject>
#include <functional>

namespace lab {

class IdleTrigger : public QObject {
    Q_OBJECT
public:
    using Pass = std::function<void(bool keysTouched)>;

    IdleTrigger(QObject* owner, Pass pass);
    ~IdleTrigger() override;

    // Schedules one pass (coalesced with any already scheduled).
    void Request();
    // Whether a pass is scheduled and not yet run.
    bool Pending() const { return m_pending; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run();

    Pass m_pass;
    bool m_pending = false;
    bool m_keysTouched = true;  // the first pass reads the lock keys
};

}  // namespace lab
