/*
 * Checks the emission dialog's table of half-intensity widths, its clipboard copy and the marks it
 * switches on in the plot. The fixture fills a document with one curve that falls to half its peak
 * and one that does not, so both a result and a reason can be tested. Open builds the table from
 * the document as it stands, so masks must be set before it. Marks redraws the document into a
 * recording context and returns the half-level segments, and it also refreshes the scale used to
 * predict their positions.
 */
#include "pattern/dialogs/CEmissionDlg.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "pattern/document/CVexDoc.h"
#include "pattern/document/PatternPlotSource.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/HalfLevelMarks.h"
#include "shared/fit/Outcome.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/CPlotConstruction.h"
#include "shared/plot/RecordingDrawContext.h"

namespace {

using goniax::CEmissionDlg;
using goniax::CVexApp;
using goniax::CVexDoc;
using Kind = lab::RecordingDrawContext::Kind;
using Op = lab::RecordingDrawContext::Op;

constexpr float RADIANS_PER_DEGREE = 3.14159265f / 180.0f;

class EmissionDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The assertion leaves SetUp at once on null, before the cells are written.
        doc = CVexDoc::Create(app);
        ASSERT_NE(doc, nullptr);
        // Curve 1: a triangle of peak 2 at 0 degrees, half-intensity angles -10 and 10.
        // Curve 2: between 1 and 1.2, never down to half its peak.
        for (int r = 0; r <= 60; ++r) {
            const double a = -30.0 + r;
            doc->Cell(r, 0) = static_cast<float>(a);
            // The triangle reaches 0 at 20 degrees either side of the peak and is clamped there.
            // At -10 and 10 it is 2 x (1 - 10/20) = 1, exactly half the peak.
            doc->Cell(r, 1) = static_cast<float>(std::max(0.0, 2.0 * (1.0 - std::fabs(a) / 20.0)));
            doc->Cell(r, 2) = static_cast<float>(a);
            // The lowest value is 1.0 at either end, well above the half level of 0.6.
            doc->Cell(r, 3) = static_cast<float>(1.2 - 0.2 * std::fabs(a) / 30.0);
        }
        doc->m_rowCount = doc->m_rowCapacity;
        doc->m_acquiredMask = 1 | 2;
        doc->m_shownMask = 1 | 2;
    }
    void Open() {
        dlg = std::make_unique<CEmissionDlg>(*doc);
        dlg->OnInitDialog();
    }
    QTableWidget* Table() const { return dlg->Control<QTableWidget>(CEmissionDlg::ID_TABLE); }
    // Looks the column up by its header text, so the tests do not depend on column order. A cell
    // without an item reads as empty, and an unknown header records a failure instead of returning
    // silently.
    QString Cell(int row, const char* column) const {
        for (int c = 0; c < Table()->columnCount(); ++c)
            if (Table()->horizontalHeaderItem(c)->text() == QString::fromUtf8(column))
                return Table()->item(row, c) ? Table()->item(row, c)->text() : QString();
        ADD_FAILURE() << "no column " << column;
        return {};
    }
    // The marks drawn over the graph the document shows, in the marks' colour.
    std::vector<Op> Marks() {
        lab::RecordingDrawContext dc;
        goniax::PatternPlotSource source(*doc);
        lab::CPlot plot(dc, source, lab::PATTERN_STYLE, lab::CPlot::SCREEN_UNITS_PER_MM);
        for (int16_t k = 0; k < 2; ++k) {
            plot.SetXColumn(k, static_cast<int16_t>(2 * k), "a");
            plot.SetYColumn(k, static_cast<int16_t>(2 * k + 1), "I");
        }
        // The sign of the shown mask selects the view: negative means polar, and its magnitude
        // holds the curve bits.
        const bool polar = doc->m_shownMask < 0;
        EXPECT_EQ(polar ? plot.DrawPolar(RADIANS_PER_DEGREE) : plot.DrawCartesian(), 0);
        // The marks are placed with the plot's own mapping, so the graph has to be drawn first.
        goniax::DrawHalfLevelMarks(plot, dc, *doc, polar, RADIANS_PER_DEGREE);
        std::vector<Op> marks;
        for (const Op& op : dc.OfKind(Kind::Segment))
            if (op.pen.colour == lab::HALF_LEVEL_COLOUR) marks.push_back(op);
        pageMap = plot.Map();
        // Converting 1000 mm and dividing afterwards keeps the rounding to whole units from
        // distorting the scale.
        unitsPerMm = static_cast<float>(plot.ToLogical(1000.0f)) / 1000.0f;
        return marks;
    }

    // Members are destroyed in reverse order, so the dialog goes before the document it was built
    // on, and the document before the application. Keep this order.
    CVexApp app;
    std::unique_ptr<CVexDoc> doc;
    std::unique_ptr<CEmissionDlg> dlg;
    lab::PageMap pageMap;
    float unitsPerMm = 0.0f;
    // Valid only after Marks has set unitsPerMm, which starts at 0. The cast truncates, hence the
    // tolerance of one unit in the comparisons.
    int toLogical(float mm) const { return static_cast<int>(mm * unitsPerMm); }
};

TEST_F(EmissionDialog, OneRowPerShownCurveWithItsWidthsOrItsReason) {
    Open();
    ASSERT_EQ(Table()->rowCount(), 2);
    EXPECT_EQ(Cell(0, "Courbe"), "1");
    EXPECT_EQ(Cell(0, "Mi-intensité gauche (°)"), "-10.00");
    EXPECT_EQ(Cell(0, "Mi-intensité droite (°)"), "10.00");
    EXPECT_EQ(Cell(0, "Largeur à mi-hauteur (°)"), "20.00");
    EXPECT_EQ(Cell(1, "Courbe"), "2");
    EXPECT_EQ(Cell(1, "Largeur à mi-hauteur (°)"),
              QString::fromUtf8(lab::OutcomeText(lab::Outcome::NoHalfLevel)));
    // A curve hidden from the views is left out.
    doc->m_shownMask = 1;
    // The table is filled when the dialog opens, so a changed mask needs a new dialog.
    Open();
    EXPECT_EQ(Table()->rowCount(), 1);
    doc->m_shownMask = 0;
    Open();
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_EQ(dlg->Control<QLabel>(CEmissionDlg::ID_MESSAGE)->text(),
              QString::fromUtf8("Aucune courbe affichée ne contient de points."));
}

TEST_F(EmissionDialog, CopierPutsTheTableAsTabSeparatedTextOnTheClipboard) {
    Open();
    // Clearing first means that text left from before cannot make the comparison pass.
    QGuiApplication::clipboard()->clear();
    dlg->OnCopy();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied.toStdString(), dlg->ResultsTsv());
    const QStringList lines = copied.split('\n', Qt::SkipEmptyParts);
    // One header line and one line for each of the two curves. The first curve's line begins with
    // its number, its 61 points and its peak of 2.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("Courbe\tPoints\tImax\t")));
    EXPECT_TRUE(lines[1].startsWith("1\t61\t2\t")) << lines[1].toStdString();
    // Every row has the header's cells.
    for (const QString& line : lines) EXPECT_EQ(line.count('\t'), lines[0].count('\t'));
}

TEST_F(EmissionDialog, HalfIntensityMarksAreDrawnExactlyWhenAsked) {
    EXPECT_TRUE(Marks().empty());
    Open();
    // The spy must exist before the box is ticked, or the one redraw request would be missed.
    QSignalSpy redraws(dlg.get(), &CEmissionDlg::RedrawViews);
    dlg->Control<QCheckBox>(CEmissionDlg::ID_MARKS)->setChecked(true);
    EXPECT_TRUE(doc->m_window.m_halfLevelMarks);
    EXPECT_EQ(redraws.count(), 1);

    // Cartesian: two vertical lines at -10 and 10 degrees; curve 2 has no half level.
    auto marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    for (const Op& m : marks) EXPECT_EQ(m.x0, m.x1);
    EXPECT_NEAR(marks[0].x0, toLogical(pageMap.PageX(-10.0f)), 1);
    EXPECT_NEAR(marks[1].x0, toLogical(pageMap.PageX(10.0f)), 1);

    // Polar: two radii from the centre, symmetric about the axis of the peak.
    doc->m_shownMask = -(1 | 2);
    marks = Marks();
    ASSERT_EQ(marks.size(), 2u);
    // The polar drawing has its own mapping, so the centre is taken after the second call to
    // Marks.
    const int cx = toLogical(pageMap.PageX(0.0f)), cy = toLogical(pageMap.PageY(0.0f));
    for (const Op& m : marks) {
        EXPECT_NEAR(m.x0, cx, 1);
        EXPECT_NEAR(m.y0, cy, 1);
    }
    // Radii at -10 and 10 degrees end at the same x and at opposite heights about the centre.
    EXPECT_NEAR(marks[0].x1, marks[1].x1, 2);
    EXPECT_NEAR(marks[0].y1 - cy, -(marks[1].y1 - cy), 2);
    // Two radii of no length would pass the symmetry checks, so the tips must also stand clear of
    // the axis.
    EXPECT_GT(std::abs(marks[0].y1 - cy), 10);

    dlg->Control<QCheckBox>(CEmissionDlg::ID_MARKS)->setChecked(false);
    EXPECT_TRUE(Marks().empty());
}

}  // namespace
