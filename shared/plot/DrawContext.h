#pragma once

#include <cstdint>
#include <string>

#include "shared/plot/Rgb.h"

namespace lab {

// Text alignment codes of the drawing surface; a horizontal and a vertical code are added.
inline constexpr int ALIGN_LEFT = 0;
inline constexpr int ALIGN_RIGHT = 2;
inline constexpr int ALIGN_CENTRE = 6;
inline constexpr int ALIGN_TOP = 0;
inline constexpr int ALIGN_BOTTOM = 8;
inline constexpr int ALIGN_BASELINE = 24;

// Handle of a font, pen or brush created on a context; 0 is no object.
using DrawObject = int;

struct FontSpec {
    std::string face;
    int height = 0;  // cell height in logical units
    int weight = 400;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct PenSpec {
    int width = 0;  // logical units; 0 draws one device pixel wide
    Rgb colour;

    friend bool operator==(const PenSpec&, const PenSpec&) = default;
};

// The surface the plot engine draws on, in logical units with y pointing up. Objects are
// created, selected (which returns the object of the same kind selected before) and deleted
// by their creator once they are no longer selected.
class DrawContext {
public:
    virtual ~DrawContext() = default;

    virtual DrawObject CreateFont(const FontSpec& font) = 0;
    virtual DrawObject CreatePen(const PenSpec& pen) = 0;
    virtual DrawObject CreateSolidBrush(Rgb colour) = 0;
    virtual DrawObject SelectObject(DrawObject object) = 0;
    virtual void DeleteObject(DrawObject object) = 0;

    // Both return the previous setting.
    virtual Rgb SetTextColour(Rgb colour) = 0;
    virtual int SetTextAlign(int align) = 0;

    // The logical point that appears at the top-left corner of the device area.
    virtual void SetWindowOrigin(int x, int y) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Outlined with the current pen, filled with the current brush.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // Counter-clockwise arc of the ellipse in the box from the start radial to the end radial;
    // equal radials give the whole ellipse. Nothing is filled.
    virtual void Arc(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t startX,
                     int16_t startY, int16_t endX, int16_t endY) = 0;
    // UTF-8 text at (x, y) with the current font, text colour and alignment.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Advance width, in logical units, of the text drawn in the font; a measurement only,
    // nothing is selected or drawn.
    virtual int TextWidth(const FontSpec& font, const std::string& text) = 0;
};

}  // namespace lab
