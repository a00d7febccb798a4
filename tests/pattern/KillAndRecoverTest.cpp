/*
 * Checks that a scan survives the death of its process. Separate probe processes share one
 * isolated home, so the files there are all that passes from one to the next: the first measures
 * and is killed, the later ones look for something to recover. The order of launches is the test
 * itself.
 */
#include <gtest/gtest.h>

#include "tests/support/ProbeProcess.h"
#include "tests/support/TestPaths.h"

namespace {

const QString QUESTION =
    QString::fromUtf8("Des mesures non enregistrées ont été retrouvées. Les récupérer ?");

TEST(PatternKillAndRecover, AScanKilledHalfwayIsRecoveredWithEveryPointTaken) {
    const QString home = QString::fromStdString(labtest::TempDir());
    const QProcessEnvironment env = labtest::IsolatedEnvironment(home);
    const QString probe = QStringLiteral(GONIAX_RECOVERY_PROBE);

    labtest::ProbeProcess scanning(probe, {"measure", "21", "13"}, env);
    // The probe prints one line per point; these lines are kept and compared with the recovered
    // ones at the end.
    const QStringList measured = scanning.LinesUntil("ready");
    ASSERT_TRUE(scanning.Reached()) << measured.join('\n').toStdString();
    ASSERT_EQ(measured.size(), 13) << measured.join('\n').toStdString();
    EXPECT_TRUE(measured[0].startsWith("point 0 -30 ")) << measured[0].toStdString();

    int status = 0;
    // Started while the first process is still alive.
    labtest::ProbeProcess meanwhile(probe, {"recover"}, env);
    const auto during = labtest::RecoverReport::From(meanwhile.AllLines(&status));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(during.asked.isEmpty()) << "the running instance's copy is not offered";

    // A kill gives the process no chance to save or tidy up, so only what it had already written
    // can be found.
    scanning.Kill();
    ASSERT_TRUE(scanning.WasKilled());

    labtest::ProbeProcess restarted(probe, {"recover"}, env);
    const auto after = labtest::RecoverReport::From(restarted.AllLines(&status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(after.asked, QStringList{QUESTION});
    // Under its own name, and without an extra empty start-up document.
    ASSERT_EQ(after.windows.size(), 1u);
    EXPECT_EQ(after.windows[0].first, "SansNom0* 1");
    EXPECT_EQ(after.windows[0].second, measured);

    // The copy was handed over to the previous launch, so it is not offered a second time.
    labtest::ProbeProcess third(probe, {"recover"}, env);
    EXPECT_TRUE(labtest::RecoverReport::From(third.AllLines(&status)).asked.isEmpty());
}

}  // namespace
