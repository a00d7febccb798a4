#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "shared/core/DrawingState.h"

namespace lab {

// A pair of floats in one of the plot's coordinate systems: raw table values, displayed units
// (table value times the axis multiplier), page millimetres (y up) or client pixels (y down).
struct PlotPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A client pixel as the views keep it.
struct PixelPoint {
    int16_t x = 0;
    int16_t y = 0;
};

// Frame edges on the page, millimetres.
struct PageFrame {
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// How one drawing places its data: on the page (raw value to millimetres from the axis
// crossing), in displayed units (axis multipliers) and on a client area that shows the frame
// isotropically. The engine computes it, leaves it in the document's drawing state, and the
// views and status panes read mouse positions back through it. Every conversion keeps the
// float arithmetic in the one order the drawing uses, so a point converts to the same bits
// wherever it is converted.
struct PageMap {
    PageFrame frame;
    float scaleX = 1.0f, scaleY = 1.0f;    // mm per raw unit
    float originX = 0.0f, originY = 0.0f;  // raw value at the axis crossing
    float unitX = 1.0f, unitY = 1.0f;      // power-of-ten axis multipliers

    static PageMap From(const DrawingState& s) {
        PageMap m;
        m.frame = {s.m_xMin, s.m_xMax, s.m_yMin, s.m_yMax};
        m.scaleX = s.m_scaleX;
        m.scaleY = s.m_scaleY;
        m.originX = s.m_originX;
        m.originY = s.m_originY;
        m.unitX = s.m_unitX;
        m.unitY = s.m_unitY;
        return m;
    }
    void SaveTo(DrawingState& s) const {
        s.m_xMin = frame.xMin;
        s.m_xMax = frame.xMax;
        s.m_yMin = frame.yMin;
        s.m_yMax = frame.yMax;
        s.m_scaleX = scaleX;
        s.m_scaleY = scaleY;
        s.m_originX = originX;
        s.m_originY = originY;
        s.m_unitX = unitX;
        s.m_unitY = unitY;
    }

    // Raw values to page millimetres; in double where the value is a double.
    float PageX(float raw) const { return (raw - originX) * scaleX; }
    float PageY(float raw) const { return (raw - originY) * scaleY; }
    double PageX(double raw) const { return (raw - originX) * scaleX; }
    double PageY(double raw) const { return (raw - originY) * scaleY; }
    PlotPoint RawToPage(PlotPoint raw) const { return {PageX(raw.x), PageY(raw.y)}; }

    // Displayed units and raw values.
    PlotPoint DataToRaw(PlotPoint data) const { return {data.x / unitX, data.y / unitY}; }
    PlotPoint RawToData(PlotPoint raw) const { return {raw.x * unitX, raw.y * unitY}; }
    PlotPoint DataToPage(PlotPoint data) const {
        return {(data.x / unitX - originX) * scaleX, (data.y / unitY - originY) * scaleY};
    }
    PlotPoint PageToData(PlotPoint page) const {
        return {(page.x / scaleX + originX) * unitX, (page.y / scaleY + originY) * unitY};
    }

    // Pixels per page millimetre of a client area: the smaller of the two axes' ratios, so the
    // whole frame fits undistorted, anchored at the top-left corner.
    float PixelsPerMm(int clientWidth, int clientHeight) const {
        const float kx = static_cast<float>(clientWidth) / (frame.xMax - frame.xMin);
        const float ky = static_cast<float>(clientHeight) / (frame.yMax - frame.yMin);
        return std::min(kx, ky);
    }
    PlotPoint PixelToPage(int clientWidth, int clientHeight, float px, float py) const {
        const float k = PixelsPerMm(clientWidth, clientHeight);
        return {px / k + frame.xMin, frame.yMax - py / k};
    }
    // Each coordinate truncated toward zero and kept within 16 bits, so a point far off the
    // page cannot overflow.
    PixelPoint PageToPixel(int clientWidth, int clientHeight, PlotPoint page) const {
        const float k = PixelsPerMm(clientWidth, clientHeight);
        return {TruncToPixel(k * (page.x - frame.xMin)), TruncToPixel(k * (frame.yMax - page.y))};
    }
    PlotPoint PixelToData(int clientWidth, int clientHeight, float px, float py) const {
        return PageToData(PixelToPage(clientWidth, clientHeight, px, py));
    }

private:
    static int16_t TruncToPixel(float v) {
        if (std::isnan(v)) return 0;
        return static_cast<int16_t>(std::clamp(std::trunc(v), -32768.0f, 32767.0f));
    }
};

// Both coordinates are finite numbers. A client area without height or width (a collapsed or
// minimised window) or a drawing state not yet set makes the pixel conversions divide by zero.
inline bool IsFinite(PlotPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace lab
