#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTimer>

#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/PatternCommands.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/desktop/FileDialogDriver.h"
#include "tests/support/TestPaths.h"

namespace {

class PatternShellDesktopTest : public desktop::DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(app.InitInstance(QString(), {root + "/profile.ini", true}));
        ASSERT_TRUE(desk.Activate(app.MainFrame()));
    }
    // Runs command from the event loop, as a menu click does, and answers its file dialog by
    // typing name in the folder given.
    QString Export(int command, const QString& folder, const QString& name) {
        desktop::FileDialogDriver driver([&](QFileDialog& d) {
            d.setDirectory(folder);  // as a user walks to the folder
            desk.Settle(100);
            desk.Key("ctrl+a");
            desk.Type(name);
            desk.Key("Return");
        });
        QTimer::singleShot(0, app.MainFrame(),
                           [this, command] { app.MainFrame()->Router().Execute(command); });
        EXPECT_TRUE(desk.WaitUntil([&] { return driver.Seen(); }, 8000)) << "no file dialog";
        EXPECT_TRUE(
            desk.WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }, 8000));
        EXPECT_FALSE(driver.Forced()) << "the dialog did not take the keys";
        return driver.Folder();
    }

    QString root = QString::fromStdString(labtest::TempDir());
    goniax::CShellApp app;
};

// A name typed without extension in the text export's dialog gets the extension of
// the dialog's filter; the next dialog starts in the folder used last (the document has none).
TEST_F(PatternShellDesktopTest, ExportsCompleteTheFiltersExtensionAndRememberTheFolder) {
    goniax::CVexDoc* doc = app.MainFrame()->ActiveDocument();
    ASSERT_NE(doc, nullptr);
    for (int r = 0; r < 10; ++r) {
        doc->Cell(r, 0) = -45.0f + 10.0f * r;
        doc->Cell(r, 1) = 1.0f + 0.1f * r;
    }
    doc->m_rowCount = 10;
    doc->m_acquiredMask = 1;
    doc->m_shownMask = 1;
    ASSERT_TRUE(QDir(root).mkpath("exports"));
    const QString exports = root + "/exports";

    EXPECT_NE(Export(goniax::ID_WRITE_TEXT, exports, "mesures"), exports) << "nothing used yet";
    EXPECT_TRUE(QFile::exists(exports + "/mesures.txt"));
    EXPECT_FALSE(QFile::exists(exports + "/mesures"));

    EXPECT_EQ(Export(goniax::ID_WRITE_TEXT, exports, "second"), exports)
        << "the folder the last dialog used";
    EXPECT_TRUE(QFile::exists(exports + "/second.txt"));
    desk.Screenshot(desk.ShotPath("pattern-text-export.png"));
}

}  // namespace
