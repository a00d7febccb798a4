#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "shared/instruments/SerialPort.h"
#include "shared/instruments/TimerControl.h"

namespace lab {

// What the "Connexion au port série" window does, without the window: it owns the open
// serial port, moves what arrives into the link's buffer and into a display text on each tick
// of timer 99, and keeps a status line describing the link.
class SerialMonitor {
public:
    static constexpr int TIMER_ID = 99;
    static constexpr int TIMER_PERIOD_MS = 1;
    static constexpr size_t BUFFER_LIMIT = 1000;
    static constexpr size_t BUFFER_KEPT = 20;
    static constexpr size_t DISPLAY_LIMIT = 2000;
    // Reads of a drain at most, so a line that never stops cannot hold the caller.
    static constexpr int DRAIN_READS = 64;

    explicit SerialMonitor(TimerControl& timers) : m_timers(timers) {}
    ~SerialMonitor() { Close(); }
    SerialMonitor(const SerialMonitor&) = delete;
    SerialMonitor& operator=(const SerialMonitor&) = delete;

    // Opens the device at path as COM(port + 1) for the model and starts timer 99; false
    // (status "Erreur de connexion au port COM%d !", no timer) when it cannot be opened.
    bool Open(const std::string& path, int port, int model, std::string* buffer);
    bool ReadCom();
    void OnTimer(int id);
    // Handles at once, as ticks would, whatever has arrived and not been read yet.
    void Drain();
    void Close();

    SerialPort& Port() { return m_port; }
    const SerialPort& Port() const { return m_port; }
    const std::string& DisplayText() const { return m_display; }
    const std::string& StatusText() const { return m_status; }
    // Characters moved into the link's buffer since the port was opened.
    uint64_t Received() const { return m_received; }
    // The far end hung up or the device went away since the port was opened; nothing more
    // will arrive.
    bool LineLost() const { return m_lost; }
    // Called whenever the texts change, so a window can show them.
    std::function<void()> onTextsChanged;

private:
    void Changed() {
        if (onTextsChanged) onTextsChanged();
    }

    TimerControl& m_timers;
    SerialPort m_port;
    std::string m_display;
    std::string m_status;
    std::string* m_buffer = nullptr;
    bool m_busy = false;
    bool m_timerRunning = false;
    bool m_lost = false;
    int64_t m_startMs = 0;
    uint64_t m_received = 0;
    int m_portIndex = 0;
    int m_model = 0;
};

// The window that shows a SerialMonitor. The windowed programs make the Qt window; without
// one, a monitor with no window and no running timers is used, whose ticks the caller delivers
// itself.
class SerialWindow {
public:
    virtual ~SerialWindow() = default;
    virtual SerialMonitor& Monitor() = 0;
};

using SerialWindowFactory = std::function<std::unique_ptr<SerialWindow>()>;

}  // namespace lab
