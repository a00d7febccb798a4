/*
 * Runs the characteristics verb in-process on a document saved to disk and compares exit status,
 * standard output and standard error. The printed report must equal the text computed from the
 * document in memory, so saving and reloading may not change a result. Failures must leave
 * standard output empty and put their message on standard error.
 */
#include "bench/batch/CharacteristicsVerb.h"

#include <gtest/gtest.h>

#include <string>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "tests/support/TestPaths.h"

namespace {

using vex::CVexApp;
using vex::CVexDoc;

TEST(BenchCharacteristicsVerb, PrintsTheBlockOfEverySeriesHoldingPoints) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    // Series 2 only: threshold 20 mA, lasing at 0.5 mW/mA and 2.5 ohms above it.
    for (int r = 0; r < 21; ++r) {
        const float current = 2.0f * r;
        const bool lasing = current > 20.0f;
        doc->Cell(r, vex::COL_ILASER2) = current;
        // Both branches meet at 20 mA, at 1.2 V and 0.04 mW, so the curves have a kink but no
        // jump. The two power lines therefore cross at exactly 20.00 mA, and 0.0025 V per mA above
        // it is 2.5 ohms.
        doc->Cell(r, vex::COL_VLASER2) =
            lasing ? 1.2f + 0.0025f * (current - 20.0f) : 0.8f + 0.02f * current;
        doc->Cell(r, vex::COL_P2) = lasing ? 0.04f + 0.5f * (current - 20.0f) : 0.002f * current;
    }
    const std::string path = labtest::TempDir() + "/diode.ban";
    ASSERT_TRUE(doc->OnSaveDocument(path).ok);

    testing::internal::CaptureStdout();
    EXPECT_EQ(vex::RunCharacteristics({path}), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, vex::CharacteristicsText(*doc));
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix
    // check.
    EXPECT_EQ(printed.rfind("Caractéristiques de la diode\nSérie 2 (21 points)\n", 0), 0u)
        << printed;
    EXPECT_NE(printed.find("  Seuil Ith, intersection des deux droites : 20.00 mA\n"),
              std::string::npos);
    EXPECT_NE(printed.find("  Résistance série dV/dI au-dessus du seuil : 2.50"),
              std::string::npos);
    EXPECT_EQ(printed.find("Série 1"), std::string::npos);
    // One series gives one threshold, so T0 is reported with a reason instead of a number.
    EXPECT_NE(printed.find("Température caractéristique T0 : Il faut au moins deux séries"),
              std::string::npos);
}

TEST(BenchCharacteristicsVerb, RefusesMissingFilesAndWrongArguments) {
    const std::string dir = labtest::TempDir();
    // Status 1 means the file could not be opened, 2 that the argument count is wrong.
    struct Case {
        lab::CommandWords args;
        int status;
        std::string error;
    };
    const Case cases[] = {
        {{dir + "/none.ban"},
         1,
         "L'ouverture du document a échoué. (" + dir + "/none.ban: fichier introuvable)\n"},
        {{}, 2, "Usage: vex --characteristics ENTREE.ban\n"},
        {{"a.ban", "b.txt"}, 2, "Usage: vex --characteristics ENTREE.ban\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(vex::RunCharacteristics(c.args), c.status);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
}

}  // namespace
