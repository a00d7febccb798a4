#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shared/core/NoValue.h"
#include "shared/instruments/LabmasterProtocol.h"

// Any received characters give a finite reading or NO_VALUE, never a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const float v =
        lab::ParseLabmasterReading(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!std::isfinite(v)) std::abort();
    return 0;
}
