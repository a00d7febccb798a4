#pragma once

#include <map>
#include <variant>

#include "shared/plot/DrawContext.h"

namespace lab {

// Keeps the objects, the selection and the text settings of a surface, so that concrete
// surfaces only draw. It also counts misuse of objects (selecting or deleting an unknown
// object, deleting a selected or stock one), which the tests read.
class BasicDrawContext : public DrawContext {
public:
    BasicDrawContext();

    DrawObject CreateFont(const FontSpec& font) override;
    DrawObject CreatePen(const PenSpec& pen) override;
    DrawObject CreateSolidBrush(Rgb colour) override;
    DrawObject SelectObject(DrawObject object) override;
    void DeleteObject(DrawObject object) override;
    Rgb SetTextColour(Rgb colour) override;
    int SetTextAlign(int align) override;
    void SetWindowOrigin(int x, int y) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    // Arial's advances: surfaces without font metrics of their own measure like the face the
    // engine asks for.
    int TextWidth(const FontSpec& font, const std::string& text) override;

    const FontSpec& CurrentFont() const;
    const PenSpec& CurrentPen() const;
    Rgb CurrentBrush() const;
    DrawObject SelectedFont() const { return m_font; }
    DrawObject SelectedPen() const { return m_pen; }
    DrawObject SelectedBrush() const { return m_brush; }
    Rgb TextColour() const { return m_textColour; }
    int TextAlign() const { return m_align; }
    int WindowOriginX() const { return m_originX; }
    int WindowOriginY() const { return m_originY; }

    // Objects created and not deleted yet (stock objects excluded).
    int LiveObjects() const;
    int Faults() const { return m_faults; }
    // Calls that changed the settings of the surface (objects, colours, alignment, origin).
    int SettingChanges() const { return m_settingChanges; }

    // Stock objects selected at the start.
    static constexpr DrawObject STOCK_FONT = 1;
    static constexpr DrawObject STOCK_PEN = 2;
    static constexpr DrawObject STOCK_BRUSH = 3;

protected:
    // A line from the current position, in logical units.
    virtual void DrawSegment(int x0, int y0, int x1, int y1) = 0;

private:
    struct Brush {
        Rgb colour;
    };
    using Object = std::variant<FontSpec, PenSpec, Brush>;

    DrawObject Add(Object object);
    DrawObject& SlotOf(const Object& object);

    std::map<DrawObject, Object> m_objects;
    DrawObject m_next = 4;
    DrawObject m_font = STOCK_FONT;
    DrawObject m_pen = STOCK_PEN;
    DrawObject m_brush = STOCK_BRUSH;
    Rgb m_textColour = RGB_BLACK;
    int m_align = ALIGN_LEFT | ALIGN_TOP;
    int m_originX = 0;
    int m_originY = 0;
    int m_posX = 0;
    int m_posY = 0;
    int m_faults = 0;
    int m_settingChanges = 0;
};

}  // namespace lab
