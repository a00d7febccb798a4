/*
 * Opens a DriverX device by name and moves single port bytes through it. Open picks the path
 * syntax and handshake from the platform id taken in the constructor; both ways must end with two
 * valid handles or none. ReadByte and WriteByte each build a fresh request and pass it to
 * Transfer, which stamps it with the device id and sends it on the first handle. Close also runs
 * from the destructor and does nothing on a closed client.
 */
#include "shared/instruments/CDriverXClient.h"

#include <cstdio>
#include <cstring>

#include "shared/instruments/DriverXDriver.h"

namespace lab {

CDriverXClient::CDriverXClient(DriverXDriver* driver, const void* owner)
    : m_driver(driver),
      m_owner(owner),
      m_platformId(driver ? driver->PlatformId() : DriverXDriver::PLATFORM_WIN32_NT) {}

CDriverXClient::~CDriverXClient() {
    Close();
}

bool CDriverXClient::Open(const char* name) {
    if (!name) name = "_Default30";
    // A second Open keeps the device already held and reports true, whatever name it is given.
    if (!m_driver || IsOpen()) return IsOpen();
    return m_platformId == DriverXDriver::PLATFORM_WIN32_WINDOWS ? OpenWin9x(name) : OpenNt(name);
}

bool CDriverXClient::OpenNt(const char* name) {
    char path[300];
    std::snprintf(path, sizeof path, "\\\\.\\%s", name);
    m_device = m_driver->Open(path, false);
    if (m_device >= 0) {
        m_second = m_driver->Open(path, true);
        if (m_second < 0) {
            // IsOpen looks at m_device alone, so a half-open pair has to be undone here or it
            // would pass for open.
            m_driver->Close(m_device);
            m_device = -1;
        }
    }
    return IsOpen();
}

bool CDriverXClient::OpenWin9x(const char* name) {
    const char* path = "\\\\.\\DRIVERX.VXD";
    m_device = m_driver->Open(path, false);
    if (m_device < 0) return false;
    uint8_t id[4] = {};
    uint32_t returned = 0;
    const bool ok = m_driver->IoControl(m_device, DRIVERX_IOCTL_OPEN_BY_NAME,
                                        reinterpret_cast<const uint8_t*>(name), std::strlen(name),
                                        id, sizeof id, &returned);
    const uint32_t deviceId = GetWord(id, 0);
    // The VxD path is the same for every device, so opening it is not enough: the lookup by name
    // must also succeed and return an id other than 0xFFFFFFFF.
    if (!ok || deviceId == 0xFFFFFFFF) {
        m_driver->Close(m_device);
        m_device = -1;
        return false;
    }
    m_second = m_driver->Open(path, true);
    if (m_second < 0) {
        m_driver->Close(m_device);
        m_device = -1;
        return false;
    }
    m_deviceId = deviceId;
    return true;
}

void CDriverXClient::Close() {
    if (!IsOpen()) return;
    m_driver->Close(m_device);
    if (m_second >= 0) m_driver->Close(m_second);
    m_device = m_second = -1;
}

bool CDriverXClient::Transfer(TransferRequest& request) {
    // An empty request succeeds without a control call, even on a closed client.
    if (GetWord(request, driverx::ENTRY_COUNT) == 0) return true;
    PutWord(request, driverx::DEVICE_ID, m_deviceId);
    PutWord(request, driverx::SEND_FLAG, 1);
    bool ok = false;
    if (IsOpen()) {
        std::lock_guard lock(m_lock);
        uint32_t returned = 0;
        ok = m_driver->IoControl(m_device, DRIVERX_IOCTL_TRANSFER, request.data(), request.size(),
                                 request.data(), request.size(), &returned);
    }
    if (ok) {
        FinishTransfer(request, {});
    } else {
        PutWord(request, driverx::ENTRY_COUNT, 0);
    }
    return ok;
}

uint8_t CDriverXClient::ReadByte(uint32_t offset) {
    TransferRequest request = BuildTransferRequest(DRIVERX_READ_BYTE, offset, 0);
    if (!Transfer(request)) return 0;
    return uint8_t(GetWord(request, DRIVERX_HEADER_SIZE + driverx::DATA));
}

bool CDriverXClient::WriteByte(uint32_t offset, uint8_t value) {
    TransferRequest request = BuildTransferRequest(DRIVERX_WRITE_BYTE, offset, value);
    return Transfer(request);
}

}  // namespace lab
