#pragma once

// Recovery copies of documents holding unsaved changes, so that a crash, a kill or a power cut
// loses nothing that was measured.
//
// Under the root folder (the user's data folder + "/recovery") each running instance of a
// program keeps its copies in a folder of its own, <id>/, guarded by the lock file <id>.lock
// for as long as it runs. A folder whose lock can be taken belongs to an instance that ended
// without closing its documents: its copies are offered at the next start. Folders of ended
// instances that hold no copy, and their lock files, are removed by a thread of their own
// after the offer, so that thousands of them left by repeated kills never hold up a start; the
// same thread finishes the saves killed processes left halfway (FinishInterruptedSaves).
//
//     RecoveryStore& store = RecoveryStore::Current();
//     const int key = store.NewKey();
//     store.Write(key, doc.SaveBytes(), "ban", path, stamp);   // after every change
//     store.Remove(key);                                       // saved, or closed unsaved

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "shared/core/FileStamp.h"
#include "shared/ui/shell/RecoveryNote.h"

class QLockFile;

namespace lab {

class RecoveryStore {
public:
    // A copy left by an instance that is no longer running.
    struct Copy {
        QString file;                            // the copy, in the document's own format
        QString originalPath;                    // "" for a document never saved
        std::optional<FileStamp> originalStamp;  // the original file as the instance knew it
        QString title;                           // the title of a document never saved
    };

    // Folders of ended instances looked into per start, newest first, and of those the ones
    // whose copies are offered; the others wait for a later start.
    static constexpr int MAX_FOLDERS_EXAMINED = 256;
    static constexpr int MAX_FOLDERS_OFFERED = 16;
    // Saves that killed processes left halfway, finished per start by the cleaning thread.
    static constexpr int MAX_INTERRUPTED_SAVES_FINISHED = 256;

    explicit RecoveryStore(QString root);
    // Lets go of this instance's folder; copies not removed stay in it for a later start.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // QStandardPaths::AppDataLocation + "/recovery".
    static QString DefaultRoot();
    // The store installed by a ScopedRecoveryStore, else one under DefaultRoot(), made on
    // first use.
    static RecoveryStore& Current();

    const QString& Root() const { return m_root; }
    // This instance's folder; "" until the first copy is written.
    QString Folder() const;

    // A key for one document's copy, unique in this instance.
    int NewKey() { return ++m_lastKey; }
    // Replaces the copy of key as a whole (never half-written), with its note; false when it
    // cannot be written, and then the previous copy stays.
    bool Write(int key, std::span<const uint8_t> bytes, const QString& suffix,
               const QString& originalPath, std::optional<FileStamp> originalStamp,
               const QString& title = QString());
    void Remove(int key);
    // The file of key's copy, "" when there is none.
    QString CopyFile(int key) const;

    // The copies of every instance that is no longer running (their folders stay locked by
    // this store until FinishOrphans()).
    std::vector<Copy> TakeOrphans();
    // Deletes one of them: recovered, refused or unreadable.
    void Forget(const Copy& copy);
    // Removes the emptied folders and lets go of every folder taken; a copy not forgotten
    // stays for a later start.
    void FinishOrphans();

    // Starts removing, on a thread of its own, the folders of ended instances that hold no
    // copy and the lock files left without a folder, and finishing interrupted saves.
    void CleanStaleFolders();
    // Waits for that cleaning to end.
    void WaitForCleaning();

private:
    bool EnsureFolder();
    // Runs on the cleaning thread: touches only m_root and the files of other instances.
    void CleanStale(const QString& ownId, const std::atomic<bool>& stop) const;

    QString m_root;
    QString m_id;
    std::unique_ptr<QLockFile> m_lock;
    int m_lastKey = 0;
    std::map<int, QString> m_copies;
    std::map<int, RecoveryNote> m_notes;  // the note of each copy on disk
    struct Taken {
        QString folder;
        std::unique_ptr<QLockFile> lock;
    };
    std::vector<Taken> m_taken;
    std::atomic<bool> m_stopCleaning{false};
    std::thread m_cleaning;
    std::unique_ptr<QObject> m_quitGuard;  // context of the stop at the program's end
};

// Makes store the process's RecoveryStore::Current() while it lives (tests).
class ScopedRecoveryStore {
public:
    explicit ScopedRecoveryStore(RecoveryStore& store);
    ~ScopedRecoveryStore();
    ScopedRecoveryStore(const ScopedRecoveryStore&) = delete;
    ScopedRecoveryStore& operator=(const ScopedRecoveryStore&) = delete;

private:
    RecoveryStore* m_previous;
};

}  // namespace lab
