/*
 * Renders saved documents once to PNG and once to SVG and checks that both pictures look alike.
 * SaveLobes writes the document file; Render runs the batch verb on it and loads the result,
 * passing an SVG through rsvg-convert first. A third rendering with one curve less has to look
 * different, which shows that the comparison notices a missing curve.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cmath>

#include "pattern/batch/BatchVerbs.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "tests/support/ImageDifference.h"
#include "tests/support/TestPaths.h"

namespace {

using goniax::CVexApp;
using goniax::CVexDoc;

// Two lobes of 100 cos^m(a) in curves 1 and 2, shown as `shownMask` says (< 0: polar).
std::string SaveLobes(CVexApp& app, const std::string& dir, int16_t shownMask) {
    auto doc = CVexDoc::Create(app);
    for (int r = 0; r < 181; ++r) {
        const double a = r - 90.0;
        for (int k = 0; k < 2; ++k) {
            const double c = std::cos(a * M_PI / 180);
            // The exponent is 4 for curve 1 and 12 for curve 2: a wide and a narrow lobe with the
            // same peak of 100.
            doc->Cell(r, 2 * k) = static_cast<float>(a);
            doc->Cell(r, 2 * k + 1) =
                c <= 0 ? 0.0f : static_cast<float>(100 * std::pow(c, 4 + 8 * k));
        }
    }
    doc->m_rowCount = doc->m_rowCapacity;
    doc->m_acquiredMask = 3;
    doc->m_shownMask = shownMask;
    // Adding 10 keeps the minus sign out of the name and the masks apart: -3 gives lobes7.dia, 3
    // gives lobes13.dia.
    const std::string path = dir + "/lobes" + std::to_string(shownMask + 10) + ".dia";
    EXPECT_TRUE(doc->OnSaveDocument(path).ok);
    return path;
}

QImage Render(const std::string& in, const QString& out) {
    // A failed run becomes a null image, which the caller checks before it compares.
    if (goniax::RunRender({QString::fromStdString(in), out}) != 0) return QImage();
    if (out.endsWith(".png")) return QImage(out);
    return labtest::RenderWithRsvg(out, out + ".png");
}

// Polar and cartesian diagrams: the SVG drawn by rsvg-convert is the PNG of the same
// document, and not the PNG of the document showing one curve less.
TEST(PatternRenderSvg, RsvgDrawingMatchesThePng) {
    CVexApp app;
    const std::string dir = labtest::TempDir();
    const QString base = QString::fromStdString(dir);
    struct Case {
        int16_t shown;
        int16_t oneCurveLess;
    };
    // Going from -3 to -1 drops curve 2 from the polar diagram; going from 3 to 2 drops curve 1
    // from the cartesian one.
    for (const Case c : {Case{-3, -1}, Case{3, 2}}) {
        SCOPED_TRACE("shown mask " + std::to_string(c.shown));
        const QString name = base + "/d" + QString::number(c.shown + 10);
        const std::string in = SaveLobes(app, dir, c.shown);
        const QImage png = Render(in, name + ".png");
        const QImage svg = Render(in, name + ".svg");
        ASSERT_FALSE(svg.isNull()) << "rsvg-convert failed or is missing";
        ASSERT_EQ(svg.size(), QSize(804, 561));
        const labtest::ImageDifference same = labtest::CompareDrawings(svg, png);
        EXPECT_TRUE(labtest::LooksTheSame(same))
            << "mean " << same.meanAbsolute << ", differing " << same.differingShare;
        const QImage less = Render(SaveLobes(app, dir, c.oneCurveLess), name + "-less.svg");
        const labtest::ImageDifference wrong = labtest::CompareDrawings(less, png);
        EXPECT_FALSE(labtest::LooksTheSame(wrong))
            << "mean " << wrong.meanAbsolute << ", differing " << wrong.differingShare;
    }
}

}  // namespace
