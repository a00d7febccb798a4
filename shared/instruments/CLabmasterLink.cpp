/*
 * Sends the meter its query through the serial monitor and reads the answer from the buffer handed
 * to that monitor. Query notes the running received count and the time; SinceQuery uses the count
 * to cut off older characters, and ReplyMayStillCome uses both to decide whether waiting still
 * makes sense.
 */
#include "shared/instruments/CLabmasterLink.h"

#include <algorithm>
#include <string_view>

#include "shared/core/Clock.h"
#include "shared/instruments/LabmasterProtocol.h"

namespace lab {

CLabmasterLink::CLabmasterLink(MeterLine line)
    : m_buffer(std::make_unique<std::string>()),
      m_window(std::move(line.window)),
      m_model(line.model) {
    // The monitor gets a raw pointer to the buffer, so m_buffer is declared before m_window and
    // outlives it.
    m_window->Monitor().Open(line.path, line.port, line.model, m_buffer.get());
}

CLabmasterLink::~CLabmasterLink() {
    m_window->Monitor().Close();
}

void CLabmasterLink::Query() {
    m_window->Monitor().Drain();
    m_queryMark = m_window->Monitor().Received();
    m_queryMs = Clock::Current().NowMs();
    m_queried = true;
    Send(LabmasterQuery(m_model));
}

void CLabmasterLink::Send(const std::string& text) {
    for (const char c : text) {
        m_window->Monitor().Port().WriteByte(uint8_t(c));
        Clock::Current().SleepMs(3);
    }
}

float CLabmasterLink::Parse() const {
    return ParseLabmasterReading(*m_buffer);
}

std::string_view CLabmasterLink::SinceQuery() const {
    const uint64_t fresh = m_window->Monitor().Received() - m_queryMark;
    // If the count rose from 100 to 112, the last 12 characters are taken; a shorter buffer is
    // taken whole.
    const size_t kept = size_t(std::min<uint64_t>(fresh, m_buffer->size()));
    return std::string_view(*m_buffer).substr(m_buffer->size() - kept);
}

float CLabmasterLink::ParseSinceQuery() const {
    return ParseLabmasterReading(SinceQuery());
}

bool CLabmasterLink::ReplyMayStillCome() {
    if (!m_queried || !Reachable()) return false;
    m_window->Monitor().Drain();
    const std::string_view since = SinceQuery();
    // Leading line ends are skipped, so bare line ends or an unfinished line do not count as an
    // answer.
    const size_t text = since.find_first_not_of("\r\n");
    if (text != std::string_view::npos &&
        since.find_first_of("\r\n", text) != std::string_view::npos)
        return false;
    return Clock::Current().NowMs() - m_queryMs < REPLY_LIMIT_MS;
}

}  // namespace lab
