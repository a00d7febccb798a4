/*
 * Builds synthetic diode series and emission curves, runs them through the real calculations, and
 * checks the French text block and the tab-separated copy made from the results. Because the whole
 * path is exercised, a change in a calculation can fail these tests as well as a change in
 * wording. Where a quantity could not be computed, both formats carry the reason in place of the
 * number. The tab-separated form also keeps its column count, so that rows still line up under the
 * header.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "shared/core/NoValue.h"
#include "shared/fit/DiodeReport.h"
#include "shared/fit/EmissionReport.h"

namespace {

// Two straight lines that meet at 20 mA, sampled every 2 mA from 0. Each point holds current,
// voltage and power, in that order.
std::vector<lab::DiodePoint> KinkedSeries(int count) {
    std::vector<lab::DiodePoint> points;
    for (int i = 0; i < count; ++i) {
        const double current = 2.0 * i;
        // The 20 mA point belongs to the lower branch, but both branches give 1.2 V and 0.04
        // there, so neither curve jumps.
        const bool lasing = current > 20.0;
        points.push_back({current, lasing ? 1.2 + 0.0025 * (current - 20.0) : 0.8 + 0.02 * current,
                          lasing ? 0.04 + 0.5 * (current - 20.0) : 0.002 * current});
    }
    return points;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first series reaches 40 mA and covers both branches. The second stops at 6 mA with too few
// points, and has no temperature. Numbers 1 and 3 show that the label comes from the series, not
// from its position.
std::vector<lab::DiodeSeriesResult> TwoSeries() {
    return {
        {1, 21, 25.0, lab::ComputeDiodeCharacteristics(KinkedSeries(21))},
        {3, 4, lab::NO_VALUE, lab::ComputeDiodeCharacteristics(KinkedSeries(4))},
    };
}

TEST(DiodeReport, TextBlockNamesEachMethodAndGivesReasonsInPlaceOfNumbers) {
    const std::string text = lab::DiodeResultsText(TwoSeries(), lab::Measure::Of(50.0));
    EXPECT_EQ(text,
              "Caractéristiques de la diode\n"
              "Série 1 (21 points)\n"
              "  Température : 25.0 °C\n"
              "  Seuil Ith, intersection des deux droites : 20.00 mA\n"
              "  Seuil Ith, pic de d²P/dI² (lissage de Savitzky-Golay, 5 points, ordre 2) : "
              "20.00 mA\n"
              "  Seuil Ith, extrapolation de la droite laser à P = 0 : 19.92 mA\n"
              "  Rendement dP/dI au-dessus du seuil : 0.5000 ± 0.0000 mW/mA\n"
              "  Résistance série dV/dI au-dessus du seuil : 2.50 ± 0.00 Ω\n"
              "  Tension de coude (V à I = 0) : 1.150 ± 0.000 V\n"
              "Série 3 (4 points)\n"
              "  Trop peu de points pour ce calcul.\n"
              "Température caractéristique T0 : 50.0 K\n");
    // With no series the title and the T0 line are still written.
    const std::string refused =
        lab::DiodeResultsText({}, lab::Measure::Refused(lab::Outcome::TooFewTemperatures));
    EXPECT_EQ(refused,
              "Caractéristiques de la diode\n"
              "Température caractéristique T0 : Il faut au moins deux séries de températures "
              "différentes ayant un seuil.\n");
}

TEST(DiodeReport, TabSeparatedCopyHasOneRowPerSeriesUnderItsHeader) {
    // The second argument of Of is the uncertainty, which fills the last column.
    const auto lines = Lines(lab::DiodeResultsTsv(TwoSeries(), lab::Measure::Of(50.0, 1.5)));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Série\tPoints\tT (°C)\tIth droites (mA)", 0), 0u);
    for (const std::string& line : lines)
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 13) << line;
    EXPECT_EQ(lines[1],
              "1\t21\t25.0\t20.00\t20.00\t19.92\t0.5000\t0.0000\t2.50\t0.00\t1.150\t0.000\t50.0"
              "\t1.5");
    // The empty cell after the point count is the unset temperature; the reason then takes the
    // first threshold column.
    EXPECT_EQ(lines[2].rfind("3\t4\t\tTrop peu de points pour ce calcul.\t", 0), 0u) << lines[2];
}

std::vector<lab::EmissionCurveResult> Curves() {
    // A triangle of peak 2 at 5 degrees, falling to 0 at 20 degrees either side.
    std::vector<lab::EmissionSample> triangle;
    // Half the peak falls 10 degrees either side of 5. The 1/e^2 level falls 20 * (1 - 0.1353) =
    // 17.29 degrees away, giving -12.29 and 22.29.
    for (int a = -40; a <= 50; ++a)
        triangle.push_back({double(a), std::max(0.0, 2.0 * (1.0 - std::fabs(a - 5.0) / 20.0))});
    // cos(a) over +-30 degrees never falls to half its peak.
    std::vector<lab::EmissionSample> wide;
    // At 30 degrees the cosine is still 0.866, so neither side has a half-peak crossing.
    for (int a = -30; a <= 30; ++a)
        wide.push_back({double(a), std::cos(a * 3.14159265358979 / 180)});
    return {
        {1, static_cast<int>(triangle.size()), lab::ComputeEmissionMetrics(triangle)},
        {2, static_cast<int>(wide.size()), lab::ComputeEmissionMetrics(wide)},
        {4, 0, lab::ComputeEmissionMetrics({})},
    };
}

TEST(EmissionReport, TextBlockGivesEachMetricOrWhyNot) {
    const auto lines = Lines(lab::EmissionResultsText(Curves()));
    const std::vector<std::string> expected = {
        "Caractéristiques du diagramme",
        "Courbe 1 (91 points)",
        "  Maximum : 2 à 5.00°",
        "  Angles à mi-intensité : -5.00° et 15.00°, largeur 20.00°",
        "  Demi-largeurs à mi-intensité : gauche 10.00°, droite 10.00°",
        "  Angles à 1/e² : -12.29° et 22.29°, largeur 34.59°",
        "  Demi-largeurs à 1/e² : gauche 17.29°, droite 17.29°",
        "  Barycentre angulaire : 5.00°",
    };
    ASSERT_GE(lines.size(), expected.size() + 2);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
    // Only the label is fixed for the two exponents; their values are left open.
    EXPECT_EQ(lines[8].rfind("  m de l'ajustement en cos^m : ", 0), 0u) << lines[8];
    EXPECT_EQ(lines[9].rfind("  m déduit de l'angle à mi-intensité : ", 0), 0u) << lines[9];
    const std::string text = lab::EmissionResultsText(Curves());
    EXPECT_NE(text.find("Courbe 2 (61 points)\n  Maximum : 1 à 0.00°\n  Angles à mi-intensité : "
                        "La courbe ne descend pas à la moitié de son maximum dans la plage "
                        "mesurée.\n  Demi-largeurs à mi-intensité : gauche non atteint, droite "
                        "non atteint\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Courbe 4 (0 points)\n  Maximum : Trop peu de points pour ce calcul.\n"),
              std::string::npos)
        << text;
}

TEST(EmissionReport, TabSeparatedCopyHasOneRowPerCurveUnderItsHeader) {
    const auto lines = Lines(lab::EmissionResultsTsv(Curves()));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("Courbe\tPoints\tImax\tAngle du maximum (°)", 0), 0u);
    // The header sets the column count that each row must match, so adding a column needs no new
    // number here.
    const auto tabs = std::count(lines[0].begin(), lines[0].end(), '\t');
    for (const std::string& line : lines)
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), tabs) << line;
    EXPECT_EQ(lines[1].rfind("1\t91\t2\t5.00\t-5.00\t15.00\t20.00\t10.00\t10.00\t-12.29\t22.29"
                             "\t34.59\t5.00\t",
                             0),
              0u)
        << lines[1];
    // Both half-peak angles are left empty and the reason stands in the width column. A curve
    // without samples gives its reason earlier, in the column for the maximum.
    EXPECT_EQ(lines[2].rfind("2\t61\t1\t0.00\t\t\tLa courbe ne descend pas", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("4\t0\tTrop peu de points pour ce calcul.\t\t", 0), 0u);
}

}  // namespace
