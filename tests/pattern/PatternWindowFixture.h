#pragma once

#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include <cmath>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "pattern/shell/CVexView.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "tests/support/TestPaths.h"

namespace patterntest {

// The pattern program started as at start-up (one new document window), with scripted prompts.
class PatternWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        goniax::CShellApp::Options options;
        options.profilePath = QString::fromStdString(labtest::TempDir() + "/recent.ini");
        ASSERT_TRUE(app.InitInstance(QString(), options));
    }

    goniax::CMainFrame& Frame() { return *app.MainFrame(); }
    goniax::CVexView& View() { return *qobject_cast<goniax::CVexView*>(Frame().ActiveView()); }
    goniax::CVexDoc& Doc() { return *View().GetDocument(); }
    goniax::CVexDoc& NewWindow() {
        EXPECT_TRUE(Frame().NewDocument());
        return Doc();
    }

    // Curve k (1..4) as a scan leaves it: `rows` points from -30 degrees in steps of 60 /
    // (rows - 1), peak `peak` at 0.
    static void Acquire(goniax::CVexDoc& doc, int k, int rows = 61, float peak = 2.0f) {
        for (int r = 0; r < rows; ++r) {
            const float a = -30.0f + 60.0f * r / (rows - 1);
            doc.Cell(r, 2 * (k - 1)) = a + 90.0f * (k - 1);
            doc.Cell(r, 2 * (k - 1) + 1) = peak * std::pow(std::cos(a * 3.14159f / 180), 20.0f);
        }
        doc.m_rowCount = doc.m_rowCapacity;
        doc.m_acquiredMask = static_cast<int16_t>(doc.m_acquiredMask | (1 << (k - 1)));
        doc.m_shownMask = static_cast<int16_t>(std::abs(doc.m_shownMask) | (1 << (k - 1)));
    }

    // One paint pass of the active view.
    QImage Render() { return View().grab().toImage(); }
    static bool Blank(const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        return true;
    }

    // Client pixel of a point in displayed units, from the geometry of the last drawing.
    QPoint PixelOf(float x, float y) {
        const goniax::CVexDoc& d = Doc();
        const float s = std::min(View().width() / (d.m_xMax - d.m_xMin),
                                 View().height() / (d.m_yMax - d.m_yMin));
        const float pageX = (x / d.m_unitX - d.m_originX) * d.m_scaleX;
        const float pageY = (y / d.m_unitY - d.m_originY) * d.m_scaleY;
        return QPoint(static_cast<int>(std::lround((pageX - d.m_xMin) * s)),
                      static_cast<int>(std::lround((d.m_yMax - pageY) * s)));
    }
    // Pixel of table row `row` of curve k.
    QPoint PixelOfRow(int k, int row) {
        const goniax::CVexDoc& d = Doc();
        return PixelOf(d.Cell(row, 2 * (k - 1)) * d.m_unitX,
                       d.Cell(row, 2 * (k - 1) + 1) * d.m_unitY);
    }

    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt promptScope{prompt};
    goniax::CShellApp app;
};

}  // namespace patterntest
