/*
 * Builds the shell resources for two programs and checks what the frame will receive: title, file
 * filter, suffix, profile path, fixed texts, toolbar and keys. The parameters supply what differs
 * between programs, while the values written in the test body are the ones that must be the same
 * for both. The expected keys are not spelled out but taken from the standard and desktop lists,
 * so a key added to either list needs no change here.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "shared/ui/shell/DesktopKeys.h"
#include "shared/ui/shell/LabShellResources.h"
#include "shared/ui/shell/StandardCommands.h"

namespace {

struct ResourcesCase {
    const char* title;
    const char* suffix;
    const char* profile;
    const char* shownTitle;
    const char* filter;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the struct as raw bytes.
void PrintTo(const ResourcesCase& c, std::ostream* os) {
    *os << c.suffix;
}

// Reduces the buttons to their ids, so one vector comparison checks both the choice and the order.
std::vector<int> Ids(const std::vector<lab::ToolButton>& buttons) {
    std::vector<int> ids;
    for (const lab::ToolButton& b : buttons) ids.push_back(b.id);
    return ids;
}

class LabShellResourcesTest : public ::testing::TestWithParam<ResourcesCase> {};

TEST_P(LabShellResourcesTest, GivesTheFrameTheLabsTextsKeysFilterAndFileButtons) {
    const ResourcesCase& c = GetParam();
    const lab::ShellResources r =
        lab::LabShellResources(c.title, c.suffix, QString::fromUtf8(c.profile));
    EXPECT_EQ(r.appTitle, QString::fromUtf8(c.shownTitle));
    EXPECT_EQ(r.fileFilter, QString::fromUtf8(c.filter));
    EXPECT_EQ(r.defaultSuffix, QString::fromUtf8(c.suffix));
    EXPECT_EQ(r.profilePath, QString::fromUtf8(c.profile));
    EXPECT_EQ(r.idleText, "Vexlab");
    EXPECT_EQ(r.ownerText, "Vexlab");
    EXPECT_EQ(r.recentCount, 4);
    EXPECT_EQ(Ids(r.toolbar), (std::vector<int>{lab::ID_FILE_NEW, lab::ID_FILE_OPEN,
                                                lab::ID_FILE_SAVE, lab::ID_FILE_PRINT_PREVIEW}));

    // The framework's keys first, then the desktop's, each in its own order.
    const std::vector<lab::Accelerator>& standard = lab::StandardAccelerators();
    const std::vector<lab::Accelerator>& desktop = lab::DesktopAccelerators();
    // This has to stop the test on a mismatch, because a longer list would make the loop index
    // past the end of the desktop keys.
    ASSERT_EQ(r.accelerators.size(), standard.size() + desktop.size());
    // With n standard keys, index n is compared with the first desktop key, n + 1 with the second,
    // and so on.
    for (size_t i = 0; i < r.accelerators.size(); ++i) {
        const lab::Accelerator& want =
            i < standard.size() ? standard[i] : desktop[i - standard.size()];
        EXPECT_EQ(r.accelerators[i].id, want.id) << i;
        // Compares the characters, not the pointers.
        EXPECT_STREQ(r.accelerators[i].keys, want.keys) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, LabShellResourcesTest,
    ::testing::Values(ResourcesCase{"Banc de test laser", "ban", "", "Banc de test laser",
                                    "Fichiers (*.ban) | *.ban |Tous les fichiers (*.*) | *.* ||"},
                      ResourcesCase{"Diagramme d'\xc3\xa9mission", "dia", "/tmp/profil.ini",
                                    "Diagramme d'émission",
                                    "Fichiers (*.dia) | *.dia |Tous les fichiers (*.*) | *.* ||"}),
    [](const ::testing::TestParamInfo<ResourcesCase>& info) {
        // The suffix names the test, so two programs in the table cannot share one.
        return std::string(info.param.suffix);
    });

}  // namespace
