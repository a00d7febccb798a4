/*
 * Drawing calls are appended to one list in call order, each as a record of its geometry and the
 * drawing state current at that moment. Make fills in the state and the calling method adds the
 * coordinates or text. The queries scan that list from the start.
 */
#include "shared/plot/RecordingDrawContext.h"

namespace lab {

RecordingDrawContext::Op RecordingDrawContext::Make(Kind kind) const {
    Op op;
    op.kind = kind;
    op.pen = CurrentPen();
    op.brush = CurrentBrush();
    op.font = CurrentFont();
    op.textColour = TextColour();
    op.align = TextAlign();
    // Coordinates are recorded as passed, without the origin applied: x = 100 under origin 30 lies
    // 70 units from the left edge.
    op.originX = WindowOriginX();
    op.originY = WindowOriginY();
    return op;
}

void RecordingDrawContext::DrawSegment(int x0, int y0, int x1, int y1) {
    Op op = Make(Kind::Segment);
    op.x0 = x0;
    op.y0 = y0;
    op.x1 = x1;
    op.y1 = y1;
    m_ops.push_back(std::move(op));
}

void RecordingDrawContext::Rectangle(int left, int top, int right, int bottom) {
    Op op = Make(Kind::Rectangle);
    op.x0 = left;
    op.y0 = top;
    op.x1 = right;
    op.y1 = bottom;
    m_ops.push_back(std::move(op));
}

void RecordingDrawContext::Arc(int16_t left, int16_t top, int16_t right, int16_t bottom,
                               int16_t startX, int16_t startY, int16_t endX, int16_t endY) {
    Op op = Make(Kind::Arc);
    op.x0 = left;
    op.y0 = top;
    op.x1 = right;
    op.y1 = bottom;
    op.startX = startX;
    op.startY = startY;
    op.endX = endX;
    op.endY = endY;
    m_ops.push_back(std::move(op));
}

void RecordingDrawContext::TextOut(int x, int y, const std::string& text) {
    Op op = Make(Kind::Text);
    op.x0 = x;
    // This is only the anchor point; the recorded alignment tells which part of the text sits on
    // it.
    op.y0 = y;
    op.text = text;
    m_ops.push_back(std::move(op));
}

std::vector<RecordingDrawContext::Op> RecordingDrawContext::OfKind(Kind kind) const {
    std::vector<Op> out;
    for (const Op& op : m_ops)
        if (op.kind == kind) out.push_back(op);
    return out;
}

std::vector<std::string> RecordingDrawContext::Texts() const {
    std::vector<std::string> out;
    for (const Op& op : m_ops)
        if (op.kind == Kind::Text) out.push_back(op.text);
    return out;
}

// Gives the first exact match, or null. The pointer leads into the list itself, so don't keep it
// across further drawing calls.
const RecordingDrawContext::Op* RecordingDrawContext::FindText(const std::string& text) const {
    for (const Op& op : m_ops)
        if (op.kind == Kind::Text && op.text == text) return &op;
    return nullptr;
}

}  // namespace lab
