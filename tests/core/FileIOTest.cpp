#include "shared/core/FileIO.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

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

// A write that the system cuts short (here a file size limit, as a full disk would) leaves the
// file being replaced as it was and no temporary file behind.
TEST(WriteFileAtomically, FailedWriteKeepsTheOldFile) {
    const std::string dir = labtest::TempDir();
    const std::string path = dir + "/mesures.ban";
    const std::vector<uint8_t> old(600, 7);
    ASSERT_TRUE(lab::WriteFileAtomically(path, old));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool written = lab::WriteFileAtomically(path, std::vector<uint8_t>(5000, 9), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, "écriture: fichier trop volumineux");
    EXPECT_EQ(lab::ReadWholeFile(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
