#pragma once

#include <memory>
#include <string>
#include <string_view>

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
    // How long after a query its reply may still come. A query sent sooner after one left
    // unanswered could be answered by the earlier one's late reply.
    static constexpr int64_t REPLY_LIMIT_MS = 4000;

    explicit CLabmasterLink(MeterLine line);
    ~CLabmasterLink();
    CLabmasterLink(const CLabmasterLink&) = delete;
    CLabmasterLink& operator=(const CLabmasterLink&) = delete;

    // Takes in what has arrived (it answers earlier queries, not this one), then sends the
    // model's query.
    void Query();
    // One byte at a time, 3 ms apart; write errors are not reported.
    void Send(const std::string& text);
    // The latest reading in watts, or NO_VALUE; the buffer is left as it is.
    float Parse() const;
    // The same, from the characters received since the last query only: NO_VALUE until the
    // meter has answered it.
    float ParseSinceQuery() const;
    // The last query has not been answered with a whole line yet, and its reply may still come
    // (REPLY_LIMIT_MS); what has arrived is taken in first.
    bool ReplyMayStillCome();

    // The port hung up or the device went away: no reading will come.
    bool LineLost() const { return m_window->Monitor().LineLost(); }
    // The port is open and has not hung up, so a query may be answered.
    bool Reachable() const { return m_window->Monitor().Port().IsOpen() && !LineLost(); }

    const std::string& Buffer() const { return *m_buffer; }
    SerialWindow& Window() { return *m_window; }

private:
    std::string_view SinceQuery() const;

    std::unique_ptr<std::string> m_buffer;
    std::unique_ptr<SerialWindow> m_window;
    int m_model;
    uint64_t m_queryMark = 0;
    int64_t m_queryMs = 0;
    bool m_queried = false;
};

}  // namespace lab
