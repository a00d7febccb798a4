/*
 * Sends synthetic drag and drop events to the main window and checks which documents open, which
 * messages appear and what enters the recent list. The fixture starts the application, which opens
 * document 0, so that window counts in each expected total. Messages go to a scripted prompt,
 * whose recorded texts the tests read back.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/MdiChild.h"
#include "tests/support/TestPaths.h"

namespace {

using vex::CShellApp;
using vex::CVexDoc;

class BenchDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the framework skip the test body, so frame is not used while
        // null.
        ASSERT_TRUE(app.InitInstance(QString(), {dir + "/profile.ini", true}));
        frame = app.MainFrame();
    }
    QString WriteBan(const QString& name) {
        // A separate application owns this document, so writing the file uses no slot and opens no
        // window in the application under test.
        CShellApp scratch;
        auto doc = CVexDoc::NewDocument(scratch);
        const QString path = dir + "/" + name;
        EXPECT_TRUE(doc->OnSaveDocument(path.toStdString()).ok);
        return path;
    }
    // Drags the files over the main window and drops them there, as the desktop does; true when
    // the window took the drop.
    bool Drop(const QStringList& files, const QString& text = QString()) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : files) urls << QUrl::fromLocalFile(f);
        if (!urls.isEmpty()) data.setUrls(urls);
        if (!text.isEmpty()) data.setText(text);
        const QPointF at(frame->width() / 2.0, frame->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &enter);
        // A refused drag ends here, as no drop follows one on a real desktop.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &drop);
        // Runs work the drop may have left queued before the caller looks at the windows.
        QCoreApplication::processEvents();
        return drop.isAccepted();
    }
    QStringList Titles() const {
        QStringList titles;
        for (lab::MdiChild* child : frame->Children()) titles << child->DocTitle();
        return titles;
    }

    QString dir = QString::fromStdString(labtest::TempDir());
    // Declared ahead of app so that the prompt is in place before the application exists and is
    // removed only after its destruction.
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    CShellApp app;
    vex::CMainFrame* frame = nullptr;
};

TEST_F(BenchDropTest, DroppedDocumentsOpenEachAndOtherFilesAreRefused) {
    const QString a = WriteBan("a.ban");
    const QString b = WriteBan("B.BAN");
    const QString text = dir + "/notes.txt";
    QFile(text).open(QIODevice::WriteOnly);
    // One unsuitable file does not spoil the drop: both documents open, the upper-case extension
    // included, and the text file gives one message. The recent list holds the newest first and
    // omits the refused file.
    ASSERT_TRUE(Drop({a, text, b}));
    EXPECT_EQ(Titles(), (QStringList{"0", "a.ban", "B.BAN"}));
    EXPECT_EQ(prompt.Texts(), QStringList{"Format de fichier inattendu.\n" + text});
    EXPECT_EQ(frame->Recent().Files(), (QStringList{b, a}));
    // Earlier messages are dropped so that the last check sees only those of the second drop.
    prompt.Clear();
    // An open document is activated, not opened twice.
    ASSERT_TRUE(Drop({a}));
    EXPECT_EQ(frame->Children().size(), 3);
    EXPECT_EQ(frame->ActiveChild()->DocTitle(), "a.ban");
    EXPECT_TRUE(prompt.Texts().isEmpty());
}

TEST_F(BenchDropTest, DropsStopAtTheDocumentLimit) {
    QStringList files;
    for (int i = 0; i < 9; ++i) files << WriteBan(QString("d%1.ban").arg(i));
    ASSERT_TRUE(Drop(files));
    EXPECT_EQ(frame->Children().size(), 8);  // document 0 and seven of the files
    EXPECT_EQ(app.m_nDocs, 8);
    // Document 0 leaves seven of the eight slots, so two of the nine files fail, each with its own
    // message.
    ASSERT_EQ(prompt.Texts().size(), 2);
    EXPECT_TRUE(prompt.Texts()[0].startsWith("L'ouverture du document a échoué."));
}

TEST_F(BenchDropTest, DragsWithoutLocalFilesAreNotTaken) {
    EXPECT_FALSE(Drop({}, "du texte"));
    QMimeData web;
    // A URL alone is not enough: it must name a local file. The drag is refused silently, with no
    // message.
    web.setUrls({QUrl("https://exemple.fr/a.ban")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(frame->Children().size(), 1);
    EXPECT_TRUE(prompt.Texts().isEmpty());
}

}  // namespace
