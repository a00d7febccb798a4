#include "shared/core/InPlaceRewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "shared/core/Descriptor.h"
#include "shared/core/HeldRecord.h"
#include "shared/core/StateFolder.h"
#include "shared/core/WriteAll.h"

namespace lab {
namespace {

constexpr const char* JOURNAL_FOLDER = "rewrites";

bool ReadAllAt(int fd, std::vector<uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            bytes.resize(done);  // shortened by someone else meanwhile
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteWholeAt(int fd, std::span<const uint8_t> bytes) {
    return WriteAllAt(fd, bytes, 0) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
           ::fsync(fd) == 0;
}

// The journal of one rewrite: the file's device, inode and path, then the new contents.
//     "<dev> <ino> <path length>\n" <path> <contents>
struct Journal {
    dev_t dev = 0;
    ino_t ino = 0;
    std::string path;
    std::span<const uint8_t> contents;
};

std::string JournalName(dev_t dev, ino_t ino) {
    return std::to_string(dev) + "-" + std::to_string(ino);
}

std::vector<uint8_t> JournalBytes(const std::string& path, const struct stat& st,
                                  std::span<const uint8_t> contents) {
    const std::string head = std::to_string(st.st_dev) + " " + std::to_string(st.st_ino) + " " +
                             std::to_string(path.size()) + "\n" + path;
    std::vector<uint8_t> bytes(head.begin(), head.end());
    bytes.insert(bytes.end(), contents.begin(), contents.end());
    return bytes;
}

std::optional<Journal> ParseJournal(const std::vector<uint8_t>& bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t eol = text.find('\n');
    if (eol == std::string_view::npos) return std::nullopt;
    Journal journal;
    std::size_t pathSize = 0;
    const char* at = text.data();
    const char* end = text.data() + eol;
    for (auto* field : {&journal.dev, &journal.ino}) {
        unsigned long long value = 0;
        const auto parsed = std::from_chars(at, end, value);
        if (parsed.ec != std::errc() || parsed.ptr == end || *parsed.ptr != ' ')
            return std::nullopt;
        *field = static_cast<std::remove_reference_t<decltype(*field)>>(value);
        at = parsed.ptr + 1;
    }
    const auto parsed = std::from_chars(at, end, pathSize);
    if (parsed.ec != std::errc() || parsed.ptr != end || pathSize > text.size() - eol - 1)
        return std::nullopt;
    journal.path = std::string(text.substr(eol + 1, pathSize));
    journal.contents = std::span(bytes).subspan(eol + 1 + pathSize);
    return journal;
}

// Writes a left journal's contents over its file. True once the journal is of no more use:
// the file holds them, or is no longer the file the journal was for.
bool FinishJournal(const std::vector<uint8_t>& bytes) {
    const std::optional<Journal> journal = ParseJournal(bytes);
    if (!journal) return true;
    Descriptor fd(::open(journal->path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) return errno == ENOENT || errno == ENOTDIR;
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return false;
    // Moved, replaced or gone since: what is there now is another file's contents.
    if (!S_ISREG(st.st_mode) || st.st_dev != journal->dev || st.st_ino != journal->ino) return true;
    std::vector<uint8_t> now(static_cast<std::size_t>(st.st_size));
    if (!ReadAllAt(fd.Get(), now)) return false;
    if (std::equal(now.begin(), now.end(), journal->contents.begin(), journal->contents.end()))
        return true;
    return WriteWholeAt(fd.Get(), journal->contents);
}

// FinishPendingRewrite, also saying whether another process is doing the rewrite.
std::optional<std::vector<uint8_t>> PendingRewrite(const struct stat& st, bool& held) {
    const std::string folder = StateFolder(JOURNAL_FOLDER, false);
    if (folder.empty()) return std::nullopt;
    LeftRecord record;
    if (!VisitRecord(folder, JournalName(st.st_dev, st.st_ino), record, FinishJournal))
        return std::nullopt;
    held = record.held;
    const std::optional<Journal> journal = ParseJournal(record.contents);
    if (!journal || journal->dev != st.st_dev || journal->ino != st.st_ino) return std::nullopt;
    return std::vector<uint8_t>(journal->contents.begin(), journal->contents.end());
}

}  // namespace

std::optional<std::vector<uint8_t>> FinishPendingRewrite(const struct stat& st) {
    bool held = false;
    return PendingRewrite(st, held);
}

int FinishLeftRewrites(int limit) {
    const std::string folder = StateFolder(JOURNAL_FOLDER, false);
    if (folder.empty()) return 0;
    return SettleLeftRecords(
        folder, limit,
        [](const std::string&, const std::vector<uint8_t>& bytes) { return FinishJournal(bytes); });
}

bool RewriteInPlace(const std::string& target, std::span<const uint8_t> bytes, int& err) {
    Descriptor fd(::open(target.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0) {
        err = errno;
        return false;
    }
    // A rewrite a killed process left is finished before this one reads the old contents.
    bool held = false;
    if (PendingRewrite(st, held) && held) {
        err = EBUSY;
        return false;
    }
    if (::fstat(fd.Get(), &st) != 0) {
        err = errno;
        return false;
    }
    std::vector<uint8_t> old(static_cast<std::size_t>(st.st_size));
    if (!ReadAllAt(fd.Get(), old)) {
        err = errno;
        return false;
    }
    // The journal goes first: from here on, a kill leaves the file finished from it. Without a
    // state folder to keep it in, the rewrite goes unguarded, as the save's question warned.
    std::optional<HeldRecord> journal;
    char* absolute = ::realpath(target.c_str(), nullptr);
    const std::string folder = absolute ? StateFolder(JOURNAL_FOLDER) : std::string();
    if (!folder.empty())
        journal.emplace(folder, JournalName(st.st_dev, st.st_ino),
                        JournalBytes(absolute, st, bytes), true);
    std::free(absolute);
    auto undone = [&](int why, bool restored) {
        err = why;
        if (journal && restored) journal->Release();
        if (journal && !restored) journal->Abandon();
        return false;
    };
    // Blocks for the growth are taken now, while the file still holds its old contents (the
    // C library writes zeros past the end where the file system cannot reserve).
    if (bytes.size() > old.size()) {
        const int reserved = ::posix_fallocate(fd.Get(), static_cast<off_t>(old.size()),
                                               static_cast<off_t>(bytes.size() - old.size()));
        if (reserved != 0)
            return undone(reserved, ::ftruncate(fd.Get(), static_cast<off_t>(old.size())) == 0);
    }
    if (!WriteWholeAt(fd.Get(), bytes)) {
        const int why = errno;
        return undone(why, WriteWholeAt(fd.Get(), old));
    }
    if (journal) journal->Release();
    if (!fd.Close()) {
        err = errno;
        return false;
    }
    return true;
}

}  // namespace lab
