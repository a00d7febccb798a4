/*
 * Checks how WriteFileAtomically and ReadWholeFile treat links, FIFOs, permissions, size limits
 * and failures on a real file system. A save must either put the new bytes where the path leads,
 * keeping an existing file's mode, or leave the old contents and give the failed step with a
 * French reason. Folder entries are counted after many of the saves, because a forgotten temporary
 * file would show up there. Tests that depend on permissions drop to an ordinary user just for the
 * call under test.
 */
#include "shared/core/FileIO.h"

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/core/FileTestHelpers.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace filetest;

const std::vector<uint8_t> BYTES = {1, 2, 3};

TEST(WriteFileAtomically, WritesThroughLinksAndKeepsTheTargetsMode) {
    const std::string dir = labtest::TempDir();
    ASSERT_EQ(::mkdir((dir + "/real").c_str(), 0755), 0);
    WriteRaw(dir + "/real/mesures.ban", "old", 0600);
    WriteRaw(dir + "/script.ban", "old", 0750);
    // A relative target is resolved from the link's own folder, whatever the current folder is.
    // The next link is absolute and points at this one, which makes a chain of two.
    ASSERT_EQ(::symlink("real/mesures.ban", (dir + "/lien.ban").c_str()), 0);
    ASSERT_EQ(::symlink((dir + "/lien.ban").c_str(), (dir + "/lien2.ban").c_str()), 0);
    // A dangling link: its target does not exist yet, and the save must create it there instead of
    // replacing the link.
    ASSERT_EQ(::symlink("real/nouveau.ban", (dir + "/pendant.ban").c_str()), 0);
    // Existing files keep their mode, 0600 or 0750; the file newly made through the dangling link
    // gets 0644, which assumes a umask of 022.
    const struct {
        const char* written;
        const char* landsOn;
        mode_t mode;
    } cases[] = {
        {"/lien.ban", "/real/mesures.ban", 0600},
        {"/lien2.ban", "/real/mesures.ban", 0600},
        {"/pendant.ban", "/real/nouveau.ban", 0644},
        {"/script.ban", "/script.ban", 0750},
    };
    const std::string text = "new";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    for (const auto& c : cases) {
        // Two rows land on this file. Without the reset the second would find "new" already there
        // and pass even if nothing was written.
        WriteRaw(dir + "/real/mesures.ban", "old", 0600);
        std::string error;
        ASSERT_TRUE(lab::WriteFileAtomically(dir + c.written, bytes, &error))
            << c.written << ": " << error;
        EXPECT_EQ(ReadRaw(dir + c.landsOn), "new") << c.written;
        // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
        // sticky bits.
        EXPECT_EQ(ModeOf(dir + c.landsOn) & 07777, c.mode) << c.written;
        EXPECT_TRUE(S_ISREG(ModeOf(dir + c.landsOn))) << c.written;
        if (std::string(c.written) != c.landsOn) {
            EXPECT_TRUE(S_ISLNK(ModeOf(dir + c.written))) << c.written << " is still a link";
        }
    }
    // Three links, script.ban and real make 5 entries; real holds mesures.ban and nouveau.ban. A
    // temporary file left in either folder would raise the count.
    EXPECT_EQ(EntriesIn(dir), 5u);
    EXPECT_EQ(EntriesIn(dir + "/real"), 2u);

    // Two links that point at each other never reach a file, so following them has to end in an
    // error, not a loop.
    ASSERT_EQ(::symlink("boucle2", (dir + "/boucle1").c_str()), 0);
    ASSERT_EQ(::symlink("boucle1", (dir + "/boucle2").c_str()), 0);
    std::string error;
    EXPECT_FALSE(lab::WriteFileAtomically(dir + "/boucle1", bytes, &error));
    EXPECT_EQ(error, "ouverture du fichier: trop de liens symboliques");
}

// A FIFO (as a device) is written into, never replaced by a regular file; one nobody reads is
// refused at once.
TEST(WriteFileAtomically, WritesIntoAFifoInsteadOfReplacingIt) {
    const std::string dir = labtest::TempDir();
    const std::string fifo = dir + "/tube";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::string error;
    EXPECT_FALSE(lab::WriteFileAtomically(fifo, BYTES, &error));
    EXPECT_EQ(error, "écriture: périphérique absent ou sans lecteur");
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));

    // The reader must be open before the save, and O_NONBLOCK lets it open with no writer present.
    // The pipe buffers the 3 bytes, so one thread can write first and read afterwards.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(lab::WriteFileAtomically(fifo, BYTES, &error)) << error;
    uint8_t got[8] = {};
    // The buffer is larger than the 3 bytes expected, so extra output would be noticed.
    EXPECT_EQ(::read(reader, got, sizeof got), 3);
    EXPECT_EQ(std::vector<uint8_t>(got, got + 3), BYTES);
    ::close(reader);
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
    EXPECT_EQ(EntriesIn(dir), 1u);
}

TEST(WriteFileAtomically, ReadOnlyFileIsRefusedAndAClosedFolderIsWrittenInPlace) {
    const std::string dir = OpenFolder();
    const std::string closed = dir + "/ferme";
    ASSERT_EQ(::mkdir(closed.c_str(), 0777), 0);
    WriteRaw(dir + "/lecture.ban", "old", 0444);
    // Longer than the "new" written later, so an in-place rewrite that did not shorten the file
    // would leave a tail of the old text.
    WriteRaw(closed + "/mesures.ban", "old old old", 0664);
    WriteRaw(closed + "/lecture.ban", "old", 0444);
    for (const char* p : {"/lecture.ban", "/ferme/mesures.ban", "/ferme/lecture.ban", "/ferme"})
        AsOrdinaryUser::Own(dir + p);
    // Closed only after its files are made. Without write permission on the folder an ordinary
    // user can neither create a temporary file in it nor rename one over the document.
    ASSERT_EQ(::chmod(closed.c_str(), 0555), 0);
    // The file's own mode decides first: 0444 is refused in either folder. A writable file in the
    // closed folder is rewritten in place, while an absent one cannot be created. Empty contents
    // and mode 0 stand for a file that does not exist.
    const struct {
        const char* path;
        bool written;
        const char* error;
        const char* contents;
        mode_t mode;
    } cases[] = {
        {"/lecture.ban", false, "ouverture du fichier: accès refusé", "old", 0444},
        {"/ferme/lecture.ban", false, "ouverture du fichier: accès refusé", "old", 0444},
        {"/ferme/mesures.ban", true, "", "new", 0664},
        {"/ferme/absent.ban", false, "création du fichier temporaire: accès refusé", "", 0},
    };
    const std::string text = "new";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    for (const auto& c : cases) {
        std::string error;
        bool written;
        {
            // Lives just for the save, so the checks that follow run with the test's own rights
            // again.
            AsOrdinaryUser user;
            written = lab::WriteFileAtomically(dir + c.path, bytes, &error);
        }
        EXPECT_EQ(written, c.written) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
        EXPECT_EQ(ReadRaw(dir + c.path), c.contents) << c.path;
        EXPECT_EQ(ModeOf(dir + c.path) & 07777, c.mode) << c.path;
    }
    // mesures.ban and lecture.ban: absent.ban was not created and no temporary file stayed.
    EXPECT_EQ(EntriesIn(closed), 2u);
    // Even a user the system lets write anywhere keeps a read-only file.
    std::string error;
    EXPECT_FALSE(lab::WriteFileAtomically(dir + "/lecture.ban", bytes, &error));
    EXPECT_EQ(ReadRaw(dir + "/lecture.ban"), "old");
    ::chmod(closed.c_str(), 0755);
}

// A process killed in the middle of a save (here by the file size limit's signal) leaves no
// temporary file behind.
TEST(WriteFileAtomically, KilledSaveLeavesNoTemporaryFile) {
    const std::string dir = labtest::TempDir();
    const std::string path = dir + "/mesures.ban";
    WriteRaw(path, "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Restores the default action, which ends the process; an ignored signal would be
        // inherited through fork and the write would merely fail.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        // 5000 bytes cannot fit under this limit, so the child dies inside the save. The limit is
        // set in the child and does not touch the test process.
        small.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &small);
        lab::WriteFileAtomically(path, std::vector<uint8_t>(5000, 9));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Proves the kill really happened; a child that reached _exit would make the checks below say
    // nothing about it.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(ReadRaw(path), "old");
    EXPECT_EQ(EntriesIn(dir), 1u);
}

// Refusal has to come without waiting for a FIFO's writer and without reading /dev/zero, which has
// no end.
TEST(ReadWholeFile, RefusesWhatIsNotARegularFileWithoutBlocking) {
    const std::string dir = OpenFolder();
    const std::string fifo = dir + "/tube";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    WriteRaw(dir + "/secret.ban", "x", 0600);
    AsOrdinaryUser::Own(dir + "/secret.ban");
    ::chmod((dir + "/secret.ban").c_str(), 0000);
    // notRegular is set just for things that exist but are not plain files. A file used as a
    // folder (secret.ban/x) gives "dossier introuvable", and a name of 300 characters exceeds the
    // usual limit of 255.
    const struct {
        std::string path;
        bool notRegular;
        const char* reason;
    } cases[] = {
        {fifo, true, "ce n'est pas un fichier ordinaire"},
        {"/dev/zero", true, "ce n'est pas un fichier ordinaire"},
        {dir, true, "ce n'est pas un fichier ordinaire"},
        {dir + "/absent.ban", false, "fichier introuvable"},
        {dir + "/secret.ban/x", false, "dossier introuvable"},
        {dir + "/secret.ban", false, "accès refusé"},
        {dir + "/" + std::string(300, 'n'), false, "nom de fichier trop long"},
    };
    for (const auto& c : cases) {
        lab::ReadFailure failure;
        std::optional<std::vector<uint8_t>> bytes;
        {
            // Mode 0000 stops an ordinary user, even the owner, but not root, so the refused row
            // needs the lesser rights.
            AsOrdinaryUser user;
            bytes = lab::ReadWholeFile(c.path, lab::MAX_DOCUMENT_BYTES, &failure);
        }
        EXPECT_FALSE(bytes) << c.path;
        EXPECT_EQ(failure.notRegularFile, c.notRegular) << c.path;
        EXPECT_EQ(failure.reason, c.reason) << c.path;
    }
    // A file longer than the reader takes is refused with the reason, never cut short; one
    // exactly as long is read whole.
    WriteRaw(dir + "/court.ban", "abcdef");
    lab::ReadFailure failure;
    // The limit is inclusive: 6 bytes are refused with a limit of 4 and read with a limit of 6.
    EXPECT_FALSE(lab::ReadWholeFile(dir + "/court.ban", 4, &failure));
    EXPECT_EQ(failure.reason, "fichier trop volumineux");
    EXPECT_EQ(lab::ReadWholeFile(dir + "/court.ban", 6),
              std::vector<uint8_t>({'a', 'b', 'c', 'd', 'e', 'f'}));
}

TEST(WriteFileAtomically, FailuresGiveTheStepAndAFrenchReason) {
    const std::string dir = labtest::TempDir();
    const std::string folder = dir + "/dossier";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    // The text before the colon is the step that failed. A missing parent stops the save at the
    // temporary file; a folder in the target's place is met only at the replacement, when a
    // temporary file may already exist and has to be removed.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {dir + "/absent/mesures.txt", "création du fichier temporaire: dossier introuvable"},
        {folder, "remplacement du fichier: un dossier porte ce nom"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(lab::WriteFileAtomically(c.path, BYTES, &error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
    }
    // Nothing is left behind: the folder stays a folder and no temporary file remains.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The single entry is dossier itself.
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
    // By default SIGXFSZ would end the test process; ignored, it lets the write fail with an error
    // the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Copied from saved so that the hard limit stays as it was; lowering that too could make it
    // impossible to raise the soft limit again.
    rlimit small = saved;
    // Between the two sizes: the old 600 bytes fit, the new 5000 do not.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // The result is kept and checked later, so the limit and the signal handler are restored
    // whatever happens, and before anything else in this process writes a file.
    const bool written = lab::WriteFileAtomically(path, std::vector<uint8_t>(5000, 9), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, "écriture: fichier trop volumineux");
    // Compares all 600 bytes, so a file that was cut short or partly overwritten would fail as
    // well.
    EXPECT_EQ(lab::ReadWholeFile(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
