/*
 * Runs the command-line verb that prints a diagram's characteristics and checks its exit status
 * and captured output. A good file gives status 0 and the text on standard output. A missing file
 * gives status 1 and a wrong number of arguments status 2, both with a message on standard error
 * and nothing on standard output.
 */
#include "pattern/batch/CharacteristicsVerb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "tests/support/TestPaths.h"

namespace {

using goniax::CVexApp;
using goniax::CVexDoc;

TEST(PatternCharacteristicsVerb, PrintsTheMetricsOfEveryCurveHoldingPoints) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    // Curve 3, stored 180 degrees on: a triangle of peak 2 at 185 degrees, half-widths 10.
    for (int r = 0; r <= 90; ++r) {
        // Angles run from 140 to 230. The peak of 2 falls to 1 at 175 and 195, hence the printed
        // width of 20, and max() holds the curve at zero outside 165 to 205.
        const double a = 140.0 + r;
        doc->Cell(r, 4) = static_cast<float>(a);
        doc->Cell(r, 5) =
            static_cast<float>(std::max(0.0, 2.0 * (1.0 - std::fabs(a - 185.0) / 20.0)));
    }
    doc->m_rowCount = doc->m_rowCapacity;
    // Curve k has bit k - 1, so 4 stands for curve 3 alone.
    doc->m_acquiredMask = 4;
    doc->m_shownMask = 4;
    const std::string path = labtest::TempDir() + "/diagramme.dia";
    ASSERT_TRUE(doc->OnSaveDocument(path).ok);

    testing::internal::CaptureStdout();
    EXPECT_EQ(goniax::RunCharacteristics({path}), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, goniax::CharacteristicsText(*doc));
    // rfind limited to position 0 tests that the output starts with this text.
    EXPECT_EQ(printed.rfind("Caractéristiques du diagramme\nCourbe 3 (91 points)\n"
                            "  Maximum : 2 à 185.00°\n"
                            "  Angles à mi-intensité : 175.00° et 195.00°, largeur 20.00°\n",
                            0),
              0u)
        << printed;
    EXPECT_EQ(printed.find("Courbe 1"), std::string::npos);
}

TEST(PatternCharacteristicsVerb, RefusesMissingFilesAndWrongArguments) {
    const std::string dir = labtest::TempDir();
    struct Case {
        lab::CommandWords args;
        int status;
        std::string error;
    };
    const Case cases[] = {
        {{dir + "/none.dia"},
         1,
         "L'ouverture du document a échoué. (" + dir + "/none.dia: fichier introuvable)\n"},
        {{}, 2, "Usage: goniax --characteristics ENTREE.dia\n"},
        {{"a.dia", "b.txt"}, 2, "Usage: goniax --characteristics ENTREE.dia\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(goniax::RunCharacteristics(c.args), c.status);
        // Fetching the text also ends the capture, which must happen before the next case starts
        // its own.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
}

}  // namespace
