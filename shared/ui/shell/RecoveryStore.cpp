#include "shared/ui/shell/RecoveryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>

namespace lab {
namespace {

RecoveryStore* g_installed = nullptr;

const QString kNoteSuffix = QStringLiteral(".note");

QString LockPathOf(const QString& root, const QString& id) {
    return root + QLatin1Char('/') + id + QStringLiteral(".lock");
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
    if (!written || std::rename(QFile::encodeName(temp).constData(),
                                QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

QString NotePathOf(const QString& copyFile) {
    const QFileInfo info(copyFile);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + kNoteSuffix;
}

// The copies in an instance's folder, "<key>.<suffix>": not their notes, nor what an
// interrupted write left behind.
QStringList CopiesIn(const QDir& dir) {
    static const QRegularExpression kCopyName(QStringLiteral("^[0-9]+\\.[A-Za-z0-9]+$"));
    QStringList copies;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (kCopyName.match(name).hasMatch() && !name.endsWith(kNoteSuffix)) copies << name;
    return copies;
}

}  // namespace

RecoveryStore::RecoveryStore(QString root) : m_root(std::move(root)) {}

RecoveryStore::~RecoveryStore() {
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
                          const QString& originalPath, std::optional<FileStamp> originalStamp) {
    if (!EnsureFolder()) return false;
    const QString file = QStringLiteral("%1/%2.%3").arg(Folder()).arg(key).arg(suffix);
    QByteArray note = originalPath.toUtf8() + '\n';
    if (originalStamp) note += QByteArray::fromStdString(originalStamp->ToText()) + '\n';
    // The note first: a copy is never found with the note of another version's file.
    if (!WriteWhole(NotePathOf(file), note)) return false;
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    if (!WriteWhole(file, data)) return false;
    if (auto old = m_copies.find(key); old != m_copies.end() && old->second != file)
        QFile::remove(old->second);
    m_copies[key] = file;
    return true;
}

void RecoveryStore::Remove(int key) {
    const auto it = m_copies.find(key);
    if (it == m_copies.end()) return;
    QFile::remove(it->second);
    QFile::remove(NotePathOf(it->second));
    m_copies.erase(it);
}

QString RecoveryStore::CopyFile(int key) const {
    const auto it = m_copies.find(key);
    return it == m_copies.end() ? QString() : it->second;
}

std::vector<RecoveryStore::Copy> RecoveryStore::TakeOrphans() {
    std::vector<Copy> copies;
    const QDir root(m_root);
    for (const QString& id : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (id == m_id) continue;
        std::unique_ptr<QLockFile> lock = TryLock(LockPathOf(m_root, id));
        if (!lock) continue;  // its instance is still running
        const QString folder = root.filePath(id);
        const QDir dir(folder);
        for (const QString& name : CopiesIn(dir)) {
            Copy copy;
            copy.file = dir.filePath(name);
            QFile note(NotePathOf(copy.file));
            if (note.open(QIODevice::ReadOnly)) {
                const QList<QByteArray> lines = note.readAll().split('\n');
                if (!lines.isEmpty()) copy.originalPath = QString::fromUtf8(lines[0]);
                if (lines.size() > 1)
                    copy.originalStamp = FileStamp::FromText(lines[1].toStdString());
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

ScopedRecoveryStore::ScopedRecoveryStore(RecoveryStore& store) : m_previous(g_installed) {
    g_installed = &store;
}

ScopedRecoveryStore::~ScopedRecoveryStore() {
    g_installed = m_previous;
}

}  // namespace lab
