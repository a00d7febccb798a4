/*
 * Draws pattern documents into a recording context, or through a painter into an image, and checks
 * the texts, marks and geometry that come out. The tests fill the document's table, set the masks
 * that choose curves and diagram form, draw, and then look for recorded texts by their beginning.
 * Drawing also writes into the document: scale factors and the order of fit points change, so a
 * second draw in a test starts from what the first one left. The painter test counts pixels
 * instead, as nothing is recorded there.
 */
#include "pattern/PatternDrawing.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

#include "pattern/CVexApp.h"
#include "pattern/CVexDoc.h"
#include "shared/plot/RecordingDrawContext.h"

namespace {

using goniax::DrawPatternDocument;
using goniax::PatternDrawOptions;
using Op = lab::RecordingDrawContext::Op;

constexpr float kScreen = 100.0f;

class PatternDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { doc = goniax::CVexDoc::Create(app); }

    // Curve k (1..5) from -30 to +30 degrees with a peak of `peak` at 0.
    void Fill(int k, float peak) {
        // Steps of one degree: row 0 is -30, row 30 is 0 with the full peak, row 60 is +30 with
        // 0.866 of it. Curve k owns the column pair 2(k-1) and 2(k-1)+1, so curve 3 uses columns 4
        // and 5.
        for (int r = 0; r <= 60; ++r) {
            const float a = -30.0f + r;
            doc->Cell(r, 2 * (k - 1)) = a;
            doc->Cell(r, 2 * (k - 1) + 1) = peak * std::cos(a * 3.14159f / 180.0f);
        }
        doc->m_rowCount = doc->m_rowCapacity;
        // Curve 5 gets no acquired bit; it is expected in the drawing from its shown bit alone.
        if (k < 5) doc->m_acquiredMask |= 1 << (k - 1);
    }
    bool Draw(const PatternDrawOptions& options = {}) {
        // Without this, a text left from an earlier draw could satisfy a search made after the
        // next one.
        dc.Clear();
        return DrawPatternDocument(dc, kScreen, *doc, options);
    }
    // A text that starts with `prefix` (axis names may carry a multiplier after them).
    const Op* TextStarting(const std::string& prefix) const {
        // The result points into the recording, so use it before the next Draw clears that.
        for (const Op& op : dc.Ops())
            if (op.kind == lab::RecordingDrawContext::Kind::Text && op.text.rfind(prefix, 0) == 0)
                return &op;
        return nullptr;
    }

    goniax::CVexApp app;
    std::unique_ptr<goniax::CVexDoc> doc;
    lab::RecordingDrawContext dc;
};

TEST_F(PatternDrawingTest, NewDocumentDrawsNothingAndKeepsItsGeometry) {
    doc->m_refX = doc->m_refY = 10;
    EXPECT_FALSE(Draw());
    EXPECT_TRUE(dc.Ops().empty());
    EXPECT_EQ(doc->m_xMin, -140.0f);
    EXPECT_EQ(doc->m_scaleX, 1.0f);
}

TEST_F(PatternDrawingTest, CartesianDrawsShownAcquiredCurvesWithTheirNames) {
    Fill(1, 2.0f);
    Fill(3, 1.0f);
    Fill(5, 1.5f);
    // A positive mask chooses the cartesian form; bits 1, 2, 4 and 16 are curves 1, 2, 3 and 5.
    doc->m_shownMask = 1 | 2 | 4 | 16;  // curve 2 shown but never acquired
    doc->m_unitLabel = "(V)";
    doc->m_curveTitle[0] = "[1] Diode A";
    ASSERT_TRUE(Draw());
    EXPECT_NE(dc.FindText("DIAGRAMME D'EMISSION"), nullptr);
    EXPECT_NE(TextStarting("[1] Diode A(V)"), nullptr);
    EXPECT_NE(TextStarting("[3] (V)"), nullptr);
    EXPECT_NE(TextStarting("[5] I=I0.cos..."), nullptr);
    EXPECT_EQ(TextStarting("[5] I=I0.cos...(V)"), nullptr);  // the model has no unit label
    EXPECT_NE(TextStarting("[1] a(°)"), nullptr);
    EXPECT_EQ(TextStarting("[2] "), nullptr);
    EXPECT_NE(doc->m_scaleX, 1.0f);  // the engine's geometry was written back
}

TEST_F(PatternDrawingTest, ZoomWindowLimitsTheAutoscale) {
    Fill(1, 2.0f);
    doc->m_shownMask = 1;
    ASSERT_TRUE(Draw());
    const float wholeScale = doc->m_scaleX;
    PatternDrawOptions zoom;
    zoom.zoomXMin = -5.0f;
    zoom.zoomXMax = 5.0f;
    ASSERT_TRUE(Draw(zoom));
    // The window spans 10 degrees where the whole curve spans 60, so the x scale has to grow.
    EXPECT_GT(doc->m_scaleX, wholeScale);
    zoom.zoomXMin = 100.0f;
    zoom.zoomXMax = 200.0f;  // no point inside
    EXPECT_FALSE(Draw(zoom));
}

TEST_F(PatternDrawingTest, MarkNeedsADrawnGraphAndAReference) {
    Fill(1, 2.0f);
    doc->m_shownMask = 1;
    doc->m_markX = 0.0f;
    doc->m_markY = 2.0f;
    struct Case {
        const char* name;
        int16_t mask;
        int16_t refX, refY;
        bool held;
        const char* text;
        lab::Rgb colour;
    };
    // Polar angles are written 90 degrees further, so x = 0 reads as 90.000. The last case shows
    // that one zero reference coordinate is enough to suppress the mark.
    const Case cases[] = {
        {"held point, cartesian", 1, 5, 5, true, "0.000, 2.000", lab::RGB_BLUE},
        {"free mark, cartesian", 1, 5, 5, false, "0.000, 2.000", lab::RGB_BLACK},
        {"polar", -1, 5, 5, true, "2.000 < 90.000", lab::RGB_BLACK},
        {"no reference", 1, 5, 0, true, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->m_shownMask = c.mask;
        doc->m_refX = c.refX;
        doc->m_refY = c.refY;
        PatternDrawOptions options;
        options.cursorHeld = c.held;
        ASSERT_TRUE(Draw(options));
        // The cartesian mark starts with x, the polar one with the radius.
        const Op* mark = TextStarting(c.mask > 0 ? "0.000, " : "2.000 < ");
        if (!c.text) {
            EXPECT_EQ(mark, nullptr);
            continue;
        }
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->text, c.text);
        EXPECT_EQ(mark->textColour, c.colour);
    }
}

TEST_F(PatternDrawingTest, FitsDrawnOnlyWhenShownAndDone) {
    Fill(1, 2.0f);
    doc->m_shownMask = 1;
    goniax::CFitSet& fits = *doc->m_pFits;
    // Coefficients go by rising power: -1 is the constant and 0.5 the slope, hence
    // "5.000e-001x-1.000e+000" in the text.
    fits.m_coef[0][0] = -1.0;
    fits.m_coef[0][1] = 0.5;
    fits.m_fitType[0] = 0;
    fits.m_fitDone[0] = 1;
    fits.m_point1[0][0] = -10.0f;
    fits.m_point1[0][1] = 1.9f;
    fits.m_point2[0][0] = 10.0f;
    fits.m_point2[0][1] = 1.9f;
    // Fit 1: a parabola picked right to left, shown but not computed yet.
    fits.m_fitType[1] = 1;
    fits.m_coef[1][0] = 2.0;
    fits.m_coef[1][1] = 0.0;
    fits.m_coef[1][2] = -0.001;
    fits.m_point1[1][0] = 20.0f;
    fits.m_point2[1][0] = -20.0f;
    fits.m_point1[1][1] = fits.m_point2[1][1] = 1.8f;

    ASSERT_TRUE(Draw());
    EXPECT_NE(TextStarting("DMC 0: y=5.000e-001x-1.000e+000"), nullptr);
    EXPECT_EQ(TextStarting("a0[1]="), nullptr);
    // A fit that is not drawn keeps its points as they were picked.
    EXPECT_EQ(fits.m_point1[1][0], 20.0f);

    // The roles change: fit 1 is now computed and still shown, while fit 0 is computed but hidden.
    fits.m_fitDone[1] = 1;
    fits.m_fitShown[0] = 0;
    ASSERT_TRUE(Draw());
    EXPECT_EQ(TextStarting("DMC 0"), nullptr);
    EXPECT_NE(TextStarting("a0[1]="), nullptr);
    EXPECT_EQ(fits.m_point1[1][0], -20.0f);  // drawing put the points in increasing x
}

TEST_F(PatternDrawingTest, PainterPassDrawsPolarDiagram) {
    Fill(1, 2.0f);
    doc->m_shownMask = -1;
    QImage image(804, 561, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    EXPECT_TRUE(DrawPatternDocument(painter, *doc,
                                    lab::ScreenPlotMapping(image.width(), image.height(), *doc),
                                    PatternDrawOptions{}));
    painter.end();
    int coloured = 0;
    // Every second pixel both ways is enough for a rough count: 402 x 281 samples.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++coloured;
    EXPECT_GT(coloured, 500);
    // One scale for both axes in a polar diagram.
    EXPECT_NE(doc->m_scaleX, 1.0f);
    EXPECT_EQ(doc->m_scaleX, doc->m_scaleY);
}

}  // namespace
