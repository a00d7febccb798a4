/*
 * Starts the whole application and triggers the workbook export through its menu action, with the
 * file dialog scripted and the program that would open the workbook replaced by a recorder.
 */
#include <QAction>

#include <gtest/gtest.h>

#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CShellApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/PatternCommands.h"
#include "pattern/shell/XlsxExportCommand.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "tests/support/TestPaths.h"

namespace {

// The main frame's command 32796 exports the active document once it holds measurements.
TEST(XlsxCommandWiring, EnabledWithMeasurementsAndExportsTheActiveDocument) {
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    QStringList opened;
    goniax::SetWorkbookOpener([&opened](const QString& path) {
        opened << path;
        return true;
    });
    const QString dir = QString::fromStdString(labtest::TempDir());
    goniax::CShellApp app;
    ASSERT_TRUE(app.InitInstance(QString(), {dir + "/profile.ini", false}));
    goniax::CMainFrame* frame = app.MainFrame();
    QAction* action = frame->Router().Action(goniax::ID_WRITE_XLSX);
    ASSERT_TRUE(action);
    // The action's state is refreshed in the idle update, so this must run before each look at
    // isEnabled().
    frame->IdleUpdate();
    EXPECT_FALSE(action->isEnabled());

    goniax::CVexDoc* doc = frame->ActiveDocument();
    ASSERT_TRUE(doc);
    doc->m_rowCount = 500;
    doc->Cell(0, 1) = 2.0f;
    frame->IdleUpdate();
    EXPECT_TRUE(action->isEnabled());
    // Queued before the trigger, since the command asks for the name while it runs.
    prompt.QueueSaveFile(dir + "/actif.xlsx");
    action->trigger();
    EXPECT_EQ(opened, QStringList{dir + "/actif.xlsx"});
    EXPECT_TRUE(prompt.Texts().isEmpty());
    // The opener outlives this test and refers to the local list, so it is taken out before the
    // list goes.
    goniax::SetWorkbookOpener({});
}

}  // namespace
