/*
 * Checks the SVG output of the render verb from a saved document to the finished file. A sample
 * document is written to a temporary directory, RunRender turns it into an SVG and a PNG, and an
 * external renderer rasterises the SVG so that both can be compared as images. Drawings that
 * should differ are compared too, since a tolerance that accepts everything would prove nothing. A
 * last test reads the SVG text itself for its size and title.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include "bench/batch/BatchVerbs.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "tests/support/ImageDifference.h"
#include "tests/support/TestPaths.h"

namespace {

using vex::CVexApp;
using vex::CVexDoc;

// Three series of a laser characteristic with a straight fit on series 1.
std::string SaveLaserDocument(CVexApp& app, const std::string& dir, bool fit = true) {
    auto doc = CVexDoc::NewDocument(app);
    for (int r = 0; r < 40; ++r)
        for (int s = 0; s < 3; ++s) {
            // Rows step by 2.5, so row 20 holds 50; its third column is 30 * 0.5 = 15 for the
            // first series and 30 * 0.3 = 9 for the last. The slopes differ so that the curves do
            // not cover each other.
            const float current = 2.5f * r;
            doc->Cell(r, 3 * s) = current;
            doc->Cell(r, 3 * s + 1) = 1.1f + 0.004f * current;
            doc->Cell(r, 3 * s + 2) = current < 20 ? 0.0f : (current - 20) * (0.5f - 0.1f * s);
        }
    doc->m_pGraphs->m_fitShown[0][0] = fit ? 1 : 0;
    // The coefficients are set by hand: -10 + 0.5 * x is the same line as (x - 20) * 0.5, so the
    // fit lies on the first series from 20 upwards.
    doc->m_pGraphs->m_coef[0][0][0] = -10;
    doc->m_pGraphs->m_coef[0][0][1] = 0.5;
    // The two variants get different file names, so both can stay in one directory.
    const std::string path = dir + (fit ? "/laser.ban" : "/nofit.ban");
    EXPECT_TRUE(doc->OnSaveDocument(path).ok);
    return path;
}

// Returns a null image when the verb fails. An SVG is rasterised to its own name plus ".png", so
// g0.svg gives g0.svg.png and leaves g0.png, the drawing it is compared with, untouched.
QImage Render(const std::string& in, const QString& out, const char* graph) {
    if (vex::RunRender({QString::fromStdString(in), out, "--graph", graph}) != 0) return QImage();
    if (out.endsWith(".png")) return QImage(out);
    return labtest::RenderWithRsvg(out, out + ".png");
}

// The SVG of each graph, drawn by a real SVG renderer, is the PNG of the same graph; the
// SVG of another graph is not, so the comparison tells drawings apart.
TEST(BenchRenderSvg, RsvgDrawingMatchesThePngOfEachGraph) {
    CVexApp app;
    const std::string dir = labtest::TempDir();
    const std::string in = SaveLaserDocument(app, dir);
    const QString base = QString::fromStdString(dir);
    QImage pngs[3];
    for (int graph = 0; graph < 3; ++graph) {
        const std::string n = std::to_string(graph);
        SCOPED_TRACE("graph " + n);
        pngs[graph] = Render(in, base + "/g" + QString::number(graph) + ".png", n.c_str());
        const QImage svg = Render(in, base + "/g" + QString::number(graph) + ".svg", n.c_str());
        ASSERT_FALSE(svg.isNull()) << "rsvg-convert failed or is missing";
        ASSERT_EQ(svg.size(), QSize(800, 601));
        const labtest::ImageDifference d = labtest::CompareDrawings(svg, pngs[graph]);
        EXPECT_TRUE(labtest::LooksTheSame(d))
            << "mean " << d.meanAbsolute << ", differing " << d.differingShare;
    }
    // Wrong drawings: another graph, and the same graph without its fit line.
    const std::string noFit = SaveLaserDocument(app, dir, false);
    const QImage wrong[] = {Render(in, base + "/other.svg", "1"),
                            Render(noFit, base + "/nofit.svg", "0")};
    for (const QImage& image : wrong) {
        // Both are held against the PNG of graph 0 with its fit. The second differs from it by the
        // fit alone, so the comparison must be fine enough to notice one missing line.
        const labtest::ImageDifference d = labtest::CompareDrawings(image, pngs[0]);
        EXPECT_FALSE(labtest::LooksTheSame(d))
            << "mean " << d.meanAbsolute << ", differing " << d.differingShare;
    }
}

TEST(BenchRenderSvg, SvgFileIsTitledAndSized) {
    CVexApp app;
    const std::string dir = labtest::TempDir();
    const std::string in = SaveLaserDocument(app, dir);
    const QString out = QString::fromStdString(dir + "/Courbe laser.svg");
    // The title is expected to be the output name without directory and extension; the space in it
    // must survive.
    ASSERT_EQ(vex::RunRender({QString::fromStdString(in), out}), 0);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("width=\"800px\" height=\"601px\"")) << svg.left(400).constData();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 800 601\""));
    EXPECT_TRUE(svg.contains("<title>Courbe laser</title>"));
}

}  // namespace
