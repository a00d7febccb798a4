/*
 * Checks the two ways a graph leaves the bench window, the clipboard copy and the SVG file,
 * against what the view itself paints. The fixture saves a document with known values, reopens it
 * in a full shell, and sends the commands through the main frame's router. Pictures are compared
 * with a fresh grab of the view within a tolerance, and the copied text is compared cell by cell
 * with the document's table. File dialogs are answered by a scripted prompt, so no test waits for
 * a user.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMimeData>

#include "bench/document/CVexDoc.h"
#include "bench/shell/BenchCommands.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "bench/shell/CVexView.h"
#include "bench/shell/GraphPicture.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/output/GraphClipboard.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/ImageDifference.h"
#include "tests/support/TestPaths.h"

namespace {

using vex::CShellApp;
using vex::CVexDoc;
using vex::CVexView;

class BenchGraphCopy : public ::testing::Test {
protected:
    // The document goes through a file so that the shell opens it as it would a user's. The
    // scratch shell and its document live in the inner block and are gone before app opens the
    // saved file.
    void SetUp() override {
        {
            CShellApp scratch;
            auto doc = CVexDoc::NewDocument(scratch);
            for (int r = 0; r < 30; ++r)
                for (int s = 0; s < 3; ++s) {
                    // Steps of 2.5 plus 0.125 are exact in a float and give nearly every value a
                    // fractional part, so a wrong decimal separator shows. Power stays 0 up to row
                    // 7 (17.625) and starts at row 8: 20.125 gives 0.125 * 0.5 = 0.0625 for the
                    // first series. The slope falls by 0.1 per series, which keeps the three
                    // curves apart.
                    const float current = 2.5f * r + 0.125f;
                    doc->Cell(r, 3 * s) = current;
                    doc->Cell(r, 3 * s + 1) = 1.1f + 0.004f * current;
                    doc->Cell(r, 3 * s + 2) =
                        current < 20 ? 0.0f : (current - 20) * (0.5f - 0.1f * s);
                }
            ASSERT_TRUE(doc->OnSaveDocument(dir.toStdString() + "/laser.ban").ok);
        }
        ASSERT_TRUE(app.InitInstance(dir + "/laser.ban", {dir + "/profile.ini", true}));
        view = qobject_cast<CVexView*>(app.MainFrame()->ActiveView());
        ASSERT_NE(view, nullptr);
        app.MainFrame()->IdleUpdate();
    }
    // Paints the view anew at each call, so a comparison uses its state at that moment.
    QImage Screen() { return view->grab().toImage(); }

    QString dir = QString::fromStdString(labtest::TempDir());
    lab::ScriptedPrompt prompt;
    // Declared before app, so the scripted prompt is in place when the shell is built and is
    // removed only after the shell is destroyed.
    lab::ScopedPrompt scope{prompt};
    CShellApp app;
    CVexView* view = nullptr;
};

// One copy carries the drawing at the view's size and at twice its pixels, the SVG, and the
// shown curves' values with a point even under a decimal-comma locale.
TEST_F(BenchGraphCopy, ClipboardHoldsImagesSvgAndTheValues) {
    labtest::ScopedCommaLocale comma;
    if (!comma.Switch()) GTEST_SKIP() << labtest::NO_COMMA_LOCALE;
    // A default-constructed QLocale copies the current default, which is put back after the copy.
    // Qt's default locale is separate from the C library's, so both are switched to a decimal
    // comma.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ASSERT_TRUE(app.MainFrame()->Router().Execute(vex::ID_COPY_GRAPH));
    QLocale::setDefault(previous);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    for (const char* type :
         {"image/png", lab::GRAPH_PNG_2X_TYPE, lab::GRAPH_SVG_TYPE, "text/plain"})
        EXPECT_TRUE(data->hasFormat(type)) << type;

    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    ASSERT_EQ(png.size(), view->size());
    const labtest::ImageDifference d = labtest::CompareDrawings(png, Screen());
    EXPECT_TRUE(labtest::LooksTheSame(d)) << d.meanAbsolute << " " << d.differingShare;
    // The larger image is checked for its exact size first, then scaled back to the view's size,
    // since only drawings of equal size can be compared.
    const QImage twice = QImage::fromData(data->data(lab::GRAPH_PNG_2X_TYPE), "PNG");
    EXPECT_EQ(twice.size(), view->size() * 2);
    const labtest::ImageDifference d2 = labtest::CompareDrawings(
        twice.scaled(view->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), Screen());
    // Twice the pixels place glyphs a little differently: a looser bound, still well under
    // what another graph gives (several per cent).
    EXPECT_LT(d2.differingShare, 0.02) << d2.meanAbsolute;
    EXPECT_TRUE(data->data(lab::GRAPH_SVG_TYPE).contains("<svg"));

    CVexDoc& doc = *view->GetDocument();
    const auto curves = vex::BenchShownCurves(doc, doc.m_graphType);
    ASSERT_FALSE(curves.empty());
    // Skipping empty parts drops the piece after a final newline, so the count is one header line
    // plus one line per table row.
    const QStringList lines = data->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), doc.m_rowCount + 1);
    const QStringList header = lines[0].split('\t');
    // Each curve takes two columns, x then y, in the order of BenchShownCurves: curve 1 is in
    // cells 2 and 3.
    ASSERT_EQ(header.size(), 2 * static_cast<int>(curves.size()));
    EXPECT_EQ(header[0].toStdString(), curves[0].xName);
    EXPECT_EQ(header[1].toStdString(), curves[0].yName);
    for (int row = 0; row < doc.m_rowCount; ++row) {
        const QStringList cells = lines[row + 1].split('\t');
        ASSERT_EQ(cells.size(), header.size()) << row;
        for (std::size_t c = 0; c < curves.size(); ++c) {
            bool okX = false;
            bool okY = false;
            // Parsing with the C locale demands a point: row 1 holds 2.625, and "2,625" would not
            // read back as that value.
            EXPECT_FLOAT_EQ(QLocale::c().toFloat(cells[2 * c], &okX),
                            doc.Cell(row, curves[c].xColumn));
            EXPECT_FLOAT_EQ(QLocale::c().toFloat(cells[2 * c + 1], &okY),
                            doc.Cell(row, curves[c].yColumn));
            EXPECT_TRUE(okX && okY) << lines[row + 1].toStdString();
        }
    }
}

// "Exporter en SVG..." writes the name chosen; a real renderer draws the view's picture.
TEST_F(BenchGraphCopy, SvgExportDrawsWhatTheViewShows) {
    // The queued name answers one save dialog. The second export finds the queue empty, which the
    // prompt treats as a cancelled dialog.
    const QString path = dir + "/graphe.svg";
    prompt.QueueSaveFile(path);
    ASSERT_TRUE(app.MainFrame()->Router().Execute(vex::ID_EXPORT_SVG));
    ASSERT_EQ(prompt.FileRequests().size(), 1u);
    const QImage drawn = labtest::RenderWithRsvg(path, path + ".png");
    ASSERT_FALSE(drawn.isNull());
    ASSERT_EQ(drawn.size(), view->size());
    const labtest::ImageDifference d = labtest::CompareDrawings(drawn, Screen());
    EXPECT_TRUE(labtest::LooksTheSame(d)) << d.meanAbsolute << " " << d.differingShare;
    EXPECT_TRUE(prompt.Texts().isEmpty());
    // Cancelling the dialog writes nothing.
    ASSERT_TRUE(app.MainFrame()->Router().Execute(vex::ID_EXPORT_SVG));
    // No message in either case: neither a successful export nor a cancelled one tells the user
    // anything.
    EXPECT_TRUE(prompt.Texts().isEmpty());
}

}  // namespace
