#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shared/plot/DrawContext.h"
#include "shared/plot/PlotLayout.h"
#include "shared/plot/PlotSource.h"
#include "shared/plot/PlotStage.h"
#include "shared/plot/PlotStyle.h"

namespace lab {

class PlotResources;

// The plot engine of both programs, built for one paint or print pass. It works on a page in
// millimetres (y up), converts each coordinate to logical units by truncation, and leaves its
// geometry in the document through SaveState.
class CPlot {
public:
    static constexpr float SCREEN_UNITS_PER_MM = 100.0f;
    static constexpr float PRINT_UNITS_PER_MM = 56.692913f;

    CPlot(DrawContext& dc, PlotDocument& doc, const PlotStyle& style, float unitsPerMm);

    // Data window: only points strictly inside take part.
    void ResetWindow();
    void SetWindow(float x1, float y1, float x2, float y2);

    // Curve slots of the pattern program.
    void SetTitle(const std::string& title) { m_title = title; }
    void SetXColumn(int16_t slot, int16_t column, const std::string& label);
    void SetYColumn(int16_t slot, int16_t column, const std::string& label);

    // 0 = drawn, 1 = nothing to draw (and nothing selected or changed on the device).
    int16_t DrawCartesian(int16_t graph, const std::string& title);  // bench graph set
    int16_t DrawCartesian();                                         // curve slots
    int16_t DrawPolar(float radiansPerUnit);
    // Whether DrawCartesian(graph, ...) would draw with the window set: some slot keeps two
    // points. Nothing is drawn.
    bool HasCartesianPoints(int16_t graph) const;

    void DrawCursorMark(Rgb colour, float x, float y);
    void DrawPolarCursorMark(Rgb colour, float x, float y);
    void DrawPointMark(Rgb colour, float x, float y);

    void DrawFits(int16_t graph);
    void DrawFitLine(int16_t fit, float slope, float intercept);
    void DrawFitCurve(int16_t fit, PatternFitSource& fitSet);
    void ClippedCircle(float cx, float cy, float r, float left, float bottom, float right,
                       float top);

    void SaveState();

    // The part of the graph DrawCartesian and DrawPolar draw; the whole graph by default.
    void SetStage(const PlotStage& stage) { m_stage = stage; }
    const PlotStage& Stage() const { return m_stage; }

    // Primitives, page millimetres.
    void MoveTo(float x, float y);
    void LineTo(float x, float y);
    void Line(float x1, float y1, float x2, float y2);
    void Text(float x, float y, const std::string& text);
    void Box(float x1, float y1, float x2, float y2);
    void Outline(float x1, float y1, float x2, float y2);
    void Circle(float cx, float cy, float r);

    // Logical coordinate of a page coordinate.
    int ToLogical(float v) const;

    // Working geometry (what SaveState writes).
    const PageMap& Map() const { return m_map; }
    DrawingState Geometry() const;

private:
    static constexpr int SLOTS = 10;

    struct Slot {
        int xColumn = -1;
        int yColumn = -1;
        std::string xName;
        std::string yName;
    };

    // Fonts and pens of a graph's page, created at its start.
    struct PageObjects {
        DrawObject labelFont;
        DrawObject footerFont;
        DrawObject framePen;
        DrawObject gridPen;
    };

    bool BenchSlots(int16_t graph, Slot* slots) const;
    // The extent of the points inside the window; false when no slot keeps two.
    bool GatherCartesian(const Slot* slots, int count, int graph, DataExtent& extent) const;
    int16_t DrawCartesianSlots(const Slot* slots, int count, int graph, const std::string& title);
    void DrawCartesianCurves(const Slot* slots, int count, int graph);
    void PatternSlots(Slot slots[SLOTS]) const;
    void DrawPolarCurves(const Slot* slots, float radiansPerUnit);

    // Steps shared by the cartesian graph and the polar diagram.
    void UseGeometry(const PageMap& map);
    PageObjects CreatePageObjects(PlotResources& res) const;
    void DrawFrames(PlotResources& res, const PageObjects& objects, const AxisBox& box,
                    bool filled);
    void DrawOwnerLine();
    // Width on the page of a tick label in the label font, as this surface draws it.
    LabelWidth LabelWidthOnPage();
    void BeginTickLabels(PlotResources& res, const PageObjects& objects);
    // Each tick's label, hanging under the x axis or left of the y axis, then its grid lines.
    void DrawTicks(const AxisTicks& axis, bool alongX, const std::function<void(float)>& grid);
    void DrawScaleLine(const AxisBox& box, const std::string& text);
    // Axis names in the slot colours and the title; bareWhenUnity leaves out a unit multiplier.
    void DrawNamesAndTitle(PlotResources& res, const Slot* slots, int count, const AxisBox& box,
                           bool bareWhenUnity, const std::string& title);
    // Start of a left-aligned label text at x, moved left where it would cross the frame.
    float LeftOfPageEdge(float x, const std::string& text);
    bool ColumnUsable(int column) const;
    int Rows() const;
    float Cell(int row, int column) const { return m_doc.Value(row, column); }
    uint8_t FlagOf(int graph, int slot, int row) const;
    bool InsideWindow(float x, float y) const;
    std::string AxisName(int slot, const std::string& name, float unit, bool bareWhenUnity) const;
    void DrawFooterDate(float x, float y);
    void DrawMark(Rgb colour, float X, float Y);
    // The line y = slope x + intercept between the edges of the inset frame; ends receives
    // {left x, left y, right x, right y} and drawn whether both crossings exist.
    void DrawClippedLine(float slope, float intercept, float ends[4], bool& drawn);
    void DrawFittedRows(int graph, int curve, const double coef[8]);
    FontSpec Font(float factor) const;
    // Whether the curve segment ending at row p is only measured (see PlotStage), bars
    // standing from the x axis included.
    bool MeasuredSegment(int p, float X0, float Y0, float X1, float Y1, bool bars);

    DrawContext& m_dc;
    PlotDocument& m_doc;
    PlotStyle m_style;

    float m_winXMin = 0, m_winXMax = 0, m_winYMin = 0, m_winYMax = 0;
    PageMap m_map;  // the frame from the document until a layout gives the whole mapping
    float m_unitsPerMm;
    float m_fontSize = 4.5f;
    PlotStage m_stage;

    std::string m_title;
    int16_t m_xColumn[SLOTS];
    int16_t m_yColumn[SLOTS];
    std::string m_xLabel[SLOTS];
    std::string m_yLabel[SLOTS];
};

}  // namespace lab
