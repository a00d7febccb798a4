/*
 * Turns the metrics of a set of emission curves into two French outputs: an indented block to read
 * and tab-separated rows for a spreadsheet. Both go through the curves in the order given, and a
 * curve whose peak was refused shows that reason in place of its other metrics. For the rest,
 * small helpers choose what stands in for a missing number, a phrase in the block or an empty cell
 * in the table. The rows carry no column names, so the order of their cells must follow the header
 * string.
 */
#include "shared/fit/EmissionReport.h"

#include "shared/core/CrtFormat.h"
#include "shared/core/TranslateText.h"
#include "shared/fit/MeasureText.h"

namespace lab {

namespace {

constexpr const char* ANGLE_FORMAT = "%.2f";
constexpr const char* INTENSITY_FORMAT = "%.4g";
constexpr const char* EXPONENT_FORMAT = "%.2f";
// Must equal the number of titles in the header of EmissionResultsTsv, since the padding of a
// refused row is worked out from it.
constexpr int TSV_COLUMNS = 16;

std::string AngleText(double value) {
    return IsNoValue(value) ? TranslateText("lab::EmissionReport", "non atteint")
                            : CrtFormat("%.2f°", value);
}

// "-12.34° et 12.34°, largeur 24.68°", or the reason when a side is missing.
std::string WidthText(const LevelWidth& w) {
    if (w.outcome != Outcome::Computed) return OutcomeText(w.outcome);
    return Fill(TranslateText("lab::EmissionReport", "%1 et %2, largeur %3"),
                {AngleText(w.left), AngleText(w.right), AngleText(w.width)});
}

std::string SidesText(const LevelWidth& w) {
    return Fill(TranslateText("lab::EmissionReport", "gauche %1, droite %2"),
                {AngleText(w.leftHalfWidth), AngleText(w.rightHalfWidth)});
}

std::string Cell(double value, const char* format) {
    return IsNoValue(value) ? std::string() : CrtFormat(format, value);
}

// Appends exactly three cells whatever the outcome, so the columns after them stay aligned. A
// refusal reason goes in the width cell, while a side that was reached keeps its angle: left
// -12.34, no right and a refused outcome give "-12.34", an empty cell, then the reason.
void AddLevelCells(std::string& row, const LevelWidth& w) {
    AddCell(row, Cell(w.left, ANGLE_FORMAT));
    AddCell(row, Cell(w.right, ANGLE_FORMAT));
    AddCell(row,
            w.outcome == Outcome::Computed ? Cell(w.width, ANGLE_FORMAT) : OutcomeText(w.outcome));
}

}  // namespace

std::string EmissionResultsText(std::span<const EmissionCurveResult> curves) {
    std::string text = TranslateText("lab::EmissionReport", "Caractéristiques du diagramme\n");
    for (const EmissionCurveResult& c : curves) {
        const EmissionMetrics& v = c.values;
        // The translated string is itself the printf format, so a translation must keep both %d in
        // this order: curve number, then point count.
        text += CrtFormat(TranslateText("lab::EmissionReport", "Courbe %d (%d points)\n").c_str(),
                          c.number, c.pointCount);
        if (v.outcome != Outcome::Computed) {
            text +=
                ResultLine(TranslateText("lab::EmissionReport", "Maximum"), OutcomeText(v.outcome));
            continue;
        }
        text += ResultLine(TranslateText("lab::EmissionReport", "Maximum"),
                           CrtFormat(TranslateText("lab::EmissionReport", "%.4g à %.2f°").c_str(),
                                     v.peakIntensity, v.peakAngle));
        text += ResultLine(TranslateText("lab::EmissionReport", "Angles à mi-intensité"),
                           WidthText(v.half));
        text += ResultLine(TranslateText("lab::EmissionReport", "Demi-largeurs à mi-intensité"),
                           SidesText(v.half));
        text += ResultLine(TranslateText("lab::EmissionReport", "Angles à 1/e²"), WidthText(v.e2));
        text += ResultLine(TranslateText("lab::EmissionReport", "Demi-largeurs à 1/e²"),
                           SidesText(v.e2));
        // The degree sign sits in the format rather than in the unit, so it touches the number and
        // would follow an error too; a unit is set off by a space.
        text += ResultLine(TranslateText("lab::EmissionReport", "Barycentre angulaire"),
                           MeasureText(v.centroid, "%.2f°", ""));
        text += ResultLine(TranslateText("lab::EmissionReport", "m de l'ajustement en cos^m"),
                           MeasureText(v.fittedM, EXPONENT_FORMAT, ""));
        text +=
            ResultLine(TranslateText("lab::EmissionReport", "m déduit de l'angle à mi-intensité"),
                       MeasureText(v.halfPowerM, EXPONENT_FORMAT, ""));
    }
    return text;
}

std::string EmissionResultsTsv(std::span<const EmissionCurveResult> curves) {
    std::string text =
        "Courbe\tPoints\tImax\tAngle du maximum (°)\tMi-intensité gauche (°)"
        "\tMi-intensité droite (°)\tLargeur à mi-hauteur (°)\tDemi-largeur gauche (°)"
        "\tDemi-largeur droite (°)\t1/e² gauche (°)\t1/e² droite (°)\tLargeur à 1/e² (°)"
        "\tBarycentre (°)\tm ajusté\tErreur m ajusté\tm mi-intensité\n";
    for (const EmissionCurveResult& c : curves) {
        const EmissionMetrics& v = c.values;
        text += CrtFormat("%d\t%d\t", c.number, c.pointCount);
        if (v.outcome != Outcome::Computed) {
            // The reason under Imax, the row's other cells empty.
            text += OutcomeText(v.outcome);
            // The reason fills column 3, which leaves 16 - 3 = 13 cells. One tab opens each, so
            // the row has as many columns as the others.
            text.append(TSV_COLUMNS - 3, '\t');
            text += '\n';
            continue;
        }
        // Added without AddCell because the point count above already ended with a tab; a second
        // one would shift the later cells right by a column.
        text += Cell(v.peakIntensity, INTENSITY_FORMAT);
        AddCell(text, Cell(v.peakAngle, ANGLE_FORMAT));
        AddLevelCells(text, v.half);
        AddCell(text, Cell(v.half.leftHalfWidth, ANGLE_FORMAT));
        AddCell(text, Cell(v.half.rightHalfWidth, ANGLE_FORMAT));
        AddLevelCells(text, v.e2);
        AddCell(text, MeasureCell(v.centroid, ANGLE_FORMAT));
        AddCell(text, MeasureCell(v.fittedM, EXPONENT_FORMAT));
        AddCell(text, ErrorCell(v.fittedM, EXPONENT_FORMAT));
        AddCell(text, MeasureCell(v.halfPowerM, EXPONENT_FORMAT));
        text += '\n';
    }
    return text;
}

}  // namespace lab
