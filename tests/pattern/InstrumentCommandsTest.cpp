#include <gtest/gtest.h>

#include <QAction>

#include "pattern/CMainFrame.h"
#include "pattern/CVexApp.h"
#include "pattern/InstrumentCommands.h"
#include "tests/support/TestPaths.h"

namespace {

TEST(InstrumentCommands, ScanNeedsADocumentWindow) {
    goniax::CVexApp app;
    goniax::CMainFrame frame(app, QString::fromStdString(labtest::TempDir() + "/profile.ini"));
    frame.IdleUpdate();
    EXPECT_TRUE(frame.Router().Action(32798)->isEnabled());
    EXPECT_TRUE(frame.Router().Action(32800)->isEnabled());
    EXPECT_FALSE(frame.Router().Action(32802)->isEnabled());
    goniax::OpenScanDialog(frame);  // no document: returns without opening anything
    EXPECT_EQ(frame.ActiveDocument(), nullptr);
    ASSERT_TRUE(frame.NewDocument());
    frame.IdleUpdate();
    EXPECT_TRUE(frame.Router().Action(32802)->isEnabled());
}

}  // namespace
