#pragma once

// Files, folders and users for the file tests.

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TestPaths.h"

namespace filetest {

inline constexpr uid_t NOBODY = 65534;

inline std::string ReadRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteRaw(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
}

inline mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

inline std::size_t EntriesIn(const std::string& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir),
                                                  std::filesystem::directory_iterator()));
}

// File access of this thread as an ordinary user, so that folder and file permissions apply
// even when the tests run as root (the file-system uid is per thread and drops the override
// capabilities). Files the test prepares belong to that user.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : m_root(::geteuid() == 0) {
        if (m_root) {
            ::setfsgid(NOBODY);
            ::setfsuid(NOBODY);
        }
    }
    ~AsOrdinaryUser() {
        if (m_root) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    static void Own(const std::string& path) {
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(path.c_str(), NOBODY, NOBODY), 0) << path;
        }
    }

private:
    bool m_root;
};

// A folder an ordinary user can reach.
inline std::string OpenFolder() {
    const std::string dir = labtest::TempDir();
    ::chmod(dir.c_str(), 0777);
    for (std::string up = dir; up.size() > 1; up = up.substr(0, up.find_last_of('/'))) {
        struct stat st {};
        if (::stat(up.c_str(), &st) == 0) ::chmod(up.c_str(), st.st_mode | 0111);
        if (up.find_last_of('/') == 0) break;
    }
    return dir;
}

}  // namespace filetest
