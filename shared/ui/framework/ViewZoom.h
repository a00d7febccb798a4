#pragma once

#include "shared/plot/DataWindow.h"
#include "shared/ui/framework/RectTracker.h"

namespace lab {

// A graph view's zoom: the rectangle the pointer drags, and the window in raw data units the
// view shows, all of data space until a zoom is taken.
struct ViewZoom {
    DataWindow ZoomWindow() const { return {m_zoomXMin, m_zoomYMin, m_zoomXMax, m_zoomYMax}; }
    // Back to all of data space.
    void ClearZoomWindow() {
        const DataWindow all;
        m_zoomXMin = all.xMin;
        m_zoomYMin = all.yMin;
        m_zoomXMax = all.xMax;
        m_zoomYMax = all.yMax;
    }

    RectTracker m_tracker;
    float m_zoomXMin = DataWindow{}.xMin;
    float m_zoomXMax = DataWindow{}.xMax;
    float m_zoomYMin = DataWindow{}.yMin;
    float m_zoomYMax = DataWindow{}.yMax;
};

}  // namespace lab
