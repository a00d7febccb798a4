#pragma once

#include <string>
#include <vector>

#include "shared/plot/BasicDrawContext.h"

namespace lab {

// Remembers every primitive with the settings it was drawn with, for layout tests.
class RecordingDrawContext : public BasicDrawContext {
public:
    enum class Kind { Segment, Rectangle, Arc, Text };

    struct Op {
        Kind kind = Kind::Segment;
        // Segment: from (x0, y0) to (x1, y1). Rectangle and arc: box (x0, y0) - (x1, y1).
        // Text: position (x0, y0).
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int startX = 0, startY = 0, endX = 0, endY = 0;  // arc radials
        std::string text;
        PenSpec pen;
        Rgb brush;
        FontSpec font;
        Rgb textColour;
        int align = 0;
        int originX = 0, originY = 0;  // window origin when drawn
    };

    void Rectangle(int left, int top, int right, int bottom) override;
    void Arc(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t startX,
             int16_t startY, int16_t endX, int16_t endY) override;
    void TextOut(int x, int y, const std::string& text) override;

    const std::vector<Op>& Ops() const { return m_ops; }
    std::vector<Op> OfKind(Kind kind) const;
    std::vector<std::string> Texts() const;
    // The first text op with exactly this text, or nullptr.
    const Op* FindText(const std::string& text) const;
    void Clear() { m_ops.clear(); }

protected:
    void DrawSegment(int x0, int y0, int x1, int y1) override;

private:
    Op Make(Kind kind) const;
    std::vector<Op> m_ops;
};

}  // namespace lab
