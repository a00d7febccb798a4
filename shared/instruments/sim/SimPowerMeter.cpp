/*
 * Plays a serial power meter on the master side of a pseudo-terminal. Service parses incoming
 * bytes into queries, takes a reading, queues it with a due time and sends whatever is due. The
 * optional thread repeats this, sleeping in poll until input, a due reply or a stop request. Open
 * must succeed before either way of serving does anything.
 */
#include "shared/instruments/sim/SimPowerMeter.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>

#include "shared/core/CrtFormat.h"

namespace lab {
namespace {

int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SimPowerMeter::~SimPowerMeter() {
    // The thread polls these descriptors, so it has to end before they are closed.
    StopThread();
    for (int fd : {m_master, m_slave, m_wake[0], m_wake[1]})
        if (fd >= 0) ::close(fd);
}

bool SimPowerMeter::Open() {
    if (m_master >= 0) return true;
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0) return false;
    char name[128];
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0 ||
        ::ptsname_r(m_master, name, sizeof name) != 0) {
        ::close(m_master);
        m_master = -1;
        return false;
    }
    m_path = name;
    // Holding the slave side open keeps the terminal alive between the program's openings.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave >= 0) {
        // Raw mode turns off echo, line buffering and newline translation, which would otherwise
        // alter the queries and replies.
        termios tio{};
        if (::tcgetattr(m_slave, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(m_slave, TCSANOW, &tio);
        }
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return true;
}

void SimPowerMeter::SetMode(Mode mode) {
    std::lock_guard lock(m_lock);
    m_mode = mode;
}

void SimPowerMeter::HangUp() {
    // The thread must be joined first, because it uses m_master without a lock.
    StopThread();
    if (m_master >= 0) ::close(m_master);
    m_master = -1;
}

void SimPowerMeter::SetDelayMs(int64_t ms) {
    std::lock_guard lock(m_lock);
    m_delayMs = std::max<int64_t>(0, ms);
}

SimPowerMeter::Mode SimPowerMeter::CurrentMode() const {
    std::lock_guard lock(m_lock);
    return m_mode;
}

int64_t SimPowerMeter::DelayMs() const {
    std::lock_guard lock(m_lock);
    return m_delayMs;
}

int SimPowerMeter::Queries() const {
    std::lock_guard lock(m_lock);
    return m_queries;
}

int SimPowerMeter::Service(int64_t nowMs) {
    if (m_master < 0) return 0;
    std::unique_lock lock(m_lock);
    char data[256];
    ssize_t n;
    int arrived = 0;
    // The master is non-blocking, so the loop ends once the pending input is drained. A partial
    // line stays in m_line for the next call.
    while ((n = ::read(m_master, data, sizeof data)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            const char c = data[i];
            bool query = false;
            // This query has no terminator, so it is answered on the character itself and discards
            // any partial line. The other query contains no 'r', so the two cannot be confused.
            if (c == 'r') {
                query = true;
                m_line.clear();
            } else if (c == '\n') {
                query = m_line == "pw? a";
                // The line restarts whether or not it matched, so an unknown command cannot spoil
                // the next one.
                m_line.clear();
            } else if (m_line.size() < 64) {
                m_line += c;
            }
            if (!query) continue;
            ++m_queries;
            // Silent mode still counts the query but queues no reply; replies queued earlier still
            // go out.
            if (m_mode != Mode::Silent) ++arrived;
        }
    }
    if (arrived > 0) {
        // The meter measures when it is asked, however late it answers.
        lock.unlock();
        // Measured without m_lock, so a callback that waits on a lock of its own, as SimWorld's
        // does, does not hold up the setters. Queries that arrived together share this one
        // reading.
        const double watts = m_watts ? m_watts() : 0.0;
        lock.lock();
        for (int i = 0; i < arrived; ++i) m_due.push_back({nowMs + m_delayMs, watts});
    }
    int sent = 0;
    const Mode mode = m_mode;
    std::vector<Reply> waiting;
    std::vector<Reply> due;
    // Splitting in queue order keeps the replies in order, and the writes below then run without
    // the lock.
    for (const Reply& r : m_due) (r.dueMs <= nowMs ? due : waiting).push_back(r);
    m_due = std::move(waiting);
    lock.unlock();
    for (const Reply& r : due) {
        char reply[48];
        if (mode == Mode::Garbage)
            std::snprintf(reply, sizeof reply, "#?ERR-E3!\r\n");
        else {
            // A real meter always answers with a decimal point.
            const lab::CLocaleScope pointDecimals;
            std::snprintf(reply, sizeof reply, "%+.3E\r\n", r.watts);
        }
        const size_t length = std::char_traits<char>::length(reply);
        // A reply the terminal does not take whole is not counted and not retried.
        if (::write(m_master, reply, length) == ssize_t(length)) ++sent;
    }
    return sent;
}

bool SimPowerMeter::WaitForInput(int timeoutMs) {
    if (m_master < 0) return false;
    pollfd fd{m_master, POLLIN, 0};
    return ::poll(&fd, 1, timeoutMs) == 1;
}

int64_t SimPowerMeter::NextDueMs() const {
    std::lock_guard lock(m_lock);
    int64_t next = INT64_MAX;
    for (const Reply& r : m_due) next = std::min(next, r.dueMs);
    return next;
}

void SimPowerMeter::StartThread() {
    if (m_master < 0 || m_thread.joinable()) return;
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) return;
    // StopThread leaves the flag set, so it is cleared before a new thread can test it.
    m_stop = false;
    m_thread = std::thread([this] { ThreadLoop(); });
}

void SimPowerMeter::StopThread() {
    if (!m_thread.joinable()) return;
    // Set before the wake byte is written, so the loop sees it as soon as poll returns.
    m_stop = true;
    const char byte = 0;
    (void)!::write(m_wake[1], &byte, 1);
    m_thread.join();
}

void SimPowerMeter::ThreadLoop() {
    while (!m_stop) {
        const int64_t next = NextDueMs();
        const int64_t now = SteadyMs();
        // With nothing queued, poll waits indefinitely. A reply due in 3000 ms is waited for in
        // steps of at most 1000 ms, and an overdue one gives 0.
        const int timeout = next == INT64_MAX ? -1 : int(std::clamp<int64_t>(next - now, 0, 1000));
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        ::poll(fds, 2, timeout);
        if (m_stop) break;
        Service(SteadyMs());
    }
}

}  // namespace lab
