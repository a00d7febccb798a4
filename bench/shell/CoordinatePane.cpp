/*
 * Turns the mouse pixel kept in the document's window state into displayed units through the page
 * mapping, then formats it for the status bar as a position or as a distance from a reference
 * pixel.
 */
#include "bench/shell/CoordinatePane.h"

#include "bench/document/CVexDoc.h"
#include "shared/core/CrtFormat.h"
#include "shared/plot/PageMap.h"

namespace vex {

QString CoordinateText(const CVexDoc& doc, int clientWidth, int clientHeight) {
    const lab::PageMap map = lab::PageMap::From(doc);
    const lab::PlotPoint p = map.PixelToData(clientWidth, clientHeight, doc.m_window.m_mouseX, doc.m_window.m_mouseY);
    if (!lab::IsFinite(p)) return QString();
    std::string a;
    std::string b;
    // A reference x of 0 pixels stands for no reference, whatever m_refY holds.
    if (doc.m_window.m_refX == 0) {
        a = lab::CrtFormat("X:%1.3f", static_cast<double>(p.x));
        b = lab::CrtFormat("Y:%1.3f", static_cast<double>(p.y));
    } else {
        const lab::PlotPoint r = map.PixelToData(clientWidth, clientHeight, doc.m_window.m_refX, doc.m_window.m_refY);
        if (!lab::IsFinite(r)) return QString();
        // With p.x at 12.5 and r.x at 10, this gives "dX:2.500".
        a = lab::CrtFormat("dX:%1.3f", static_cast<double>(p.x - r.x));
        b = lab::CrtFormat("dY:%1.3f", static_cast<double>(p.y - r.y));
    }
    return QString::fromStdString(
        lab::CrtFormat("[%d] %s, %s", doc.m_docIndex, a.c_str(), b.c_str()));
}

}  // namespace vex
