/*
 * Checks the render verb and the painter beneath it. The verb tests save a sample document, call
 * RunRender with command-line style arguments, and examine the PNG pixels, the PDF bytes or the
 * error text on stderr. Pixel checks count colours against lower bounds instead of comparing with
 * a stored picture. The last test calls DrawBenchDocument directly, to see its return codes and
 * the scale it leaves in the document.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include "bench/batch/BatchVerbs.h"
#include "bench/shell/BenchPlotPainter.h"
#include "bench/shell/CVexApp.h"
#include "bench/document/CVexDoc.h"
#include "tests/support/TestPaths.h"

namespace {

using vex::CVexApp;
using vex::CVexDoc;

int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// Text is smoothed: count the pixels clearly of the blue of the footer and boxes.
int CountBluish(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The limits leave out solid pixels of series 3, whose blue is only 128, and text
            // pixels faded halfway to white, whose red and green reach about 128.
            n += qBlue(p) > 160 && qRed(p) < 120 && qGreen(p) < 120;
        }
    return n;
}

// Three series of a laser characteristic, with a straight fit on series 1.
std::string SaveSampleDocument(CVexApp& app, const std::string& dir) {
    auto doc = CVexDoc::NewDocument(app);
    for (int r = 0; r < 50; ++r)
        for (int s = 0; s < 3; ++s) {
            // Rows step by 2, so row 35 holds 70 and its third column is 50 * 0.5 = 25 in the
            // first series. Up to row 10, where the value is 20, that column stays zero.
            const float current = 2.0f * r;
            doc->Cell(r, 3 * s) = current;
            doc->Cell(r, 3 * s + 1) = 1.1f + 0.004f * current;
            doc->Cell(r, 3 * s + 2) = current < 20 ? 0.0f : (current - 20) * (0.5f - 0.1f * s);
        }
    doc->m_pGraphs->m_fitShown[0][0] = 1;
    // -10 + 0.5 * x equals (x - 20) * 0.5, so the fit line runs along the first series beyond 20.
    doc->m_pGraphs->m_coef[0][0][0] = -10;
    doc->m_pGraphs->m_coef[0][0][1] = 0.5;
    const std::string path = dir + "/laser.ban";
    EXPECT_TRUE(doc->OnSaveDocument(path).ok);
    return path;
}

TEST(BenchRenderVerb, DrawsCurvesAndTextIntoAPng) {
    CVexApp app;
    const std::string dir = labtest::TempDir();
    const std::string in = SaveSampleDocument(app, dir);
    const QString out = QString::fromStdString(dir + "/laser.png");
    ASSERT_EQ(vex::RunRender({QString::fromStdString(in), out}), 0);
    QImage image(out);
    ASSERT_EQ(image.size(), QSize(800, 601));
    EXPECT_GT(CountColour(image, qRgb(0, 128, 0)), 200);  // series 2
    EXPECT_GT(CountColour(image, qRgb(0, 0, 128)), 200);  // series 3
    EXPECT_GT(CountColour(image, qRgb(0, 0, 0)), 500);    // frame, axes, fit, labels
    EXPECT_GT(CountBluish(image), 300);                   // footer and coefficient box
}

TEST(BenchRenderVerb, PdfPageHasTheFrameSizeAndMargin) {
    CVexApp app;
    const std::string dir = labtest::TempDir();
    const std::string in = SaveSampleDocument(app, dir);
    const QString out = QString::fromStdString(dir + "/laser.pdf");
    ASSERT_EQ(vex::RunRender({QString::fromStdString(in), out, "--graph", "2"}), 0);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // PDF sizes are in points of 1/72 inch, here rounded to whole ones: 271 / 25.4 * 72 = 768.2
    // gives 768, and 196 / 25.4 * 72 = 555.6 gives 556.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 768.000000 556.000000]"));  // 271 x 196 mm
}

TEST(BenchRenderVerb, BadInputIsRefusedInOneLine) {
    CVexApp app;
    const std::string dir = labtest::TempDir();
    const std::string in = SaveSampleDocument(app, dir);
    QFile bad(QString::fromStdString(dir + "/bad.ban"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a document");
    // Closing writes out the buffered text; the verb opens the file by name later and must find
    // the content there.
    bad.close();
    struct Case {
        QStringList args;
        std::string message;
    } cases[] = {
        {{bad.fileName(), QString::fromStdString(dir + "/x.png")},
         "Format de fichier inattendu.\n"},
        {{QString::fromStdString(in), QString::fromStdString(dir + "/x.png"), "--graph", "7"},
         "Numéro de graphe incorrect (0 à 4).\n"},
        {{QString::fromStdString(in), QString::fromStdString(dir + "/x.gif")},
         "Format de sortie inattendu (png, pdf ou svg).\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(vex::RunRender(c.args), 1);
        // The whole captured text is compared, so a second line or a missing newline fails as
        // well.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
    }
    // The first two cases both name this file; a refused call must not leave an output behind.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir + "/x.png")));
}

TEST(BenchPlotPainter, SavesTheGeometryAndReportsNothingToDraw) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    QImage image(800, 601, QImage::Format_RGB32);
    // The painter is declared after the image and so is destroyed before it, as Qt requires of a
    // paint device.
    QPainter painter(&image);
    const lab::PlotMapping mapping = lab::ScreenPlotMapping(800, 601, *doc);
    // A new document has no points to draw, which is reported as 1; 0 means that something was
    // drawn.
    EXPECT_EQ(vex::DrawBenchDocument(painter, *doc, vex::GRAPH_P_I, mapping), 1);
    for (int r = 0; r < 10; ++r) {
        doc->Cell(r, vex::COL_T) = 5.0f * r;
        doc->Cell(r, vex::COL_P_T) = 20.0f - r;
    }
    EXPECT_EQ(vex::DrawBenchDocument(painter, *doc, 7, mapping), 1);
    // The refused graph number must leave the stored scale as it was, although the document now
    // has points.
    EXPECT_EQ(doc->m_scaleX, 1.0f);
    EXPECT_EQ(vex::DrawBenchDocument(painter, *doc, vex::GRAPH_P_T, mapping), 0);
    // The ten points run from 0 to 45 along x, so the scale is 200 / 45 * 0.95, about 4.22.
    EXPECT_FLOAT_EQ(doc->m_scaleX, static_cast<float>(200.0f / 45 * 0.95));
}

}  // namespace
