#include "shared/core/FileIO.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TestPaths.h"

namespace {

TEST(FileIO, ReadingStopsAtTheLimit) {
    const std::string path = labtest::TempDir() + "/hundred.bin";
    std::ofstream(path, std::ios::binary) << std::string(100, 'x');
    struct {
        std::size_t limit;
        std::size_t expected;
    } cases[] = {{10, 10}, {100, 100}, {1000, 100}, {SIZE_MAX, 100}};
    for (const auto& c : cases) {
        const auto bytes = lab::ReadWholeFile(path, c.limit);
        ASSERT_TRUE(bytes) << c.limit;
        EXPECT_EQ(bytes->size(), c.expected) << c.limit;
    }
    EXPECT_FALSE(lab::ReadWholeFile(labtest::TempDir() + "/absent.bin"));
}

// A character device never ends; the documents' reads must still come back.
TEST(FileIO, EndlessFileIsReadUpToTheDocumentLimit) {
    const auto bytes = lab::ReadWholeFile("/dev/zero", lab::MAX_DOCUMENT_BYTES);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), lab::MAX_DOCUMENT_BYTES);
}

}  // namespace
