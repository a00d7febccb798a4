/*
 * Quits and saves in the running program through real key presses and checks the question each one
 * raises. The fixture starts the application with French texts, since the tests compare titles and
 * questions word for word. A key that raises a modal box leaves the test no plain place to answer
 * from, so a polling timer finds the box, notes its texts and types the reply. The test body then
 * waits for the flag set by that timer before it looks at the window, the document or the file.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CChildFrame.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "shared/ui/framework/InterfaceLanguage.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/RecoveryStore.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/desktop/pattern/ManagedTitle.h"
#include "tests/support/TestPaths.h"

namespace {

// Members are destroyed in reverse order of declaration, so the application goes before the
// recovery store and its scope, which it may use while closing.
class PatternSaveQuestionTest : public desktop::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be tested here
        // before a window is started.
        if (IsSkipped()) return;
        // Installed before InitInstance, so that the first window already has its French name,
        // SansNom0.
        lab::InstallInterfaceLanguage(lab::Language::French);
        ASSERT_TRUE(app.InitInstance(
            QString(), {QString::fromStdString(labtest::TempDir()) + "/recent.ini", true}));
        ASSERT_TRUE(desk.Activate(app.MainFrame()));
    }
    // Closes the main window as a user does (the window manager's Alt+F4); when the save
    // question shows, takes its text and a picture, and answers with `answer`.
    void CloseAndAnswer(const QString& answer, const QString& shot) {
        // The timer's lambda holds this flag by reference. The timer is declared after it and so
        // destroyed first.
        bool answered = false;
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || answered || !box->isVisible()) return;
            // Set before Settle: a tick that comes during the wait returns at once instead of
            // typing the answer a second time.
            answered = true;
            question = box->text();
            buttons.clear();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            desk.Settle(200);
            desk.Screenshot(desk.ShotPath(shot));
            desk.Key(answer);
        });
        watch.start();
        desk.Key("alt+F4");
        // If no box appears within 8 seconds, question and buttons keep the values of the previous
        // call.
        EXPECT_TRUE(desk.WaitUntil([&] { return answered; }, 8000)) << "no save question";
        desk.Settle(300);
    }

    lab::RecoveryStore store{QString::fromStdString(labtest::TempDir()) + "/recovery"};
    lab::ScopedRecoveryStore storeScope{store};
    goniax::CShellApp app;
    QString question;
    QStringList buttons;
};

TEST_F(PatternSaveQuestionTest, ModifiedDocumentShowsInTheTitlesAndIsAskedAboutOnQuitting) {
    goniax::CMainFrame& frame = *app.MainFrame();
    EXPECT_TRUE(desk.WaitUntil([&] {
        return desktop::ManagedTitle(&frame) == "Goniax V4.0 - SansNom0";
    })) << desktop::ManagedTitle(&frame).toStdString();

    // Sets the flag alone; the document's content stays as it was created.
    frame.ActiveDocument()->SetModifiedFlag();
    lab::MdiChild* child = frame.ActiveChild();
    EXPECT_TRUE(desk.WaitUntil([&] {
        return desktop::ManagedTitle(&frame) == "Goniax V4.0 - SansNom0*";
    })) << desktop::ManagedTitle(&frame).toStdString();
    EXPECT_EQ(lab::ShownTitle(child), "SansNom0*");
    EXPECT_TRUE(desk.Screenshot(desk.ShotPath("goniax-modified-title.png")));

    // Escape cancels the closing and leaves the document modified, which is why the second closing
    // below asks again.
    CloseAndAnswer("Escape", "goniax-save-question.png");
    EXPECT_EQ(question, QString::fromUtf8("Enregistrer les modifications apportées à SansNom0?"));
    EXPECT_EQ(buttons.size(), 3) << buttons.join(", ").toStdString();
    EXPECT_TRUE(frame.isVisible()) << "Annuler keeps the program open";
    EXPECT_EQ(frame.Children().size(), 1);

    CloseAndAnswer("alt+n", "goniax-save-question-no.png");
    EXPECT_TRUE(desk.WaitUntil([&] { return !frame.isVisible(); })) << "Non quits without saving";
    EXPECT_TRUE(frame.Children().isEmpty());
}

}  // namespace

namespace {

// Saving over a file another program changed since it was opened asks first, with "Non" as
// the default button: a Return typed out of habit keeps the other program's file.
TEST_F(PatternSaveQuestionTest, SavingOverAFileChangedElsewhereDefaultsToNo) {
    goniax::CMainFrame& frame = *app.MainFrame();
    const QString path = QString::fromStdString(labtest::TempDir()) + "/mesure.dia";
    ASSERT_EQ(frame.ActiveChild()->SaveDocument(path), QString());
    ASSERT_TRUE(frame.OpenDocumentFile(path));
    ASSERT_TRUE(desk.Activate(&frame));
    frame.ActiveDocument()->SetModifiedFlag();
    // Another program rewrites the file, a little longer than it was.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Adds 15 bytes, so the file differs in size as well as in content from the one opened.
    file.write("autre programme");
    file.close();
    // Read before Ctrl+S, as the reference for the comparison at the end.
    const QByteArray theirs = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    QString defaultButton;
    bool answered = false;
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Return goes to the active window, so the box must be active too, not just visible.
        if (!box || answered || !box->isVisible() || !box->isActiveWindow()) return;
        answered = true;
        question = box->text();
        // Copied as text while the box exists; the checks run after it has closed.
        if (box->defaultButton()) defaultButton = box->defaultButton()->text();
        desk.Settle(200);
        desk.Screenshot(desk.ShotPath("goniax-changed-file-question.png"));
        desk.Key("Return");
    });
    watch.start();
    desk.Key("ctrl+s");
    EXPECT_TRUE(desk.WaitUntil([&] { return answered; }, 8000)) << "no question";
    desk.Settle(300);
    EXPECT_TRUE(question.contains("modifié par un autre programme")) << question.toStdString();
    EXPECT_EQ(defaultButton, "&Non");
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), theirs) << "Return replaced the other program's file";
    // The refused save must leave the document marked as modified, so the user's own changes still
    // count as unsaved.
    EXPECT_TRUE(frame.ActiveChild()->IsModified());
}

}  // namespace
