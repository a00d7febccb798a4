#pragma once

#include <cstdint>
#include <mutex>

#include "shared/instruments/DriverXProtocol.h"

namespace lab {

class DriverXDriver;

// Client of the DriverX port-I/O driver: one device, one transfer request per port byte.
class CDriverXClient {
public:
    // driver may be null (no driver in this process): every Open then fails.
    explicit CDriverXClient(DriverXDriver* driver, const void* owner = nullptr);
    ~CDriverXClient();
    CDriverXClient(const CDriverXClient&) = delete;
    CDriverXClient& operator=(const CDriverXClient&) = delete;

    // Opens the device; "_Default30" when name is null. True when the device handle is valid.
    bool Open(const char* name = nullptr);
    void Close();
    uint8_t ReadByte(uint32_t offset);
    bool WriteByte(uint32_t offset, uint8_t value);

    bool IsOpen() const { return m_device >= 0; }
    int PlatformId() const { return m_platformId; }
    // The card object the client works for.
    const void* Owner() const { return m_owner; }

private:
    bool OpenNt(const char* name);
    bool OpenWin9x(const char* name);
    // Sends the request and updates it in place; false when the control call failed.
    bool Transfer(TransferRequest& request);

    DriverXDriver* m_driver;
    const void* m_owner;
    int m_platformId;
    int m_device = -1;
    int m_second = -1;
    uint32_t m_deviceId = 0;
    std::mutex m_lock;
};

}  // namespace lab
