// Saves under the faults a lab machine meets: a full disk, a file size limit, kills in the
// middle, a folder that takes no new file, a read-only mount, no /proc, long paths and link
// chains. Faults that need a mount of their own run in a child process with a mount namespace
// of its own; they are skipped where the system gives none.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

#include "shared/core/FileIO.h"
#include "shared/core/ScratchFolder.h"
#include "tests/core/FileTestHelpers.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace filetest;

constexpr int SKIPPED = 77;

std::vector<uint8_t> Filled(std::size_t size, uint8_t value) {
    return std::vector<uint8_t>(size, value);
}

std::string Text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Runs body in a forked child; its exit status (SKIPPED: the system refused the set-up).
// body reports what went wrong on stderr.
int InChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A mount namespace of the calling (child) process's own, with a tmpfs of `size` at dir.
bool MountSmallDisk(const std::string& dir, const char* size) {
    if (::unshare(CLONE_NEWNS) != 0) return false;
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, size) == 0;
}

// Fills the file system at dir until at most `left` bytes remain free.
void Fill(const std::string& dir, std::size_t left) {
    const int fd = ::open((dir + "/remplissage").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::vector<char> block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
    // Gives back what the test wants free.
    struct stat st {};
    ::stat((dir + "/remplissage").c_str(), &st);
    if (st.st_size > static_cast<off_t>(left))
        ::truncate((dir + "/remplissage").c_str(), st.st_size - static_cast<off_t>(left));
}

#define CHILD_EXPECT(cond)                                                  \
    do {                                                                    \
        if (!(cond)) {                                                      \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
            return 1;                                                       \
        }                                                                   \
    } while (0)

// A document in a folder that takes no new file is rewritten where it stands: a full disk or
// a file size limit refuses the save with the document as it was, never torn or emptied.
TEST(InPlaceRewrite, AFailedRewriteKeepsTheOldDocumentWhole) {
    const std::string old(4000, 'o');
    const std::vector<uint8_t> bigger = Filled(40000, 'n');
    const struct {
        const char* what;
        bool smallDisk;
        int sizeLimitBlocks;  // ulimit -f, in KiB
        bool killedBySignal;
        const char* error;
    } cases[] = {
        {"disque plein", true, 0, false, "écriture: disque plein"},
        {"ulimit -f 16", false, 16, false, "écriture: fichier trop volumineux"},
        {"ulimit -f 16, signal", false, 16, true, ""},
    };
    for (const auto& c : cases) {
        const std::string dir = OpenFolder();
        const int status = InChild([&]() -> int {
            if (c.smallDisk && !MountSmallDisk(dir, "size=64k")) return SKIPPED;
            const std::string closed = dir + "/ferme";
            ::mkdir(closed.c_str(), 0777);
            WriteRaw(closed + "/mesures.dia", old, 0666);
            AsOrdinaryUser::Own(closed);
            AsOrdinaryUser::Own(closed + "/mesures.dia");
            ::chmod(closed.c_str(), 0555);
            if (c.smallDisk) Fill(dir, 8192);
            if (c.sizeLimitBlocks > 0) {
                std::signal(SIGXFSZ, c.killedBySignal ? SIG_DFL : SIG_IGN);
                rlimit limit{};
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = static_cast<rlim_t>(c.sizeLimitBlocks) * 1024;
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::string error;
            bool written;
            {
                AsOrdinaryUser user;
                CHILD_EXPECT(lab::RewritesInPlace(closed + "/mesures.dia"));
                written = lab::WriteFileAtomically(closed + "/mesures.dia", bigger, &error);
            }
            CHILD_EXPECT(!written);
            CHILD_EXPECT(error == c.error);
            CHILD_EXPECT(ReadRaw(closed + "/mesures.dia") == old);
            return 0;
        });
        if (status == SKIPPED) GTEST_SKIP() << "no mount namespace for a small disk";
        if (c.killedBySignal) {
            EXPECT_EQ(status, 128 + SIGXFSZ) << c.what;
            EXPECT_TRUE(ReadRaw(dir + "/ferme/mesures.dia") == old) << c.what << ": torn";
        } else {
            EXPECT_EQ(status, 0) << c.what;
        }
        ::chmod((dir + "/ferme").c_str(), 0755);
    }
}

// Real kills of a process saving over and over, in an ordinary folder and in one that takes
// no new file: every file is one version or the other, whole; what the kills left in the
// folder goes with the next save once it has aged.
TEST(KilledSaves, LeaveWholeFilesAndTheirTemporariesGoWithTheNextSave) {
    constexpr int kills = 24;
    const std::vector<uint8_t> a = Filled(3000, 'a');
    const std::vector<uint8_t> b = Filled(3000, 'b');
    std::mt19937 random(7);
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "through a temporary file");
        const std::string dir = OpenFolder() + "/dossier";
        ::mkdir(dir.c_str(), 0777);
        const std::string path = dir + "/mesures.ban";
        WriteRaw(path, Text(a), 0666);
        AsOrdinaryUser::Own(dir);
        AsOrdinaryUser::Own(path);
        if (inPlace) ::chmod(dir.c_str(), 0555);
        for (int kill = 0; kill < kills; ++kill) {
            std::fflush(nullptr);
            const pid_t child = ::fork();
            if (child == 0) {
                AsOrdinaryUser user;
                for (unsigned n = 0;; ++n) lab::WriteFileAtomically(path, n % 2 ? a : b);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            const std::string now = ReadRaw(path);
            ASSERT_TRUE(now == Text(a) || now == Text(b))
                << "torn after kill " << kill << ": " << now.size() << " bytes";
        }
        ::chmod(dir.c_str(), 0777);
        // What is left is aged past any save in progress, then one more save.
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const timespec aged[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
            ::utimensat(AT_FDCWD, entry.path().c_str(), aged, AT_SYMLINK_NOFOLLOW);
        }
        ASSERT_TRUE(lab::WriteFileAtomically(path, a));
        EXPECT_EQ(EntriesIn(dir), 1u) << "no temporary file left";
    }
}

// Only the temporary files of processes that have ended and that nobody touched for a while
// go; a save in progress elsewhere, another program's files and names not ours stay.
TEST(KilledSaves, OnlyAgedTemporariesOfEndedProcessesAreRemoved) {
    const std::string dir = labtest::TempDir();
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended);
    const struct {
        std::string name;
        bool aged;
        bool stays;
    } files[] = {
        {".~save." + dead + ".0", true, false},
        {".~save." + dead + ".1", false, true},  // perhaps a save of another computer
        {".~save.1.0", true, true},              // a running process
        {".~save.abc", true, true},
        {".~save." + dead, true, true},
        {"mesures.ban.bak", true, true},
    };
    for (const auto& f : files) {
        WriteRaw(dir + "/" + f.name, "x");
        if (f.aged) {
            const timespec aged[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
            ::utimensat(AT_FDCWD, (dir + "/" + f.name).c_str(), aged, 0);
        }
    }
    ASSERT_TRUE(lab::WriteFileAtomically(dir + "/mesures.ban", Filled(2, 1)));
    for (const auto& f : files)
        EXPECT_EQ(std::filesystem::exists(dir + "/" + f.name), f.stays) << f.name;
}

// Paths at the edges: the longest chain of links the kernel follows, a path near the system's
// limit, a read-only mount and a system without /proc.
TEST(WriteFileAtomically, EdgePathsAndMounts) {
    const std::string dir = labtest::TempDir();
    const std::vector<uint8_t> bytes = {'n', 'e', 'w'};
    // Link i points at link i+1; the last link points at the file.
    WriteRaw(dir + "/cible.ban", "old");
    for (int i = 41; i >= 1; --i) {
        const std::string to = i == 41 ? "cible.ban" : "l" + std::to_string(i + 1);
        ASSERT_EQ(::symlink(to.c_str(), (dir + "/l" + std::to_string(i)).c_str()), 0);
    }
    std::string error;
    EXPECT_TRUE(lab::WriteFileAtomically(dir + "/l2", bytes, &error)) << "40 links: " << error;
    EXPECT_EQ(ReadRaw(dir + "/cible.ban"), "new");
    EXPECT_FALSE(lab::WriteFileAtomically(dir + "/l1", bytes, &error)) << "41 links";
    EXPECT_EQ(error, "ouverture du fichier: trop de liens symboliques");

    // 4,091 bytes: folders of 200 characters, then a short name.
    std::string longPath = dir;
    while (longPath.size() + 201 < 4091 - 6) {
        longPath += "/" + std::string(200, 'd');
        ASSERT_EQ(::mkdir(longPath.c_str(), 0755), 0);
    }
    longPath += "/" + std::string(4091 - longPath.size() - 5, 'f') + ".ban";
    ASSERT_EQ(longPath.size(), 4091u);
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(lab::WriteFileAtomically(longPath, bytes, &error)) << error;
        EXPECT_EQ(lab::ReadWholeFile(longPath), bytes);
    }

    const std::string mountDir = OpenFolder();
    const int status = InChild([&]() -> int {
        if (!MountSmallDisk(mountDir, "size=1m")) return SKIPPED;
        // Without /proc the temporary file is named from the start, and goes all the same.
        if (::mount("tmpfs", "/proc", "tmpfs", 0, "size=4k") != 0) return SKIPPED;
        std::string why;
        CHILD_EXPECT(lab::WriteFileAtomically(mountDir + "/sans-proc.ban", bytes, &why));
        CHILD_EXPECT(lab::WriteFileAtomically(mountDir + "/sans-proc.ban", bytes, &why));
        CHILD_EXPECT(EntriesIn(mountDir) == 1u);
        if (::mount(nullptr, mountDir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return SKIPPED;
        CHILD_EXPECT(!lab::WriteFileAtomically(mountDir + "/sans-proc.ban", bytes, &why));
        CHILD_EXPECT(why == "ouverture du fichier: système de fichiers en lecture seule");
        CHILD_EXPECT(!lab::WriteFileAtomically(mountDir + "/nouveau.ban", bytes, &why));
        CHILD_EXPECT(why == "création du fichier temporaire: système de fichiers en lecture seule");
        CHILD_EXPECT(!lab::RewritesInPlace(mountDir + "/sans-proc.ban"));
        return 0;
    });
    if (status == SKIPPED) GTEST_SKIP() << "no mount namespace";
    EXPECT_EQ(status, 0);
}

// A document file larger than a document can be is refused with the reason; one at the limit
// is read whole.
TEST(ReadWholeFile, AFileOverTheDocumentLimitIsRefusedNotCut) {
    const std::string dir = labtest::TempDir();
    const struct {
        std::size_t size;
        bool read;
    } cases[] = {
        {lab::MAX_DOCUMENT_BYTES, true}, {lab::MAX_DOCUMENT_BYTES + 1, false}, {17u << 20, false}};
    for (const auto& c : cases) {
        const std::string path = dir + "/gros.ban";
        WriteRaw(path, "");
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(c.size)), 0);
        lab::ReadFailure failure;
        const auto bytes = lab::ReadWholeFile(path, lab::MAX_DOCUMENT_BYTES, &failure);
        EXPECT_EQ(bytes.has_value(), c.read) << c.size;
        if (bytes) {
            EXPECT_EQ(bytes->size(), c.size);
        } else {
            EXPECT_EQ(failure.reason, "fichier trop volumineux") << c.size;
        }
    }
}

// A library's scratch folder goes with its owner; one a killed process left goes with the next.
TEST(ScratchFolder, GoesWithItsOwnerAndAKilledProcesssGoesNext) {
    const std::string tmp = labtest::TempDir();
    ::setenv("TMPDIR", tmp.c_str(), 1);
    const int status = InChild([&]() -> int {
        const lab::ScratchFolder scratch(".~essai");
        CHILD_EXPECT(scratch.Ok());
        WriteRaw(scratch.Path() + "/tmp.AbCdEf1234", "");
        ::raise(SIGKILL);
        return 0;
    });
    EXPECT_EQ(status, 128 + SIGKILL);
    EXPECT_EQ(EntriesIn(tmp), 1u) << "the killed process's folder is still there";
    std::string mine;
    {
        const lab::ScratchFolder scratch(".~essai");
        ASSERT_TRUE(scratch.Ok());
        mine = scratch.Path();
        WriteRaw(mine + "/tmp.XyZ", "x");
        EXPECT_EQ(EntriesIn(tmp), 1u) << "the stale one went";
    }
    EXPECT_FALSE(std::filesystem::exists(mine));
    EXPECT_EQ(EntriesIn(tmp), 0u);
    ::unsetenv("TMPDIR");
}

}  // namespace
