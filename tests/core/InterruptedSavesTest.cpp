// Saves cut short by real kills (forked processes, SIGKILL at random points): a file rewritten
// where it stands reads whole, old or new, after every kill, and keeps its inode; temporary files
// a killed save named in a document's folder go at the next start, whatever their age.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "shared/core/FileIO.h"
#include "shared/core/HeldRecord.h"
#include "tests/core/FileTestHelpers.h"

namespace {

using namespace filetest;

constexpr int SKIPPED = 77;

// A folder in memory (/dev/shm) where there is one, so that hundreds of saves with their disk
// flushes take milliseconds; reachable by the ordinary user the savers run as.
class MemoryFolder {
public:
    MemoryFolder() {
        char name[] = "/dev/shm/lab-kills.XXXXXX";
        m_path = ::mkdtemp(name) ? std::string(name) : OpenFolder();
        ::chmod(m_path.c_str(), 0777);
    }
    ~MemoryFolder() {
        std::error_code ignored;
        if (m_path.starts_with("/dev/shm/")) std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The user's state folder of this test, where saves keep what a kill must not lose.
class StateHome {
public:
    explicit StateHome(const std::string& folder)
        : m_folder(folder + "/state"), m_previous(std::getenv("XDG_STATE_HOME") ?: "") {
        ::mkdir(m_folder.c_str(), 0777);
        ::chmod(m_folder.c_str(), 0777);
        ::setenv("XDG_STATE_HOME", m_folder.c_str(), 1);
    }
    ~StateHome() { ::setenv("XDG_STATE_HOME", m_previous.c_str(), 1); }
    std::string Records(const char* kind) const { return m_folder + "/opticslab/" + kind; }

private:
    std::string m_folder;
    std::string m_previous;
};

// A child that runs body, which writes a byte to the descriptor it is given once it has
// started; the caller reads it from readyFd, then kills the child.
pid_t StartSaver(const std::function<void(int)>& body, int& readyFd) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        body(ready[1]);
        ::_exit(0);
    }
    ::close(ready[1]);
    readyFd = ready[0];
    return child;
}

void KillAfter(pid_t child, int readyFd, std::chrono::microseconds delay) {
    char started = 0;
    if (::read(readyFd, &started, 1) == 1) ::usleep(static_cast<useconds_t>(delay.count()));
    ::close(readyFd);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

// The file's bytes as they are on disk, nothing finished first.
std::vector<uint8_t> OnDisk(const std::string& path) {
    std::vector<uint8_t> bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    const ssize_t n = ::pread(fd, bytes.data(), bytes.size(), 0);
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    ::close(fd);
    return bytes;
}

ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Hundreds of kills of a process rewriting a document in a folder that takes no new file. After
// each, the document is one version whole however it is next met: read, saved over, or the
// program started; the file keeps its inode, and once all is finished no kept copy or
// temporary is left.
TEST(KilledRewrites, EveryKillLeavesTheOldOrTheNewContentsWhole) {
    constexpr int kills = 300;
    const MemoryFolder memory;
    const StateHome state(memory.Path());
    // Different sizes, so that a rewrite cut short shows as a length as well as mixed bytes.
    const std::vector<uint8_t> a(600 * 1024, 'a');
    const std::vector<uint8_t> b(350 * 1024, 'b');
    const std::vector<uint8_t> mine = {'m', 'o', 'i'};
    const std::string dir = memory.Path() + "/ferme";
    ::mkdir(dir.c_str(), 0777);
    const std::string path = dir + "/mesures.dia";
    WriteRaw(path, std::string(a.begin(), a.end()), 0666);
    AsOrdinaryUser::Own(dir);
    AsOrdinaryUser::Own(path);
    ::chmod(dir.c_str(), 0555);
    const ino_t inode = InodeOf(path);
    std::mt19937 random(11);
    int torn = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int ready = -1;
        const pid_t child = StartSaver(
            [&](int started) {
                AsOrdinaryUser user;
                for (unsigned n = 0;; ++n) {
                    lab::WriteFileAtomically(path, n % 2 ? a : b);
                    if (n == 0 && ::write(started, "x", 1) != 1) return;
                }
            },
            ready);
        ASSERT_GT(child, 0);
        KillAfter(child, ready, std::chrono::microseconds(random() % 3000));
        const std::vector<uint8_t> raw = OnDisk(path);
        if (raw == a || raw == b) continue;
        // Torn on disk: finished by whoever comes next, in turn.
        SCOPED_TRACE("kill " + std::to_string(kill) + ", " + std::to_string(raw.size()) + " bytes");
        switch (torn++ % 3) {
            case 0: {
                EXPECT_EQ(lab::FinishInterruptedSaves(16), 1) << "the next start";
                const std::vector<uint8_t> now = OnDisk(path);
                ASSERT_TRUE(now == a || now == b);
                break;
            }
            case 1: {
                const auto read = lab::ReadWholeFile(path);
                ASSERT_TRUE(read && (*read == a || *read == b)) << "reading it";
                ASSERT_TRUE(OnDisk(path) == *read) << "the file itself was finished";
                break;
            }
            default: {
                AsOrdinaryUser user;
                ASSERT_TRUE(lab::WriteFileAtomically(path, mine)) << "saving over it";
                ASSERT_TRUE(OnDisk(path) == mine);
                break;
            }
        }
        ASSERT_EQ(InodeOf(path), inode);
    }
    lab::FinishInterruptedSaves(kills);
    ::chmod(dir.c_str(), 0755);
    EXPECT_EQ(EntriesIn(dir), 1u);
    EXPECT_EQ(EntriesIn(state.Records("rewrites")), 0u);
    // The kills did fall inside rewrites, and each way of finishing one was met.
    EXPECT_GE(torn, 3);
    std::printf("%d kills, %d left the file torn on disk, each finished whole\n", kills, torn);
}

// Kills of a process saving where unnamed temporary files cannot be named (no /proc), so that
// each temporary carries a name for the whole write: the ones the kills left go at the next
// start, young as they are, and only theirs.
TEST(KilledSaves, TheirTemporariesGoAtTheNextStart) {
    constexpr int kills = 40;
    const MemoryFolder memory;
    const StateHome state(memory.Path());
    const std::string dir = memory.Path() + "/dossier";
    ::mkdir(dir.c_str(), 0777);
    const std::string path = dir + "/mesures.ban";
    const std::vector<uint8_t> bytes(400 * 1024, 's');
    WriteRaw(dir + "/.~save.1.0", "x");  // not a save of this computer's ended processes
    std::mt19937 random(5);
    std::size_t left = 0;
    for (int kill = 0; kill < kills; ++kill) {
        int ready = -1;
        const pid_t child = StartSaver(
            [&](int started) {
                if (::unshare(CLONE_NEWNS) != 0 ||
                    ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    ::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0)
                    ::_exit(SKIPPED);
                for (unsigned n = 0;; ++n) {
                    lab::WriteFileAtomically(path, bytes);
                    if (n == 0 && ::write(started, "x", 1) != 1) return;
                }
            },
            ready);
        char started = 0;
        if (::read(ready, &started, 1) != 1) {
            int status = 0;
            ::waitpid(child, &status, 0);
            if (WIFEXITED(status) && WEXITSTATUS(status) == SKIPPED)
                GTEST_SKIP() << "no mount namespace";
            FAIL() << "the saver did not start";
        }
        ::usleep(static_cast<useconds_t>(random() % 3000));
        ::close(ready);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(OnDisk(path) == bytes);
    }
    left = EntriesIn(dir) - 2;
    EXPECT_GT(left, 0u) << "the kills fell inside saves";
    EXPECT_GE(lab::FinishInterruptedSaves(kills), static_cast<int>(left));
    EXPECT_EQ(EntriesIn(dir), 2u) << "the document and the other computer's temporary";
    EXPECT_TRUE(std::filesystem::exists(dir + "/.~save.1.0"));
    EXPECT_EQ(EntriesIn(state.Records("saves")), 0u);
    std::printf("%d kills, %zu temporaries left, 0 after the start\n", kills, left);
}

// A record is settled only once its holder has ended: held, it is read but left alone.
TEST(HeldRecord, IsSettledOnlyOnceItsHolderHasEnded) {
    const std::string folder = labtest::TempDir();
    const std::vector<uint8_t> contents = {'r', 'e', 'c'};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        lab::HeldRecord left(folder, "tue", contents, false);
        ::raise(SIGKILL);
    }
    ::waitpid(child, nullptr, 0);
    lab::HeldRecord held(folder, "tenu", contents, true);
    ASSERT_TRUE(held.Ok());
    std::vector<std::string> settled;
    EXPECT_EQ(lab::SettleLeftRecords(folder, 8,
                                     [&](const std::string& name, const std::vector<uint8_t>& c) {
                                         EXPECT_EQ(c, contents);
                                         settled.push_back(name);
                                         return true;
                                     }),
              1);
    EXPECT_EQ(settled, std::vector<std::string>{"tue"});
    EXPECT_FALSE(std::filesystem::exists(folder + "/tue"));
    lab::LeftRecord record;
    EXPECT_TRUE(lab::VisitRecord(folder, "tenu", record, [](const auto&) { return true; }));
    EXPECT_TRUE(record.held);
    EXPECT_EQ(record.contents, contents);
    held.Release();
    EXPECT_EQ(EntriesIn(folder), 0u);
}

}  // namespace
