#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "shared/instruments/PortBus.h"

namespace labtest {

// A port bus that records every access and answers reads from a function of the port.
class RecordingBus : public lab::PortBus {
public:
    struct Access {
        bool write;
        uint16_t port;
        uint8_t value;
        bool operator==(const Access&) const = default;
    };

    std::function<uint8_t(uint16_t port)> reader;
    std::vector<Access> log;

    uint8_t In(uint16_t port) override {
        const uint8_t value = reader ? reader(port) : 0;
        log.push_back({false, port, value});
        return value;
    }
    void Out(uint16_t port, uint8_t value) override {
        m_last[port & 0xFFF] = value;
        log.push_back({true, port, value});
    }

    // The last byte written to a port (0 before any write).
    uint8_t LastWritten(uint16_t port) const { return m_last[port & 0xFFF]; }
    // Bytes written to one port, in order.
    std::vector<uint8_t> Written(uint16_t port) const {
        std::vector<uint8_t> bytes;
        for (const Access& a : log)
            if (a.write && a.port == port) bytes.push_back(a.value);
        return bytes;
    }
    int Reads(uint16_t port) const {
        int n = 0;
        for (const Access& a : log) n += !a.write && a.port == port;
        return n;
    }

private:
    uint8_t m_last[0x1000] = {};
};

}  // namespace labtest
