#include "shared/core/FileIO.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TestPaths.h"

namespace {

const std::vector<uint8_t> kBytes = {1, 2, 3};

TEST(WriteFileAtomically, FailuresGiveTheStepAndAFrenchReason) {
    const std::string dir = labtest::TempDir();
    const std::string folder = dir + "/dossier";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir + "/absent/mesures.txt", "création du fichier temporaire: dossier introuvable"},
        {folder, "remplacement du fichier: un dossier porte ce nom"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(lab::WriteFileAtomically(c.path, kBytes, &error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
    }
    // Nothing is left behind: the folder stays a folder and no temporary file remains.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
