#include <gtest/gtest.h>

#include <QDir>

#include "tests/support/ProbeProcess.h"
#include "tests/support/TestPaths.h"

namespace {

const QString QUESTION =
    QString::fromUtf8("Des mesures non enregistrées ont été retrouvées. Les récupérer ?");

// A series measured in the start-up document "0", or in a second document "1" beside an empty
// "0": after the kill, the next start shows the recovered document under its own number and
// no extra empty one.
TEST(BenchKillAndRecover, ASeriesMeasuredBeforeAKillIsRecoveredWhole) {
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second document" : "start-up document");
        const QString home = QString::fromStdString(labtest::TempDir());
        const QProcessEnvironment env = labtest::IsolatedEnvironment(home);
        const QString probe = QStringLiteral(VEX_RECOVERY_PROBE);

        QStringList measureArgs{"measure", "6"};
        if (second) measureArgs << "second";
        labtest::ProbeProcess measuring(probe, measureArgs, env);
        const QStringList measured = measuring.LinesUntil("ready");
        ASSERT_TRUE(measuring.Reached()) << measured.join('\n').toStdString();
        ASSERT_EQ(measured.size(), 6) << measured.join('\n').toStdString();

        // A second instance started meanwhile leaves the running one's copy alone.
        int status = 0;
        labtest::ProbeProcess meanwhile(probe, {"recover"}, env);
        const auto during = labtest::RecoverReport::From(meanwhile.AllLines(&status));
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(during.asked.isEmpty());
        ASSERT_EQ(during.windows.size(), 1u);
        EXPECT_EQ(during.windows[0].first, "0 0");

        measuring.Kill();
        ASSERT_TRUE(measuring.WasKilled());

        labtest::ProbeProcess restarted(probe, {"recover"}, env);
        const auto after = labtest::RecoverReport::From(restarted.AllLines(&status));
        EXPECT_EQ(status, 0);
        EXPECT_EQ(after.asked, QStringList{QUESTION});
        ASSERT_EQ(after.windows.size(), 1u) << "no empty start-up document beside it";
        EXPECT_EQ(after.windows[0].first, second ? "1* 1" : "0* 1")
            << "recovered: its own number, modified";
        EXPECT_EQ(after.windows[0].second, measured) << "every acquired point, to the last bit";

        // That instance ended normally: nothing is left to offer.
        labtest::ProbeProcess third(probe, {"recover"}, env);
        EXPECT_TRUE(labtest::RecoverReport::From(third.AllLines(&status)).asked.isEmpty());
    }
}

}  // namespace
