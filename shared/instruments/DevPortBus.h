#pragma once

#include <string>

#include "shared/instruments/PortBus.h"

namespace lab {

// Ports through the kernel's /dev/port (a byte at file offset = port number). Opened on first
// use; when it cannot be opened, reads give 0xFF (an empty ISA bus) and writes are lost.
class DevPortBus : public PortBus {
public:
    explicit DevPortBus(std::string path = "/dev/port") : m_path(std::move(path)) {}
    ~DevPortBus() override;
    DevPortBus(const DevPortBus&) = delete;
    DevPortBus& operator=(const DevPortBus&) = delete;

    uint8_t In(uint16_t port) override;
    void Out(uint16_t port, uint8_t value) override;

private:
    bool Ready();

    std::string m_path;
    int m_fd = -1;
    bool m_tried = false;
};

}  // namespace lab
