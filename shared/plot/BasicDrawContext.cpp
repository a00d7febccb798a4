/*
 * Keeps a drawing surface's fonts, pens and brushes in a map under increasing ids, with one slot
 * per kind holding the id that is selected. Creating stores an object without selecting it;
 * selecting finds the slot from the stored object's kind. Deletion refuses an id held in a slot,
 * so looking up the current font, pen or brush finds an object. Text widths come from a fixed
 * table of advances.
 */
#include "shared/plot/BasicDrawContext.h"

namespace lab {
namespace {

// Arial's metrics in its own units: 2048 to the em, a character cell (ascent + descent) of
// 2288, and the advances of the characters the engine writes most.
constexpr int ARIAL_CELL = 2288;

// An accented letter reaches this as its UTF-8 lead byte and falls to the default, so it counts as
// wide as a digit.
int ArialAdvance(unsigned char c) {
    if (c >= '0' && c <= '9') return 1139;
    switch (c) {
        case '.':
        case ',':
        case ' ':
        case ':':
        case 'I':
        case 'f':
        case 't':
            return 569;
        case '-':
        case '(':
        case ')':
        case 'r':
            return 682;
        case 'i':
        case 'l':
        case 'j':
            return 455;
        case '*':
            return 797;
        case '=':
        case '+':
            return 1196;
        case 'm':
        case 'M':
            return 1706;
        case 'W':
            return 1933;
        case 'w':
            return 1479;
        default:
            return c >= 'A' && c <= 'Z' ? 1366 : 1139;
    }
}

}  // namespace

BasicDrawContext::BasicDrawContext() {
    // The ids taken here lie below m_next's start of 4, so no created object collides with them.
    m_objects.emplace(STOCK_FONT, FontSpec{"System", 16, 700});
    m_objects.emplace(STOCK_PEN, PenSpec{0, RGB_BLACK});
    m_objects.emplace(STOCK_BRUSH, Brush{RGB_WHITE});
}

// Ids count up and are not reused after a deletion, so a stale one is counted as a fault instead
// of reaching a newer object.
DrawObject BasicDrawContext::Add(Object object) {
    ++m_settingChanges;
    const DrawObject id = m_next++;
    m_objects.emplace(id, std::move(object));
    return id;
}

DrawObject BasicDrawContext::CreateFont(const FontSpec& font) {
    return Add(font);
}
DrawObject BasicDrawContext::CreatePen(const PenSpec& pen) {
    return Add(pen);
}
DrawObject BasicDrawContext::CreateSolidBrush(Rgb colour) {
    return Add(Brush{colour});
}

DrawObject& BasicDrawContext::SlotOf(const Object& object) {
    if (std::holds_alternative<FontSpec>(object)) return m_font;
    if (std::holds_alternative<PenSpec>(object)) return m_pen;
    return m_brush;
}

// The returned id can be selected again to restore the old state. An unknown id leaves the
// selection alone and gives 0, which is no object's id.
DrawObject BasicDrawContext::SelectObject(DrawObject object) {
    ++m_settingChanges;
    const auto it = m_objects.find(object);
    if (it == m_objects.end()) {
        ++m_faults;
        return 0;
    }
    DrawObject& slot = SlotOf(it->second);
    const DrawObject previous = slot;
    slot = object;
    return previous;
}

void BasicDrawContext::DeleteObject(DrawObject object) {
    ++m_settingChanges;
    const auto it = m_objects.find(object);
    // Stock ids are 1 to 3, so one comparison covers them.
    if (it == m_objects.end() || object <= STOCK_BRUSH || object == m_font || object == m_pen ||
        object == m_brush) {
        ++m_faults;
        return;
    }
    m_objects.erase(it);
}

Rgb BasicDrawContext::SetTextColour(Rgb colour) {
    ++m_settingChanges;
    const Rgb previous = m_textColour;
    m_textColour = colour;
    return previous;
}

int BasicDrawContext::SetTextAlign(int align) {
    ++m_settingChanges;
    const int previous = m_align;
    m_align = align;
    return previous;
}

void BasicDrawContext::SetWindowOrigin(int x, int y) {
    ++m_settingChanges;
    m_originX = x;
    m_originY = y;
}

void BasicDrawContext::MoveTo(int x, int y) {
    m_posX = x;
    m_posY = y;
}

void BasicDrawContext::LineTo(int x, int y) {
    DrawSegment(m_posX, m_posY, x, y);
    m_posX = x;
    m_posY = y;
}

int BasicDrawContext::TextWidth(const FontSpec& font, const std::string& text) {
    long advance = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) == 0x80) continue;  // the rest of a UTF-8 sequence
        advance += ArialAdvance(c);
    }
    // Scaling the sum truncates once, not per character: "-1.5" at height 450 gives 3529 * 450 /
    // 2288 = 694.
    return static_cast<int>(advance * font.height / ARIAL_CELL);
}

const FontSpec& BasicDrawContext::CurrentFont() const {
    return std::get<FontSpec>(m_objects.at(m_font));
}

const PenSpec& BasicDrawContext::CurrentPen() const {
    return std::get<PenSpec>(m_objects.at(m_pen));
}

Rgb BasicDrawContext::CurrentBrush() const {
    return std::get<Brush>(m_objects.at(m_brush)).colour;
}

int BasicDrawContext::LiveObjects() const {
    return static_cast<int>(m_objects.size()) - 3;
}

}  // namespace lab
