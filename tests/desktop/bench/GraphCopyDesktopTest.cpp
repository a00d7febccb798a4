/*
 * Checks that a graph copied through the Edit menu can be read by another process, and that files
 * dropped on the main window open as documents. Both copy tests trigger the same command, one by
 * keys and one by mouse, then share one check that fetches each clipboard format through xclip and
 * compares it with the live view and document. The drop test saves its own files first and sends
 * the drag events straight to the frame.
 */
#include <QDropEvent>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

#include "bench/shell/BenchCommands.h"
#include "bench/shell/GraphPicture.h"
#include "tests/desktop/bench/BenchDesktopFixture.h"
#include "tests/support/ImageDifference.h"

namespace {

class GraphCopyDesktopTest : public benchdesktop::BenchDesktopTest {
protected:
    // What another program reads from the desktop clipboard with xclip. This process owns the
    // selection, so it keeps answering while xclip waits.
    QByteArray Clipboard(const QString& target) {
        // A run that cannot start or exits with an error yields an empty array, which later fails
        // the format, size or line-count checks.
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                     QStringLiteral("-t"), target, QStringLiteral("-o")});
        if (!xclip.waitForStarted(5000)) return QByteArray();
        // Polling here instead of blocking in waitForFinished() lets this process handle xclip's
        // selection request; blocked, each would wait for the other.
        EXPECT_TRUE(desk.WaitUntil([&] { return xclip.state() == QProcess::NotRunning; }, 8000))
            << "xclip did not finish for " << target.toStdString();
        return xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
    }

    void CheckClipboard() {
        const QList<QByteArray> targets = Clipboard(QStringLiteral("TARGETS")).split('\n');
        for (const char* type : {"image/png", "image/svg+xml", "text/plain"})
            EXPECT_TRUE(targets.contains(type)) << type;

        const QImage png = QImage::fromData(Clipboard(QStringLiteral("image/png")), "PNG");
        ASSERT_EQ(png.size(), View().size());
        const labtest::ImageDifference d = labtest::CompareDrawings(png, View().grab().toImage());
        EXPECT_TRUE(labtest::LooksTheSame(d)) << d.meanAbsolute << " " << d.differingShare;

        // Skipping empty parts drops the piece after a final newline, so the count is one heading
        // line plus one line per document row.
        const QStringList lines = QString::fromUtf8(Clipboard(QStringLiteral("text/plain")))
                                      .split('\n', Qt::SkipEmptyParts);
        const auto curves = vex::BenchShownCurves(Doc(), Doc().m_graphType);
        ASSERT_FALSE(curves.empty());
        ASSERT_EQ(lines.size(), Doc().m_rowCount + 1);
        for (int row = 0; row < 10; ++row) {
            const QStringList cells = lines[row + 1].split('\t');
            ASSERT_GE(cells.size(), 2);
            EXPECT_FLOAT_EQ(QLocale::c().toFloat(cells[0]), Doc().Cell(row, curves[0].xColumn));
            EXPECT_FLOAT_EQ(QLocale::c().toFloat(cells[1]), Doc().Cell(row, curves[0].yColumn));
        }
    }
};

TEST_F(GraphCopyDesktopTest, CopyFromTheEditMenuByKeysReachesOtherPrograms) {
    ASSERT_TRUE(desk.Key("alt+e"));
    ASSERT_TRUE(WaitForMenu("&Edition"));
    ASSERT_TRUE(desk.Key("g"));
    ASSERT_TRUE(WaitForNoMenu());
    desk.Screenshot(desk.ShotPath("graph-copy-keys.png"));
    CheckClipboard();
}

TEST_F(GraphCopyDesktopTest, CopyFromTheEditMenuWithTheMouse) {
    ASSERT_TRUE(ChooseWithMouse("&Edition", vex::ID_COPY_GRAPH));
    CheckClipboard();
}

// A drop on the real main window: the documents open in their windows.
TEST_F(GraphCopyDesktopTest, DroppedDocumentsOpenInTheirWindows) {
    QStringList files;
    for (const char* name : {"un.ban", "deux.ban"}) {
        // Declared before the document so that it outlives it in each pass.
        vex::CShellApp scratch;
        auto doc = vex::CVexDoc::NewDocument(scratch);
        files << dir + "/" + name;
        ASSERT_TRUE(doc->OnSaveDocument(files.last().toStdString()).ok);
    }
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(files[0]), QUrl::fromLocalFile(files[1])});
    QWidget* target = Frame().MdiArea()->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    // Qt sends a drop only after an accepted enter, so the test keeps that order.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    // Three windows are the one already open plus the two dropped; the file listed last ends up
    // active.
    EXPECT_TRUE(desk.WaitUntil([&] { return Frame().Children().size() == 3; }, 5000));
    desk.Settle(200);
    desk.Screenshot(desk.ShotPath("drop.png"));
    EXPECT_EQ(Frame().ActiveChild()->DocTitle(), "deux.ban");
}

}  // namespace
