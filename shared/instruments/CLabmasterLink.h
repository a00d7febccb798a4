#pragma once

#include <memory>
#include <string>

#include "shared/instruments/SerialMonitor.h"

namespace lab {

// What a meter link is built from: the serial window that will hold the open port, the port's
// device path, the meter model (0 = Labmaster, 1 = Labmaster Ultima) and the port (0 = COM1,
// 1 = COM2).
struct MeterLine {
    std::unique_ptr<SerialWindow> window;
    std::string path;
    int model = 0;
    int port = 0;
};

// The power-meter link a measuring dialog holds: the serial window with the open port, the
// buffer of every character received, the query and the reading.
class CLabmasterLink {
public:
    explicit CLabmasterLink(MeterLine line);
    ~CLabmasterLink();
    CLabmasterLink(const CLabmasterLink&) = delete;
    CLabmasterLink& operator=(const CLabmasterLink&) = delete;

    void Query();
    // One byte at a time, 3 ms apart; write errors are not reported.
    void Send(const std::string& text);
    // The latest reading in watts, or NO_VALUE; the buffer is left as it is.
    float Parse() const;
    // The same, from the characters received since the last query only: NO_VALUE until the
    // meter has answered it.
    float ParseSinceQuery() const;

    // The port hung up or the device went away: no reading will come.
    bool LineLost() const { return m_window->Monitor().LineLost(); }
    // The port is open and has not hung up, so a query may be answered.
    bool Reachable() const { return m_window->Monitor().Port().IsOpen() && !LineLost(); }

    const std::string& Buffer() const { return *m_buffer; }
    SerialWindow& Window() { return *m_window; }

private:
    std::unique_ptr<std::string> m_buffer;
    std::unique_ptr<SerialWindow> m_window;
    int m_model;
    uint64_t m_queryMark = 0;
};

}  // namespace lab
