#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace lab {

// The system side a DriverX client talks to: opening the device by path and control calls on
// the handle, as the Windows device interface offers them.
class DriverXDriver {
public:
    static constexpr int PLATFORM_WIN32_WINDOWS = 1;
    static constexpr int PLATFORM_WIN32_NT = 2;

    virtual ~DriverXDriver() = default;
    // The platform family the driver belongs to; anything but 1 counts as the NT family.
    virtual int PlatformId() const { return PLATFORM_WIN32_NT; }
    // A handle (>= 0) or -1.
    virtual int Open(const std::string& path, bool overlapped) = 0;
    virtual void Close(int handle) = 0;
    // The buffered control call: reads inSize bytes of input, writes up to outSize bytes of
    // output (the same buffer may serve both) and reports how many it wrote.
    virtual bool IoControl(int handle, uint32_t code, const uint8_t* in, size_t inSize,
                           uint8_t* out, size_t outSize, uint32_t* returned) = 0;
};

}  // namespace lab
