#pragma once

#include <cstdint>

class QWidget;

namespace lab {

// A document's window and pointer state, never stored in its file. View is the program's view
// class; each program gives the sizes a new document's window starts with.
template <class View>
struct DocumentWindowState {
    struct StartSizes {
        int16_t frameWidth;
        int16_t frameHeight;
        float pageWidth;
        float pageHeight;
    };

    explicit DocumentWindowState(StartSizes sizes)
        : m_frameWidth(sizes.frameWidth),
          m_frameHeight(sizes.frameHeight),
          m_pageWidth(sizes.pageWidth),
          m_pageHeight(sizes.pageHeight) {}

    View* m_pView = nullptr;      // set by the view when it is first updated
    QWidget* m_pFrame = nullptr;  // the view's child window, set with m_pView
    int16_t m_frameWidth;         // client size given to the child window, pixels
    int16_t m_frameHeight;
    int16_t m_mouseX = -1;  // last pointer position, view pixels
    int16_t m_mouseY = -1;
    // Last left click, view pixels: the readout is relative while m_refX is non-zero and the
    // mark is drawn while both are.
    int16_t m_refX = 0;
    int16_t m_refY = 0;
    float m_markX = 0.0f;  // marked point in displayed data units
    float m_markY = 0.0f;
    float m_pageWidth;  // drawing size, logical units
    float m_pageHeight;
};

}  // namespace lab
