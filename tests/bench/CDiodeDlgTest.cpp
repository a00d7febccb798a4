/*
 * Checks the diode analysis dialog from its shown results to the copied table, the saved
 * temperatures and the construction lines on the plot. The fixture fills two artificial series
 * whose thresholds are known in advance, so expected numbers can be worked out by hand. Method,
 * temperatures and the construction option live in the document's analysis, which the dialog edits
 * and which the file and drawing tests also set directly. Only the temperatures are kept on disk,
 * in a side file next to the document.
 */
#include "bench/dialogs/CDiodeDlg.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/batch/CharacteristicsVerb.h"
#include "bench/document/BenchPlotSource.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "bench/shell/DiodeConstruction.h"
#include "shared/core/NoValue.h"
#include "shared/fit/Outcome.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/CPlotConstruction.h"
#include "shared/plot/RecordingDrawContext.h"
#include "tests/support/TestPaths.h"

namespace {

using vex::CDiodeDlg;
using vex::CVexApp;
using vex::CVexDoc;
using Kind = lab::RecordingDrawContext::Kind;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Series s (0..2) from 0 to 40 mA by 2 mA: 0.002 mW/mA below the threshold, 0.5 mW/mA above,
// the voltage 0.8 V + 20 ohms below and 1.2 V + 2.5 ohms above.
void FillSeries(CVexDoc& doc, int s, double threshold) {
    for (int r = 0; r < 21; ++r) {
        const double i = 2.0 * r;
        // A point exactly at the threshold belongs to the lower line: with 20 mA, row 10 is the
        // last one below.
        const bool lasing = i > threshold;
        doc.Cell(r, 3 * s) = static_cast<float>(i);
        doc.Cell(r, 3 * s + 1) =
            static_cast<float>(lasing ? 1.2 + 0.0025 * (i - threshold) : 0.8 + 0.02 * i);
        // Starts from the power reached at the threshold, 0.04 mW for 20 mA, so the two lines meet
        // there and their intersection is the threshold itself.
        doc.Cell(r, 3 * s + 2) =
            static_cast<float>(lasing ? 0.002 * threshold + 0.5 * (i - threshold) : 0.002 * i);
    }
}

class DiodeDialog : public ::testing::Test {
protected:
    void SetUp() override {
        doc = CVexDoc::NewDocument(app);
        ASSERT_NE(doc, nullptr);
        // Thresholds of a diode with T0 = 50 K measured at 20 and 30 degrees.
        FillSeries(*doc, 0, 20.0);
        // The threshold grows as exp(T / T0), so 10 degrees at T0 = 50 K multiplies 20 mA by
        // exp(0.2), giving 24.43 mA.
        FillSeries(*doc, 1, 20.0 * std::exp(10.0 / 50.0));
    }
    // Replaces any earlier dialog, so a test that changes the table can open again and get fresh
    // results.
    void Open() {
        dlg = std::make_unique<CDiodeDlg>(*doc);
        dlg->OnInitDialog();
    }
    std::string Shown() const {
        return dlg->Control<QPlainTextEdit>(CDiodeDlg::ID_RESULTS)->toPlainText().toStdString();
    }
    void Type(int s, const char* text) {
        auto* edit = dlg->Control<QLineEdit>(CDiodeDlg::ID_TEMPERATURE[s]);
        edit->setText(QString::fromUtf8(text));
        // setText does not emit editingFinished, so it is emitted here as if the user had left the
        // field.
        emit edit->editingFinished();
    }

    CVexApp app;
    std::unique_ptr<CVexDoc> doc;
    // Last, so that the dialog is destroyed before the document it was built on.
    std::unique_ptr<CDiodeDlg> dlg;
};

TEST_F(DiodeDialog, ShowsTheThresholdOfTheChosenMethodOnlyAndRedrawsOnEachChange) {
    Open();
    // Attached after opening, so only the two changes of method below are counted.
    QSignalSpy redraws(dlg.get(), &CDiodeDlg::RedrawViews);
    EXPECT_TRUE(Has(Shown(), "Série 1 (21 points)\n"));
    EXPECT_TRUE(Has(Shown(), "  Seuil Ith, intersection des deux droites : 20.00 mA\n"));
    EXPECT_FALSE(Has(Shown(), "extrapolation"));
    auto* method = dlg->Control<QComboBox>(CDiodeDlg::ID_METHOD);
    ASSERT_EQ(method->count(), 3);
    method->setCurrentIndex(2);
    EXPECT_EQ(doc->m_analysis.method, lab::ThresholdMethod::Extrapolation);
    // The upper line has a slope of 0.5 mW/mA and passes through 0.04 mW at 20 mA, so it reaches
    // zero power 0.08 mA earlier, at 19.92 mA.
    EXPECT_TRUE(Has(Shown(), "  Seuil Ith, extrapolation de la droite laser à P = 0 : 19.92 mA\n"))
        << Shown();
    EXPECT_FALSE(Has(Shown(), "intersection des deux droites"));
    method->setCurrentIndex(1);
    EXPECT_TRUE(Has(Shown(), "  Seuil Ith, pic de d²P/dI² (lissage de Savitzky-Golay")) << Shown();
    EXPECT_EQ(redraws.count(), 2);
}

TEST_F(DiodeDialog, TemperaturesGiveT0AndABadTemperatureIsNamed) {
    Open();
    EXPECT_TRUE(Has(Shown(), lab::OutcomeText(lab::Outcome::TooFewTemperatures)));
    dlg->Control<QComboBox>(CDiodeDlg::ID_METHOD)->setCurrentIndex(1);
    EXPECT_FALSE(doc->IsModified()) << "the method is a view choice, not stored";
    dlg->Control<QComboBox>(CDiodeDlg::ID_METHOD)->setCurrentIndex(0);
    Type(0, "20");
    EXPECT_TRUE(doc->IsModified()) << "a temperature is saved with the document";
    // A decimal comma is accepted as well as a point.
    Type(1, "30,0");
    EXPECT_EQ(doc->m_analysis.celsius[1], 30.0);
    EXPECT_TRUE(Has(Shown(), "  Température : 20.0 °C\n"));
    // T0 is the temperature difference over the logarithm of the threshold ratio: 10 / 0.2 = 50 K.
    EXPECT_TRUE(Has(Shown(), "Température caractéristique T0 : 50.0 K\n")) << Shown();
    Type(1, "trente");
    // Unreadable text erases the earlier 30 instead of keeping it, which leaves one temperature,
    // too few for T0.
    EXPECT_TRUE(lab::IsNoValue(doc->m_analysis.celsius[1]));
    EXPECT_TRUE(Has(Shown(), "Température de la série 2 : tapez un nombre en degrés Celsius.\n"));
    EXPECT_TRUE(Has(Shown(), lab::OutcomeText(lab::Outcome::TooFewTemperatures)));
}

TEST_F(DiodeDialog, RefusedSeriesShowTheirReasonInPlaceOfNumbers) {
    struct Case {
        const char* name;
        std::vector<double> currents, powers;
        lab::Outcome outcome;
    };
    // The first case has only four points. The second has enough, but all on one line of slope
    // 0.2, with no bend where lasing could begin.
    const Case cases[] = {
        {"quatre points", {0, 10, 20, 30}, {0, 1, 2, 3}, lab::Outcome::TooFewPoints},
        {"droite",
         {0, 5, 10, 15, 20, 25, 30, 35},
         {0, 1, 2, 3, 4, 5, 6, 7},
         lab::Outcome::NoLasingPart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the third series so that no point of the previous case remains.
        for (int r = 0; r < vex::TABLE_ROWS; ++r)
            for (int col = 6; col < 9; ++col) doc->Cell(r, col) = lab::NO_VALUE;
        for (std::size_t r = 0; r < c.currents.size(); ++r) {
            doc->Cell(static_cast<int>(r), vex::COL_ILASER3) = static_cast<float>(c.currents[r]);
            doc->Cell(static_cast<int>(r), vex::COL_P3) = static_cast<float>(c.powers[r]);
        }
        Open();
        const std::string shown = Shown();
        const std::size_t third = shown.find("Série 3");
        ASSERT_NE(third, std::string::npos);
        // Only the part about series 3, up to the T0 heading: the two good series do show values
        // in mA.
        const std::string block = shown.substr(third, shown.find("Température caract") - third);
        EXPECT_TRUE(Has(block, lab::OutcomeText(c.outcome))) << block;
        EXPECT_FALSE(Has(block, "mA")) << block;
    }
}

TEST_F(DiodeDialog, CopierPutsTheTabSeparatedTableOnTheClipboard) {
    Open();
    Type(0, "20");
    Type(1, "30");
    // Emptied first, so old clipboard contents cannot satisfy the checks.
    QGuiApplication::clipboard()->clear();
    dlg->OnCopy();
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied, dlg->ResultsTsv());
    // Searching backwards from position 0 can match only at the start, so this tests the first
    // heading columns.
    EXPECT_EQ(copied.rfind("Série\tPoints\tT (°C)\tIth droites (mA)\t", 0), 0u) << copied;
    EXPECT_TRUE(Has(copied, "\n1\t21\t20.0\t20.00\t")) << copied;
    // Series 2 has 21 points at 30 degrees and its threshold of 24.43 mA, in the same column order
    // as the heading.
    EXPECT_TRUE(Has(copied, "\n2\t21\t30.0\t24.43\t")) << copied;
    EXPECT_TRUE(Has(copied, "\t50.0\t")) << copied;
}

TEST_F(DiodeDialog, TemperaturesSurviveSaveAndOpenAndLeaveTheBanBytesAlone) {
    const std::string dir = labtest::TempDir();
    const std::string plain = dir + "/plain.ban", kept = dir + "/kept.ban";
    ASSERT_TRUE(doc->OnSaveDocument(plain).ok);
    // Without any temperature, no side file is written.
    EXPECT_FALSE(std::filesystem::exists(vex::TemperatureFilePath(plain)));
    // The middle series is left without a value, to show that the third one does not move into its
    // place.
    doc->m_analysis.celsius[0] = 20.0;
    doc->m_analysis.celsius[2] = -5.5;
    ASSERT_TRUE(doc->OnSaveDocument(kept).ok);
    ASSERT_TRUE(std::filesystem::exists(kept + ".temp"));

    const auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    // The .ban file is the one every version reads: the temperatures are not in it.
    EXPECT_EQ(bytes(kept), bytes(plain));

    lab::FileResult result;
    auto reopened = CVexDoc::OpenDocument(app, kept, &result);
    ASSERT_NE(reopened, nullptr) << result.message;
    EXPECT_EQ(reopened->m_analysis.celsius[0], 20.0);
    EXPECT_TRUE(lab::IsNoValue(reopened->m_analysis.celsius[1]));
    EXPECT_EQ(reopened->m_analysis.celsius[2], -5.5);
    EXPECT_TRUE(Has(vex::CharacteristicsText(*reopened), "  Température : 20.0 °C\n"));

    // A file without a side file (an older version's) opens with no temperatures.
    auto old = CVexDoc::OpenDocument(app, plain, &result);
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(old->m_analysis.HasTemperature());

    // Clearing them and saving again removes the side file rather than leave it stale.
    reopened->m_analysis = {};
    ASSERT_TRUE(reopened->OnSaveDocument(kept).ok);
    EXPECT_FALSE(std::filesystem::exists(kept + ".temp"));
}

TEST_F(DiodeDialog, UnreadableSideFileLinesLeaveTheirSeriesWithoutATemperature) {
    const std::string path = labtest::TempDir() + "/odd.ban";
    ASSERT_TRUE(doc->OnSaveDocument(path).ok);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is read. The second line is no number and the third is absent; neither affects the first.
    std::ofstream(vex::TemperatureFilePath(path)) << "25\nvingt\n";
    vex::DiodeAnalysis analysis;
    vex::ReadTemperatures(path, analysis);
    EXPECT_EQ(analysis.celsius[0], 25.0);
    EXPECT_TRUE(lab::IsNoValue(analysis.celsius[1]));
    EXPECT_TRUE(lab::IsNoValue(analysis.celsius[2]));
}

// The construction lines are plot primitives: recorded in the construction colour exactly when
// the document asks for them, and only for the series shown.
TEST_F(DiodeDialog, ConstructionLinesAreDrawnExactlyWhenAsked) {
    // Draws the whole plot into a new recording on each call, so every count stands for one
    // complete drawing and not for what was added since the last.
    const auto constructionSegments = [this] {
        lab::RecordingDrawContext dc;
        vex::BenchPlotSource source(*doc);
        lab::CPlot plot(dc, source, lab::BENCH_STYLE, lab::CPlot::SCREEN_UNITS_PER_MM);
        EXPECT_EQ(plot.DrawCartesian(vex::GRAPH_P_I, "P=f(Ilaser)"), 0);
        vex::DrawDiodeConstruction(plot, dc, *doc);
        int count = 0;
        for (const auto& op : dc.OfKind(Kind::Segment))
            if (op.pen.colour == lab::CONSTRUCTION_COLOUR) ++count;
        return count;
    };
    // Off by default: nothing is drawn until the document asks for it.
    EXPECT_EQ(constructionSegments(), 0);
    Open();
    dlg->Control<QCheckBox>(CDiodeDlg::ID_CONSTRUCTION)->setChecked(true);
    ASSERT_TRUE(doc->m_analysis.construction);
    // Two lasing series, each with its two lines and its threshold mark.
    EXPECT_EQ(constructionSegments(), 6);
    for (int r = 0; r < vex::TABLE_ROWS; ++r)
        doc->m_pGraphs->SetFlag(vex::GRAPH_P_I, 1, static_cast<int16_t>(r), vex::PF_HIDDEN);
    EXPECT_EQ(constructionSegments(), 3);
    dlg->Control<QCheckBox>(CDiodeDlg::ID_CONSTRUCTION)->setChecked(false);
    EXPECT_EQ(constructionSegments(), 0);
}

// The threshold mark stands at the threshold: its page abscissa is the threshold's.
TEST_F(DiodeDialog, TheThresholdMarkStandsAtTheChosenThreshold) {
    doc->m_analysis.construction = true;
    // Removes the second series, so that exactly one threshold mark is to be expected.
    for (int r = 0; r < 21; ++r)
        for (int col = 3; col < 6; ++col) doc->Cell(r, col) = lab::NO_VALUE;
    lab::RecordingDrawContext dc;
    vex::BenchPlotSource source(*doc);
    lab::CPlot plot(dc, source, lab::BENCH_STYLE, lab::CPlot::SCREEN_UNITS_PER_MM);
    ASSERT_EQ(plot.DrawCartesian(vex::GRAPH_P_I, "P=f(Ilaser)"), 0);
    vex::DrawDiodeConstruction(plot, dc, *doc);
    std::vector<lab::RecordingDrawContext::Op> marks;
    for (const auto& op : dc.OfKind(Kind::Segment))
        if (op.pen.colour == lab::CONSTRUCTION_COLOUR && op.x0 == op.x1) marks.push_back(op);
    ASSERT_EQ(marks.size(), 1u);
    // One logical unit of tolerance covers rounding to whole coordinates.
    EXPECT_NEAR(marks[0].x0, plot.ToLogical(plot.Map().PageX(20.0f)), 1);
    // The mark must also have a real height, as a very short segment would pass the vertical test
    // too.
    EXPECT_GT(std::abs(marks[0].y1 - marks[0].y0), 1000);
}

}  // namespace
