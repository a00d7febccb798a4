#include <gtest/gtest.h>

#include <QAction>

#include "pattern/CMainFrame.h"
#include "pattern/CVexApp.h"
#include "pattern/InstrumentCommands.h"
#include "pattern/PatternCommands.h"
#include "tests/pattern/PatternWindowFixture.h"
#include "tests/support/TestPaths.h"

namespace {

TEST(InstrumentCommands, ScanNeedsADocumentWindow) {
    goniax::CVexApp app;
    goniax::CMainFrame frame(app, QString::fromStdString(labtest::TempDir() + "/profile.ini"));
    frame.IdleUpdate();
    EXPECT_TRUE(frame.Router().Action(goniax::ID_STAGE)->isEnabled());
    EXPECT_TRUE(frame.Router().Action(goniax::ID_AD_CARD)->isEnabled());
    EXPECT_FALSE(frame.Router().Action(goniax::ID_SCAN)->isEnabled());
    goniax::OpenScanDialog(frame);  // no document: returns without opening anything
    EXPECT_EQ(frame.ActiveDocument(), nullptr);
    ASSERT_TRUE(frame.NewDocument());
    frame.IdleUpdate();
    EXPECT_TRUE(frame.Router().Action(goniax::ID_SCAN)->isEnabled());
}

class ScanEnd : public patterntest::PatternWindowTest {};

TEST_F(ScanEnd, TheActiveViewShowsTheWholeDiagramAgain) {
    Acquire(Doc(), 1);
    goniax::CVexView& view = View();
    view.m_zoomMode = 1;
    view.m_zoomXMin = -5.0f;
    view.m_zoomXMax = 5.0f;
    view.m_zoomYMin = 0.5f;
    view.m_zoomYMax = 1.5f;
    goniax::ScanEndedAction(Frame(), Doc())();
    EXPECT_EQ(view.m_zoomMode, -1);
    EXPECT_EQ(view.m_zoomXMin, -1e10f);
    EXPECT_EQ(view.m_zoomXMax, 1e10f);
    EXPECT_EQ(view.m_zoomYMin, -1e10f);
    EXPECT_EQ(view.m_zoomYMax, 1e10f);
}

}  // namespace
