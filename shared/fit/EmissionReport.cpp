#include "shared/fit/EmissionReport.h"

#include "shared/core/CrtFormat.h"
#include "shared/fit/MeasureText.h"

namespace lab {

namespace {

constexpr const char* ANGLE_FORMAT = "%.2f";
constexpr const char* INTENSITY_FORMAT = "%.4g";
constexpr const char* EXPONENT_FORMAT = "%.2f";
constexpr int TSV_COLUMNS = 16;

std::string Line(const char* label, const std::string& value) {
    return std::string("  ") + label + " : " + value + "\n";
}

std::string AngleText(double value) {
    return IsNoValue(value) ? std::string("non atteint") : CrtFormat("%.2f°", value);
}

// "-12.34° et 12.34°, largeur 24.68°", or the reason when a side is missing.
std::string WidthText(const LevelWidth& w) {
    if (w.outcome != Outcome::Computed) return OutcomeText(w.outcome);
    return AngleText(w.left) + " et " + AngleText(w.right) + ", largeur " + AngleText(w.width);
}

std::string SidesText(const LevelWidth& w) {
    return "gauche " + AngleText(w.leftHalfWidth) + ", droite " + AngleText(w.rightHalfWidth);
}

std::string Cell(double value, const char* format) {
    return IsNoValue(value) ? std::string() : CrtFormat(format, value);
}

std::string LevelCells(const LevelWidth& w) {
    std::string cells =
        "\t" + Cell(w.left, ANGLE_FORMAT) + "\t" + Cell(w.right, ANGLE_FORMAT) + "\t";
    cells += w.outcome == Outcome::Computed ? Cell(w.width, ANGLE_FORMAT) : OutcomeText(w.outcome);
    return cells;
}

}  // namespace

std::string EmissionResultsText(std::span<const EmissionCurveResult> curves) {
    std::string text = "Caractéristiques du diagramme\n";
    for (const EmissionCurveResult& c : curves) {
        const EmissionMetrics& v = c.values;
        text += CrtFormat("Courbe %d (%d points)\n", c.number, c.pointCount);
        if (v.outcome != Outcome::Computed) {
            text += Line("Maximum", OutcomeText(v.outcome));
            continue;
        }
        text += Line("Maximum", CrtFormat("%.4g à %.2f°", v.peakIntensity, v.peakAngle));
        text += Line("Angles à mi-intensité", WidthText(v.half));
        text += Line("Demi-largeurs à mi-intensité", SidesText(v.half));
        text += Line("Angles à 1/e²", WidthText(v.e2));
        text += Line("Demi-largeurs à 1/e²", SidesText(v.e2));
        text += Line("Barycentre angulaire", MeasureText(v.centroid, "%.2f°", ""));
        text += Line("m de l'ajustement en cos^m", MeasureText(v.fittedM, EXPONENT_FORMAT, ""));
        text += Line("m déduit de l'angle à mi-intensité",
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
            text += OutcomeText(v.outcome) + std::string(TSV_COLUMNS - 3, '\t') + "\n";
            continue;
        }
        text += Cell(v.peakIntensity, INTENSITY_FORMAT) + "\t" + Cell(v.peakAngle, ANGLE_FORMAT);
        text += LevelCells(v.half);
        text += "\t" + Cell(v.half.leftHalfWidth, ANGLE_FORMAT) + "\t" +
                Cell(v.half.rightHalfWidth, ANGLE_FORMAT);
        text += LevelCells(v.e2);
        text += "\t" + MeasureCell(v.centroid, ANGLE_FORMAT);
        text += "\t" + MeasureCell(v.fittedM, EXPONENT_FORMAT) + "\t" +
                ErrorCell(v.fittedM, EXPONENT_FORMAT);
        text += "\t" + MeasureCell(v.halfPowerM, EXPONENT_FORMAT) + "\n";
    }
    return text;
}

}  // namespace lab
