/*
 * Checks that stamps taken before and after a step differ exactly when the file was altered or
 * replaced, and that a stamp survives the trip to text and back. A table of changes runs on one
 * path, each row starting from freshly written contents.
 */
#include "shared/core/FileStamp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>

#include "tests/support/TestPaths.h"

namespace {

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(FileStamp, TellsEveryKindOfChangeFromNoChange) {
    const std::string dir = labtest::TempDir();
    const std::string path = dir + "/mesure.ban";
    const struct {
        const char* what;
        std::function<void()> change;
        bool differs;
    } cases[] = {
        {"nothing done", [] {}, false},
        {"read only",
         [&] {
             std::ifstream in(path);
             std::string s;
             in >> s;
         },
         false},
        {"grown in place", [&] { std::ofstream(path, std::ios::app) << "x"; }, true},
        {"replaced by rename, same bytes",
         [&] {
             // Contents and size stay equal here, so the stamp has to tell the new file from the
             // old by something else.
             Write(dir + "/tmp", "contenu");
             ASSERT_EQ(std::rename((dir + "/tmp").c_str(), path.c_str()), 0);
         },
         true},
        {"rewritten in place, same size, later time",
         [&] {
             ::usleep(20000);  // beyond any file system's time step here
             Write(path, "CONTENU");
         },
         true},
    };
    for (const auto& c : cases) {
        Write(path, "contenu");
        const auto before = lab::FileStamp::Of(path);
        ASSERT_TRUE(before) << c.what;
        c.change();
        const auto after = lab::FileStamp::Of(path);
        ASSERT_TRUE(after) << c.what;
        // Comparing with the row's flag makes a stamp that changes on a mere read fail as surely
        // as one that misses a rewrite.
        EXPECT_EQ(*before != *after, c.differs) << c.what;
    }
    EXPECT_FALSE(lab::FileStamp::Of(dir + "/absent.ban"));
}

TEST(FileStamp, TextFormRoundTripsAndRefusesOtherText) {
    const lab::FileStamp stamp{2049, 1234567, 6521, 1766060000123456789};
    EXPECT_EQ(lab::FileStamp::FromText(stamp.ToText()), stamp);
    for (const char* bad : {"", "1 2 3", "a b c d", "\n"})
        EXPECT_FALSE(lab::FileStamp::FromText(bad)) << bad;
}

}  // namespace
