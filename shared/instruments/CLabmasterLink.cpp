#include "shared/instruments/CLabmasterLink.h"

#include "shared/core/Clock.h"
#include "shared/instruments/LabmasterProtocol.h"

namespace lab {

CLabmasterLink::CLabmasterLink(int model, int port)
    : m_buffer(std::make_unique<std::string>()), m_window(CreateSerialWindow()), m_model(model) {
    m_window->Monitor().Open(port, model, m_buffer.get());
}

CLabmasterLink::~CLabmasterLink() {
    m_window->Monitor().Close();
}

void CLabmasterLink::Query() {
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

}  // namespace lab
