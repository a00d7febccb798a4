/*
 * Turns the mouse position kept in the document into the status-bar readout. CoordinateText maps
 * the mouse and reference pixels to data units with one page map, then Readout picks one of four
 * forms from two choices: reference or not, cartesian or polar. The angle helpers work in degrees
 * and share a single wrapping step.
 */
#include "pattern/shell/CoordinatePane.h"

#include <cmath>
#include <numbers>

#include "pattern/document/CVexDoc.h"
#include "shared/core/CrtFormat.h"
#include "shared/plot/PageMap.h"

namespace goniax {
namespace {

double ToDegrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

double Radius(double x, double y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

double WrapDegrees(double degrees) {
    // One turn is enough because the inputs are an atan2 angle or the difference of two, so never
    // beyond 360 either way. For example 170 - (-170) = 340 becomes -20, the short way round.
    if (degrees > 180.0) return degrees - 360.0;
    if (degrees < -180.0) return degrees + 360.0;
    return degrees;
}

double AngleDegrees(double x, double y) {
    return WrapDegrees(ToDegrees(std::atan2(y, x)));
}

QString Readout(float x, float y, bool hasReference, float xr, float yr, bool polar) {
    std::string a;
    std::string b;
    if (!hasReference && !polar) {
        a = lab::CrtFormat("X:%1.3f", static_cast<double>(x));
        b = lab::CrtFormat("Y:%1.3f", static_cast<double>(y));
    } else if (!hasReference) {
        a = lab::CrtFormat("R:%1.3f", Radius(x, y));
        b = lab::CrtFormat("a(°):%1.3f", AngleDegrees(x, y));
    } else if (!polar) {
        a = lab::CrtFormat("dX:%1.3f", static_cast<double>(x - xr));
        b = lab::CrtFormat("dY:%1.3f", static_cast<double>(y - yr));
    } else {
        a = lab::CrtFormat("dR:%1.3f", Radius(x, y) - Radius(xr, yr));
        const double difference = std::atan2(y, x) - std::atan2(yr, xr);
        b = lab::CrtFormat("da(°):%1.3f", WrapDegrees(ToDegrees(difference)));
    }
    return QString::fromStdString(lab::CrtFormat("%s, %s", a.c_str(), b.c_str()));
}

QString CoordinateText(const CVexDoc& doc, int clientWidth, int clientHeight) {
    const lab::PageMap map = lab::PageMap::From(doc);
    const lab::PlotPoint p =
        map.PixelToData(clientWidth, clientHeight, doc.m_window.m_mouseX, doc.m_window.m_mouseY);
    const lab::PlotPoint r =
        map.PixelToData(clientWidth, clientHeight, doc.m_window.m_refX, doc.m_window.m_refY);
    // A reference x of 0 means no reference click, so r is then neither checked nor shown.
    if (!lab::IsFinite(p) || (doc.m_window.m_refX != 0 && !lab::IsFinite(r))) return QString();
    return Readout(p.x, p.y, doc.m_window.m_refX != 0, r.x, r.y, doc.m_shownMask < 0);
}

}  // namespace goniax
