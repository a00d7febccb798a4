/*
 * Runs the batch rendering verb on small saved documents and checks what reaches the outside:
 * curve colours in a PNG, the page size in a PDF, and the exit code and message for a damaged
 * file. The last test calls the painter function directly on one document in three states, because
 * the geometry and fit points it writes back can be read only from the document in memory.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include <cmath>

#include "pattern/batch/BatchVerbs.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/PatternPlotPainter.h"
#include "tests/support/TestPaths.h"

namespace {

using goniax::CVexApp;
using goniax::CVexDoc;

// The alpha byte is masked out and the rest must match exactly, so pixels blended with the
// background at the edge of a line do not count.
int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// Two lobes of 100 cos^m(a) from -90 to +90 degrees, in curves 1 and 2.
void FillLobes(CVexDoc& doc, int16_t shownMask) {
    for (int r = 0; r < 181; ++r) {
        const double a = r - 90.0;
        for (int k = 0; k < 2; ++k) {
            const double c = std::cos(a * M_PI / 180);
            doc.Cell(r, 2 * k) = static_cast<float>(a);
            doc.Cell(r, 2 * k + 1) =
                c <= 0 ? 0.0f : static_cast<float>(100 * std::pow(c, 4 + 8 * k));
        }
    }
    doc.m_rowCount = doc.m_rowCapacity;
    doc.m_acquiredMask = 3;
    doc.m_shownMask = shownMask;
}

TEST(PatternRenderVerb, PolarDiagramReachesThePng) {
    CVexApp app;
    const std::string dir = labtest::TempDir();
    {
        // The document is gone at the end of this block, before the verb runs, so the picture can
        // come only from what the file holds.
        auto doc = CVexDoc::Create(app);
        FillLobes(*doc, -3);
        ASSERT_TRUE(doc->OnSaveDocument(dir + "/lobes.dia").ok);
    }
    const QString out = QString::fromStdString(dir + "/lobes.png");
    ASSERT_EQ(goniax::RunRender({QString::fromStdString(dir + "/lobes.dia"), out}), 0);
    QImage image(out);
    ASSERT_EQ(image.size(), QSize(804, 561));
    EXPECT_GT(CountColour(image, qRgb(255, 0, 0)), 300);  // curve 1
    EXPECT_GT(CountColour(image, qRgb(0, 0, 255)), 300);  // curve 2 (and the footer)
    EXPECT_GT(CountColour(image, qRgb(0, 0, 0)), 500);    // circles and labels
}

TEST(PatternRenderVerb, PdfPageHasTheFrameSizeAndMargin) {
    CVexApp app;
    const std::string dir = labtest::TempDir();
    {
        auto doc = CVexDoc::Create(app);
        FillLobes(*doc, 3);
        ASSERT_TRUE(doc->OnSaveDocument(dir + "/lobes.dia").ok);
    }
    const QString out = QString::fromStdString(dir + "/lobes.pdf");
    ASSERT_EQ(goniax::RunRender({QString::fromStdString(dir + "/lobes.dia"), out}), 0);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // At 72 points to the inch, 281 mm is 796.5 and 196 mm is 555.6 points; the page has them as
    // 797 and 556.
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 797.000000 556.000000]"));  // 281 x 196 mm
}

TEST(PatternRenderVerb, BadDocumentIsRefused) {
    CVexApp app;
    const std::string dir = labtest::TempDir();
    QFile bad(QString::fromStdString(dir + "/bad.dia"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("xx");
    bad.close();
    // Capturing starts just before the run, so the comparison sees the verb's message and nothing
    // printed earlier.
    testing::internal::CaptureStderr();
    EXPECT_EQ(goniax::RunRender({bad.fileName(), QString::fromStdString(dir + "/x.png")}), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Format de fichier inattendu.\n");
}

// DrawPatternDocument returns 0 here when it has drawn and 1 when there was nothing to draw, so
// the result must not be read as a success flag.
TEST(PatternPlotPainter, MaskChoosesTheDiagramAndFitsFollow) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    QImage image(804, 561, QImage::Format_RGB32);
    QPainter painter(&image);
    const lab::PlotMapping mapping = lab::ScreenPlotMapping(804, 561, *doc);
    // A new document: polar, nothing to draw, geometry untouched.
    EXPECT_EQ(goniax::DrawPatternDocument(painter, *doc, mapping), 1);
    EXPECT_EQ(doc->m_xMin, -140.0f);

    FillLobes(*doc, -3);
    ASSERT_EQ(goniax::DrawPatternDocument(painter, *doc, mapping), 0);
    EXPECT_EQ(doc->m_scaleX, doc->m_scaleY);
    EXPECT_FLOAT_EQ(doc->m_xMin, -15.0f);

    // The sign alone turns the diagram from polar to cartesian; the table and the acquired curves
    // stay as they are. The two axes then get scales of their own.
    doc->m_shownMask = 3;
    auto& fits = *doc->m_pFits;
    fits.m_fitDone[1] = 1;
    fits.m_fitType[1] = 1;
    fits.m_point1[1][0] = 40;
    fits.m_point1[1][1] = 10;
    fits.m_point2[1][0] = -40;
    fits.m_point2[1][1] = 10;
    // With the constant as the one term that is not zero, the fit is a flat line at 50 between its
    // two points, which are given right to left.
    for (int k = 0; k < 8; ++k) fits.m_coef[1][k] = k == 0 ? 50 : 0;
    ASSERT_EQ(goniax::DrawPatternDocument(painter, *doc, mapping), 0);
    EXPECT_NE(doc->m_scaleX, doc->m_scaleY);
    EXPECT_EQ(fits.m_point1[1][0], -40.0f);  // the curve put its points in order
}

}  // namespace
