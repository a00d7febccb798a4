#include "shared/ui/shell/RecoveryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>

#include "shared/core/FileIO.h"
#include "shared/ui/framework/FilePath.h"

namespace lab {
namespace {

RecoveryStore* g_installed = nullptr;

const QString NOTE_SUFFIX = QStringLiteral(".note");
const QString LOCK_SUFFIX = QStringLiteral(".lock");

QString LockPathOf(const QString& root, const QString& id) {
    return root + QLatin1Char('/') + id + LOCK_SUFFIX;
}

// A lock held for as long as its process runs: never taken over for its age alone, only when
// its process has gone.
std::unique_ptr<QLockFile> TryLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

// Written whole beside the target, then renamed over it: a kill leaves the old copy or the new
// one, never half of one. No fsync: a copy guards against the process dying, not against power
// loss, and syncing each point would slow every measurement step by a disk flush.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
    const QString temp = path + QStringLiteral(".~part");
    QFile file(temp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError ||
        std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) !=
            0) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

QString NotePathOf(const QString& copyFile) {
    const QFileInfo info(copyFile);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + NOTE_SUFFIX;
}

// The copies in an instance's folder, "<key>.<suffix>": not their notes, nor what an
// interrupted write left behind.
QStringList CopiesIn(const QDir& dir) {
    static const QRegularExpression copyName(QStringLiteral("^[0-9]+\\.[A-Za-z0-9]+$"));
    QStringList copies;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (copyName.match(name).hasMatch() && !name.endsWith(NOTE_SUFFIX)) copies << name;
    return copies;
}

}  // namespace

RecoveryStore::RecoveryStore(QString root) : m_root(std::move(root)) {}

RecoveryStore::~RecoveryStore() {
    m_stopCleaning = true;
    WaitForCleaning();
    // Copies still here belong to documents that were never closed: they stay, and the next
    // start offers them.
    FinishOrphans();
    if (m_lock) {
        QDir().rmdir(Folder());
        m_lock->unlock();
    }
}

QString RecoveryStore::DefaultRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

RecoveryStore& RecoveryStore::Current() {
    if (g_installed) return *g_installed;
    static RecoveryStore store(DefaultRoot());
    return store;
}

QString RecoveryStore::Folder() const {
    return m_id.isEmpty() ? QString() : m_root + QLatin1Char('/') + m_id;
}

bool RecoveryStore::EnsureFolder() {
    if (m_lock) return QDir().mkpath(Folder());
    if (!QDir().mkpath(m_root)) return false;
    for (int attempt = 0; attempt < 8 && !m_lock; ++attempt) {
        const QString id =
            QStringLiteral("%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (QFileInfo::exists(m_root + QLatin1Char('/') + id)) continue;
        if (auto lock = TryLock(LockPathOf(m_root, id))) {
            m_id = id;
            m_lock = std::move(lock);
        }
    }
    return m_lock && QDir().mkpath(Folder());
}

bool RecoveryStore::Write(int key, std::span<const uint8_t> bytes, const QString& suffix,
                          const QString& originalPath, std::optional<FileStamp> originalStamp,
                          const QString& title) {
    if (!EnsureFolder()) return false;
    const QString file = QStringLiteral("%1/%2.%3").arg(Folder()).arg(key).arg(suffix);
    RecoveryNote note{PathBytes(originalPath), originalStamp, PathBytes(title),
                      CopyFingerprint(bytes)};
    // The note first, describing the copy on disk as well: whichever of the two copies a kill
    // leaves, the note describes it.
    const auto previous = m_notes.find(key);
    const auto onDisk = m_copies.find(key);
    std::optional<RecoveryNote> described;
    if (previous != m_notes.end() && onDisk != m_copies.end() && onDisk->second == file)
        described = previous->second;
    if (!WriteWhole(NotePathOf(file), QByteArray::fromStdString(RecoveryNoteText(note, described))))
        return false;
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    if (!WriteWhole(file, data)) return false;
    if (auto old = m_copies.find(key); old != m_copies.end() && old->second != file)
        QFile::remove(old->second);
    m_copies[key] = file;
    m_notes[key] = std::move(note);
    return true;
}

void RecoveryStore::Remove(int key) {
    const auto it = m_copies.find(key);
    if (it == m_copies.end()) return;
    QFile::remove(it->second);
    QFile::remove(NotePathOf(it->second));
    m_copies.erase(it);
    m_notes.erase(key);
}

QString RecoveryStore::CopyFile(int key) const {
    const auto it = m_copies.find(key);
    return it == m_copies.end() ? QString() : it->second;
}

std::vector<RecoveryStore::Copy> RecoveryStore::TakeOrphans() {
    std::vector<Copy> copies;
    const QDir root(m_root);
    // Newest first: the instance killed last is the one whose measurements are missed.
    const QStringList ids = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    int examined = 0;
    for (const QString& id : ids) {
        if (examined == MAX_FOLDERS_EXAMINED || int(m_taken.size()) == MAX_FOLDERS_OFFERED) break;
        if (id == m_id) continue;
        ++examined;
        const QString folder = root.filePath(id);
        const QDir dir(folder);
        // A folder without a copy is left to CleanStaleFolders(), off this thread.
        if (CopiesIn(dir).isEmpty()) continue;
        std::unique_ptr<QLockFile> lock = TryLock(LockPathOf(m_root, id));
        if (!lock) continue;  // its instance is still running
        for (const QString& name : CopiesIn(dir)) {
            Copy copy;
            copy.file = dir.filePath(name);
            const auto bytes = ReadWholeFile(PathBytes(copy.file), MAX_DOCUMENT_BYTES);
            QFile noteFile(NotePathOf(copy.file));
            if (noteFile.open(QIODevice::ReadOnly)) {
                const auto note = FindRecoveryNote(noteFile.readAll().toStdString(),
                                                   bytes ? CopyFingerprint(*bytes) : std::string());
                if (note) {
                    copy.originalPath = PathText(note->pathBytes);
                    copy.originalStamp = note->stamp;
                    copy.title = PathText(note->title);
                }
            }
            copies.push_back(std::move(copy));
        }
        m_taken.push_back({folder, std::move(lock)});
    }
    return copies;
}

void RecoveryStore::Forget(const Copy& copy) {
    QFile::remove(copy.file);
    QFile::remove(NotePathOf(copy.file));
}

void RecoveryStore::FinishOrphans() {
    for (Taken& taken : m_taken) {
        QDir dir(taken.folder);
        // Notes and half-written temporary files are of no use without their copy.
        if (CopiesIn(dir).isEmpty()) dir.removeRecursively();
        taken.lock->unlock();
    }
    m_taken.clear();
}

void RecoveryStore::CleanStaleFolders() {
    WaitForCleaning();
    m_stopCleaning = false;
    // The program's end stops the cleaning while Qt is still there for it.
    if (auto* app = QCoreApplication::instance(); app && !m_quitGuard) {
        m_quitGuard = std::make_unique<QObject>();
        QObject::connect(app, &QCoreApplication::aboutToQuit, m_quitGuard.get(), [this] {
            m_stopCleaning = true;
            WaitForCleaning();
        });
    }
    m_cleaning = std::thread([this, own = m_id] { CleanStale(own, m_stopCleaning); });
}

void RecoveryStore::WaitForCleaning() {
    if (m_cleaning.joinable()) m_cleaning.join();
}

void RecoveryStore::CleanStale(const QString& ownId, const std::atomic<bool>& stop) const {
    FinishInterruptedSaves(MAX_INTERRUPTED_SAVES_FINISHED);
    const QDir root(m_root);
    for (const QString& name :
         root.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (stop) return;
        const bool isLock = name.endsWith(LOCK_SUFFIX);
        const QString id = isLock ? name.chopped(LOCK_SUFFIX.size()) : name;
        if (id == ownId) continue;
        const QString folder = root.filePath(id);
        // A lock file goes with its folder; one without a folder goes alone.
        if (isLock && QFileInfo::exists(folder)) continue;
        if (!isLock && (!QFileInfo(folder).isDir() || !CopiesIn(QDir(folder)).isEmpty())) continue;
        std::unique_ptr<QLockFile> lock = TryLock(LockPathOf(m_root, id));
        if (!lock) continue;
        if (!isLock && CopiesIn(QDir(folder)).isEmpty()) QDir(folder).removeRecursively();
        lock->unlock();
    }
}

ScopedRecoveryStore::ScopedRecoveryStore(RecoveryStore& store) : m_previous(g_installed) {
    g_installed = &store;
}

ScopedRecoveryStore::~ScopedRecoveryStore() {
    g_installed = m_previous;
}

}  // namespace lab
