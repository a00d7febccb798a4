/*
 * Checks that what leaves the pattern window as a picture or as text agrees with what it shows,
 * and that several documents can be opened at once. Files of computed lobes are written through a
 * scratch application, then opened by the application under test. The copy and export commands go
 * through the frame's router, and their results are compared with a grab of the view and with the
 * document's cells. Questions and messages go to a scripted prompt.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QUrl>

#include <cmath>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "pattern/shell/CVexView.h"
#include "pattern/shell/GraphPicture.h"
#include "pattern/shell/PatternCommands.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/output/GraphClipboard.h"
#include "shared/ui/shell/MdiChild.h"
#include "tests/support/ImageDifference.h"
#include "tests/support/TestPaths.h"

namespace {

using goniax::CShellApp;
using goniax::CVexDoc;
using goniax::CVexView;

// A lobe of 100 cos^4(a) in curve 1 and a narrower one in curve 2, shown as `shownMask` says.
QString WriteLobes(const QString& path, int16_t shownMask) {
    CShellApp scratch;
    auto doc = CVexDoc::Create(scratch);
    // One row per degree from -90 to 90, so row 90 is the peak, 100 in both curves.
    for (int r = 0; r < 181; ++r) {
        const double a = r - 90.0;
        for (int k = 0; k < 2; ++k) {
            const double c = std::cos(a * M_PI / 180);
            doc->Cell(r, 2 * k) = static_cast<float>(a);
            // The exponent is 4 for curve 1 and 12 for curve 2: at 45 degrees (row 135) they give
            // 25 and about 1.56.
            doc->Cell(r, 2 * k + 1) =
                c <= 0 ? 0.0f : static_cast<float>(100 * std::pow(c, 4 + 8 * k));
        }
    }
    doc->m_rowCount = doc->m_rowCapacity;
    doc->m_acquiredMask = 3;
    // The bits choose the curves and a negative value asks for the polar form: 3 is both curves in
    // cartesian form, -3 the same two in polar form.
    doc->m_shownMask = shownMask;
    EXPECT_TRUE(doc->OnSaveDocument(path.toStdString()).ok);
    return path;
}

class PatternGraphCopy : public ::testing::Test {
protected:
    void Start(const QStringList& files) {
        ASSERT_TRUE(app.InitInstance(files, {dir + "/profile.ini", true}));
        frame = app.MainFrame();
        view = qobject_cast<CVexView*>(frame->ActiveView());
        ASSERT_NE(view, nullptr);
        // Brings the commands up to date with the new active view before a test executes one.
        frame->IdleUpdate();
    }

    // Order matters: members are destroyed in reverse, so the application goes while the prompt is
    // still installed, and the prompt outlives its scope.
    QString dir = QString::fromStdString(labtest::TempDir());
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    CShellApp app;
    goniax::CMainFrame* frame = nullptr;
    CVexView* view = nullptr;
};

TEST_F(PatternGraphCopy, ClipboardAndSvgShowTheDiagramAndTheValues) {
    Start({WriteLobes(dir + "/lobes.dia", 3)});
    // The reference for both pictures, taken before anything is exported.
    const QImage screen = view->grab().toImage();
    ASSERT_TRUE(frame->Router().Execute(goniax::ID_COPY_GRAPH));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    ASSERT_EQ(png.size(), view->size());
    const labtest::ImageDifference d = labtest::CompareDrawings(png, screen);
    EXPECT_TRUE(labtest::LooksTheSame(d)) << d.meanAbsolute << " " << d.differingShare;
    EXPECT_EQ(QImage::fromData(data->data(lab::GRAPH_PNG_2X_TYPE), "PNG").size(), view->size() * 2);
    EXPECT_TRUE(data->data(lab::GRAPH_SVG_TYPE).contains("<svg"));

    // Curves 1 and 2 as they are drawn: no model, since it is not ticked.
    const CVexDoc& doc = *view->GetDocument();
    // One header line, then one line per table row; the empty piece after a final line break is
    // dropped so that it does not count as a row.
    const QStringList lines = data->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), doc.m_rowCount + 1);
    EXPECT_EQ(lines[0].split('\t').size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("[1] a(°)\t"))) << lines[0].toStdString();
    for (int row : {0, 90, 135, 180}) {
        const QStringList cells = lines[row + 1].split('\t');
        ASSERT_EQ(cells.size(), 4);
        for (int c = 0; c < 4; ++c) {
            bool ok = false;
            // The cells are read in the C locale, so the text must use a decimal point whatever
            // the user's locale, and must keep enough digits to give back the stored float.
            EXPECT_FLOAT_EQ(QLocale::c().toFloat(cells[c], &ok), doc.Cell(row, c)) << row;
            EXPECT_TRUE(ok) << cells[c].toStdString();
        }
    }

    const QString path = dir + "/diagramme.svg";
    // The answer must be queued before the command runs, since the export asks for its file name
    // while it executes.
    prompt.QueueSaveFile(path);
    ASSERT_TRUE(frame->Router().Execute(goniax::ID_EXPORT_SVG));
    // The file is drawn by another renderer than Qt, so the SVG must also hold up outside the
    // program.
    const QImage drawn = labtest::RenderWithRsvg(path, path + ".png");
    ASSERT_EQ(drawn.size(), view->size());
    const labtest::ImageDifference ds = labtest::CompareDrawings(drawn, screen);
    EXPECT_TRUE(labtest::LooksTheSame(ds)) << ds.meanAbsolute << " " << ds.differingShare;
}

// Documents named on the command line and dropped on the window open each in its window;
// a dropped file of another kind is refused with the format message.
TEST_F(PatternGraphCopy, SeveralDocumentsFromTheCommandLineAndFromADrop) {
    Start({WriteLobes(dir + "/a.dia", 3), WriteLobes(dir + "/b.dia", -3)});
    ASSERT_EQ(frame->Children().size(), 2);
    const QString c = WriteLobes(dir + "/c.dia", 1);
    // Nothing writes this file to the disk: the refusal expected below comes without any content
    // to read.
    const QString ban = dir + "/mesure.ban";
    QMimeData drag;
    // The refused file comes first, so c.dia opens only if the refusal does not end the handling
    // of the drop.
    drag.setUrls({QUrl::fromLocalFile(ban), QUrl::fromLocalFile(c)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &drop);
    // Lets work posted by the drop run before the windows are counted.
    QCoreApplication::processEvents();
    QStringList titles;
    for (lab::MdiChild* child : frame->Children()) titles << child->DocTitle();
    EXPECT_EQ(titles, (QStringList{"a.dia", "b.dia", "c.dia"}));
    EXPECT_EQ(prompt.Texts(), QStringList{"Format de fichier inattendu.\n" + ban});
}

}  // namespace
