#pragma once

#include <vector>

#include "shared/plot/DrawContext.h"

namespace lab {

// The fonts, pens and brushes of one drawing operation. At the end of the operation it selects
// back what was current before the operation's first selection of each kind, restores the text
// colour if it was changed, and deletes what it created. The text alignment is left as set.
class PlotResources {
public:
    explicit PlotResources(DrawContext& dc) : m_dc(dc) {}
    ~PlotResources();
    PlotResources(const PlotResources&) = delete;
    PlotResources& operator=(const PlotResources&) = delete;

    DrawObject Font(const FontSpec& font);
    DrawObject Pen(const PenSpec& pen);
    DrawObject Brush(Rgb colour);
    void Select(DrawObject object);
    void TextColour(Rgb colour);

private:
    enum Kind { FONT, PEN, BRUSH, KINDS };
    struct Created {
        DrawObject id;
        Kind kind;
    };

    DrawObject Keep(DrawObject id, Kind kind);

    DrawContext& m_dc;
    std::vector<Created> m_created;
    DrawObject m_previous[KINDS] = {0, 0, 0};
    bool m_colourChanged = false;
    Rgb m_previousColour;
};

}  // namespace lab
