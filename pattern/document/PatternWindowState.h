#pragma once

#include <cstdint>

class QWidget;

namespace goniax {

class CVexView;

// A document's window and pointer state, never stored in its file.
struct PatternWindowState {
    CVexView* m_pView = nullptr;  // set by the view when it is first updated
    QWidget* m_pFrame = nullptr;  // the view's child window, set with m_pView
    int16_t m_frameWidth = 800;   // client size given to the child window, pixels
    int16_t m_frameHeight = 557;
    int16_t m_mouseX = -1;  // last pointer position, view pixels
    int16_t m_mouseY = -1;
    // Last left click, view pixels: the readout is relative while m_refX is non-zero and the
    // mark is drawn while both are.
    int16_t m_refX = 0;
    int16_t m_refY = 0;
    float m_markX = 0.0f;  // marked point in displayed data units
    float m_markY = 0.0f;
    float m_pageWidth = 280.0f;  // drawing size, logical units
    float m_pageHeight = 195.0f;
    // The half-intensity angles of the shown curves are marked on the views.
    bool m_halfLevelMarks = false;
};

}  // namespace goniax
