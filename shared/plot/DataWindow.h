#pragma once

namespace lab {

// A view's zoom window in raw data units; the default spans all of data space.
struct DataWindow {
    float xMin = -1e10f;
    float yMin = -1e10f;
    float xMax = 1e10f;
    float yMax = 1e10f;
};

}  // namespace lab
