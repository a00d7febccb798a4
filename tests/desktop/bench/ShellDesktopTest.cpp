#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>
#include <functional>
#include <memory>

#include "bench/document/CVexDoc.h"
#include "bench/shell/AcquisitionCommands.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/framework/ControlIds.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/desktop/FileDialogDriver.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int CAPS_PANE = 57409;
constexpr int NUM_PANE = 57410;

class BenchShellDesktopTest : public desktop::DesktopTest {
protected:
    void Start(const QString& file = QString()) {
        ASSERT_TRUE(app.InitInstance(file, {root + "/profile.ini", true}));
        ASSERT_TRUE(desk.Activate(app.MainFrame()));
    }
    QString WriteBan(const QString& path) {
        vex::CShellApp scratch;
        const std::vector<uint8_t> bytes = vex::CVexDoc::NewDocument(scratch)->SaveBytes();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return path;
    }
    bool NoModal() {
        return desk.WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }, 8000);
    }
    // Opens a dialog with chord (or a menu's mnemonics), then lets act answer it.
    QString DialogFolder(const QStringList& keys, const std::function<void(QFileDialog&)>& act) {
        desktop::FileDialogDriver driver(act);
        for (const QString& key : keys) OpenMenuKey(key);
        EXPECT_TRUE(desk.WaitUntil([&] { return driver.Seen(); }, 8000)) << "no file dialog";
        EXPECT_TRUE(NoModal());
        EXPECT_FALSE(driver.Forced()) << "the dialog did not take the keys";
        return driver.Folder();
    }
    // A key; one that opens a menu (alt+letter) waits for the menu to be up.
    void OpenMenuKey(const QString& key) {
        EXPECT_TRUE(desk.Key(key)) << key.toStdString();
        if (key.startsWith("alt+")) {
            EXPECT_TRUE(desk.WaitUntil([] { return QApplication::activePopupWidget(); }, 3000))
                << "no menu after " << key.toStdString();
        }
        desk.Settle(50);
    }
    QString PaneText(int id) {
        return lab::FindControl<QLabel>(app.MainFrame()->statusBar(), id)->text();
    }

    QString root = QString::fromStdString(labtest::TempDir());
    vex::CShellApp app;
};

// The real dialogs, driven by the keyboard: Open starts in the document's folder, Save As
// appends the filter's extension to a name typed without one, and once no document is open
// the dialogs start in the folder used last.
TEST_F(BenchShellDesktopTest, FileDialogsStartInTheDocumentsFolderThenTheLastOneUsed) {
    ASSERT_TRUE(QDir(root).mkpath("mesures") && QDir(root).mkpath("archives"));
    Start(WriteBan(root + "/mesures/a.ban"));
    const auto cancel = [this](QFileDialog&) { desk.Key("Escape"); };

    EXPECT_EQ(DialogFolder({"ctrl+o"}, cancel), root + "/mesures");

    const QString saveFolder = DialogFolder({"alt+f", "r"}, [this](QFileDialog& d) {
        d.setDirectory(root + "/archives");  // as a user walks to another folder
        desk.Settle(100);
        desk.Key("ctrl+a");
        desk.Type("copie");
        desk.Settle(100);
        desk.Screenshot(desk.ShotPath("bench-save-as-dialog.png"));
        desk.Key("Return");
    });
    EXPECT_EQ(saveFolder, root + "/mesures");
    EXPECT_TRUE(QFile::exists(root + "/archives/copie.ban")) << "the .ban extension is added";
    EXPECT_FALSE(QFile::exists(root + "/archives/copie"));
    desk.Screenshot(desk.ShotPath("bench-save-as.png"));

    OpenMenuKey("alt+f");
    OpenMenuKey("f");  // "&Fermer"
    ASSERT_TRUE(desk.WaitUntil([&] { return app.MainFrame()->Children().isEmpty(); }));
    EXPECT_EQ(DialogFolder({"ctrl+o"}, cancel), root + "/archives")
        << "no document: the folder the program used last";
}

// Idle with a document open and the simulated bench panel up, the program keeps no timer of
// its own running; the lock-key panes follow real key presses and the coordinate pane follows
// the pointer, refreshed by the events themselves.
TEST_F(BenchShellDesktopTest, IdleProgramRunsNoTimerAndItsPanesFollowRealInput) {
    lab::InstrumentChoice choice;
    choice.simulate = true;
    lab::InstrumentSettings settings;
    settings.registryPath = labtest::TempDir() + "/driverx.reg";
    app.m_instruments.Start(choice, settings, lab::SimEnvironment::Bench::Laser);
    ASSERT_NE(app.m_instruments.Simulated(), nullptr);
    Start();
    std::unique_ptr<QWidget> panel =
        vex::ShowSimulatedBenchPanel({"--simulate"}, app.m_instruments.Simulated());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(desk.Activate(app.MainFrame()));
    desk.Settle(300);

    QStringList running;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QTimer* timer : top->findChildren<QTimer*>())
            if (timer->isActive())
                running << top->objectName() + "/" + timer->objectName() + " " +
                               QString::number(timer->interval()) + " ms";
    EXPECT_TRUE(running.isEmpty()) << running.join(", ").toStdString();

    ASSERT_TRUE(desk.WaitUntil([&] { return PaneText(CAPS_PANE).isEmpty(); }))
        << "read at activation: caps lock is off";
    const struct {
        const char* key;
        int pane;
        const char* shown;
    } presses[] = {{"Caps_Lock", CAPS_PANE, "MAJ"},
                   {"Caps_Lock", CAPS_PANE, ""},
                   {"Num_Lock", NUM_PANE, "NUM"},
                   {"Num_Lock", NUM_PANE, ""}};
    for (const auto& p : presses) {
        ASSERT_TRUE(desk.Key(p.key));
        EXPECT_TRUE(desk.WaitUntil([&] { return PaneText(p.pane) == p.shown; }, 3000))
            << p.key << " -> '" << PaneText(p.pane).toStdString() << "', wanted '" << p.shown
            << "'";
    }

    QWidget* view = app.MainFrame()->ActiveView();
    ASSERT_NE(view, nullptr);
    desk.MoveTo(view, {100, 100});
    desk.Settle(100);
    const QString first = PaneText(lab::COORDINATE_PANE);
    desk.MoveTo(view, {400, 300});
    EXPECT_TRUE(desk.WaitUntil([&] { return PaneText(lab::COORDINATE_PANE) != first; }, 3000))
        << first.toStdString();
    desk.Screenshot(desk.ShotPath("bench-idle-panes.png"));
    panel.reset();
}

}  // namespace
