/*
 * Polls a serial port from timer ticks: each tick reads at most 16 bytes, appends them to the
 * caller's buffer and to a display text, rebuilds the status line and then checks whether the link
 * has gone. Ticks do nothing until Open has succeeded, and the buffer given to Open must outlive
 * the ticks that write to it. Drain runs the same tick code in a bounded loop.
 */
#include "shared/instruments/SerialMonitor.h"

#include <poll.h>

#include <cerrno>
#include <ctime>

#include "shared/core/Clock.h"
#include "shared/core/CrtFormat.h"
#include "shared/instruments/ConnectionAdvice.h"
#include "shared/instruments/InstrumentMessages.h"
#include "shared/instruments/LabmasterProtocol.h"

namespace lab {
namespace {

// Formats the duration as a UTC time of day counted from the epoch, so no zone offset is added:
// 3725000 ms gives 01:02:05. Negative durations count as zero.
std::string ElapsedText(int64_t ms) {
    const std::time_t seconds = std::time_t(ms > 0 ? ms / 1000 : 0);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%H:%M:%S", &parts);
    return text;
}

std::string PortErrorText(int port) {
    return CrtFormat("Erreur de connexion au port COM%d !", port + 1);
}

}  // namespace

bool SerialMonitor::Open(const std::string& path, int port, int model, std::string* buffer) {
    m_buffer = buffer;
    m_model = model;
    m_portIndex = port;
    m_lost = false;
    if (!m_port.Open(path)) {
        // Copied at once, since the calls that build the message may change errno.
        const int error = errno;
        m_status = PortErrorText(port) + SerialPortAdvice(path, error);
        Changed();
        return false;
    }
    if (!m_port.Configure(LabmasterBaud(model)))
        ShowInstrumentMessage("Erreur fonction BuildCommDCB");
    m_startMs = Clock::Current().NowMs();
    m_busy = false;
    m_timers.StartTimer(TIMER_ID, TIMER_PERIOD_MS);
    m_timerRunning = true;
    return true;
}

bool SerialMonitor::ReadCom() {
    uint8_t data[16];
    const size_t n = m_port.Read(data, sizeof data);
    for (size_t i = 0; i < n; ++i) {
        const char c = char(data[i]);
        if (!(m_model == 0 && c == '\n')) m_display += c;
        if (m_buffer) *m_buffer += c;
    }
    m_received += n;
    return n > 0;
}

void SerialMonitor::OnTimer(int id) {
    if (id != TIMER_ID || m_busy || m_lost || !m_port.IsOpen()) return;
    // Keeps a tick delivered from inside this one, for example through the onTextsChanged
    // callback, from reading and trimming halfway.
    m_busy = true;
    const bool got = ReadCom();
    const std::string elapsed = ElapsedText(Clock::Current().NowMs() - m_startMs);
    const size_t length = m_buffer ? m_buffer->size() : 0;
    m_status =
        CrtFormat(m_model == 1 ? "Connecté à COM%d:2400,8,'N',1 depuis %s\n(U) Le buffer contient "
                                 "%d caractère(s)."
                               : "Connecté à COM%d:1200,8,'N',1 depuis %s\n(L) Le buffer contient "
                                 "%d caractère(s).",
                  m_portIndex + 1, elapsed.c_str(), int(length));
    Changed();
    if (m_buffer && m_buffer->size() > BUFFER_LIMIT) {
        *m_buffer = m_buffer->substr(m_buffer->size() - BUFFER_KEPT);
        m_status = "Initialisation buffer ...";
        Changed();
        Clock::Current().SleepMs(200);
    }
    if (got && !m_display.empty()) {
        int lineEnds = 0;
        size_t fifth = 0;
        // The last character is left out, so a line end counts only once text follows it. Five
        // line ends put fifth at 4 or more, which keeps fifth - 3 positive.
        for (size_t i = 0; i + 1 < m_display.size(); ++i) {
            if (m_display[i] != '\r' && m_display[i] != '\n') continue;
            if (++lineEnds == 5) fifth = i;
        }
        if (lineEnds >= 6) m_display = "... " + m_display.substr(m_display.size() - (fifth - 3));
        // Characters that never bring a line end (a wrong speed, noise) would make the text
        // grow without end.
        if (m_display.size() > DISPLAY_LIMIT)
            m_display = "... " + m_display.substr(m_display.size() - (DISPLAY_LIMIT - 4));
        Changed();
    }
    // Tested after the read, so this tick's bytes are already in the buffer when the link is
    // marked lost. Later ticks return at the guard until Open clears the flag.
    if (m_port.Broken() || m_port.HungUp()) {
        // The link is not "Connecté" any more; what arrived before stays in the buffer.
        m_lost = true;
        m_status = PortErrorText(m_portIndex);
        Changed();
    }
    m_busy = false;
}

void SerialMonitor::Drain() {
    for (int reads = 0; reads < DRAIN_READS && !m_lost && m_port.IsOpen(); ++reads) {
        pollfd fd{m_port.Descriptor(), POLLIN, 0};
        if (::poll(&fd, 1, 0) != 1) return;
        const uint64_t before = m_received;
        OnTimer(TIMER_ID);
        // A tick that moved nothing, such as one refused because another is in progress, ends the
        // loop.
        if (m_received == before) return;
    }
}

void SerialMonitor::Close() {
    // The flag lets the destructor call Close again without stopping the timer twice.
    if (m_timerRunning) m_timers.StopTimer(TIMER_ID);
    m_timerRunning = false;
    m_port.Close();
}

}  // namespace lab
