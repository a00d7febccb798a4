#include <QCoreApplication>
#include <QFileInfo>
#include <QProcessEnvironment>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CChildFrame.h"
#include "bench/shell/CMainFrame.h"
#include "bench/shell/CShellApp.h"
#include "shared/core/NoValue.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/RecoveryOffer.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/support/ProbeProcess.h"
#include "tests/support/TestPaths.h"

namespace {

const QString QUESTION =
    QString::fromUtf8("Des mesures non enregistrées ont été retrouvées. Les récupérer ?");

using RecoveryNumberDesktopTest = desktop::DesktopTest;

// vex measures a series in a second document "1" beside the empty start-up "0" on the private
// desktop and is killed; the next start, answering Oui, shows the recovered series under its
// own number, modified, as "1*", and no extra empty "0" beside it.
TEST_F(RecoveryNumberDesktopTest, UntitledDocumentComesBackUnderItsNumber) {
    // The probe is built beside this program's folder, in the recovery tests' folder.
    const QString probe =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../recovery/vex_recovery_probe");
    ASSERT_TRUE(QFileInfo(probe).isExecutable()) << probe.toStdString() << " is not built";

    // The probe runs as a real program on this desktop, with its HOME and XDG folders.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    labtest::ProbeProcess measuring(probe, {"measure", "6", "second"}, env);
    const QStringList measured = measuring.LinesUntil("ready");
    ASSERT_TRUE(measuring.Reached()) << measured.join('\n').toStdString();
    ASSERT_EQ(measured.size(), 6) << measured.join('\n').toStdString();
    measuring.Kill();
    ASSERT_TRUE(measuring.WasKilled());

    // Started again, as the program starts (under its own names, which place its copies): it
    // offers the copy and the answer is Oui.
    QCoreApplication::setOrganizationName(QStringLiteral("Vexlab"));
    QCoreApplication::setApplicationName(QStringLiteral("vex"));
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    prompt.QueueAnswer(lab::Answer::Yes);
    vex::CShellApp app;
    const QString dir = QString::fromStdString(labtest::TempDir());
    ASSERT_TRUE(app.InitInstance(QString(), {dir + "/recent.ini", true}));
    vex::CMainFrame& frame = *app.MainFrame();
    ASSERT_TRUE(desk.Activate(&frame));
    lab::OfferRecovery(frame);
    desk.Settle(300);

    EXPECT_EQ(prompt.Texts(), QStringList{QUESTION});
    const auto children = frame.Children();
    ASSERT_EQ(children.size(), 1u) << "an extra empty document opened beside the recovered one";
    EXPECT_EQ(lab::ShownTitle(children[0]), QStringLiteral("1*"))
        << "the recovered document lost its number";
    EXPECT_TRUE(children[0]->IsModified());
    EXPECT_TRUE(children[0]->isVisible());
    auto* child = qobject_cast<vex::CChildFrame*>(children[0]);
    ASSERT_NE(child, nullptr);
    int points = 0;
    for (int r = 0; r < vex::TABLE_ROWS; ++r)
        points += child->Doc()->Cell(r, vex::COL_ILASER1) != lab::NO_VALUE;
    EXPECT_EQ(points, measured.size()) << "the series did not come back whole";
    desk.Screenshot(desk.ShotPath(QStringLiteral("vex-recovered-number.png")));
}

}  // namespace
