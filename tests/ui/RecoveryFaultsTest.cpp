// Recovery under faults: copies that cannot be written, notes of another version after a kill,
// names that are not UTF-8, oversized copies, thousands of stale folders, and a save that
// rewrites a file where it stands.

#include <gtest/gtest.h>

#include <QLabel>
#include <QSysInfo>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "shared/ui/framework/FilePath.h"
#include "tests/core/FileTestHelpers.h"
#include "tests/ui/RecoveryFixture.h"

namespace {

using namespace recoverytest;

// The file size limit of this process while it lives (its signal ignored, so that a write over
// it fails as on a full disk).
class SizeLimit {
public:
    explicit SizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int);
};

pid_t EndedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// The lock file a killed instance leaves: its process id, program and host.
void DeadLock(const QString& path, pid_t pid) {
    WriteAll(path, QByteArray::number(pid) + "\ntests_ui\n" + QSysInfo::machineHostName().toUtf8() +
                       "\n");
}

const QString QUESTION =
    QStringLiteral("Des mesures non enregistrées ont été retrouvées. Les récupérer ?");

TEST_F(RecoveryTest, TheNoteKeepsThePathsBytesAndDescribesWhicheverCopyAKillLeft) {
    const QString latin1 = lab::PathText(std::string("/mesures/caf\xE9.dia"));
    const QString other = QStringLiteral("/mesures/autre.dia");
    const lab::FileStamp stamp{5, 6, 7, 8};
    // The copy on disk after a kill: the second version's whole, or the first one's when the
    // kill fell between the note and the copy.
    const struct {
        const char* onDisk;
        QString path;
    } cases[] = {{"D22", other}, {"D1", latin1}};
    for (const auto& c : cases) {
        QString file;
        {
            RecoveryStore ended(root);
            const int key = ended.NewKey();
            ASSERT_TRUE(ended.Write(key, Span("D1"), "dia", latin1, stamp));
            ASSERT_TRUE(ended.Write(key, Span("D22"), "dia", other, std::nullopt));
            file = ended.CopyFile(key);
        }
        WriteAll(file, c.onDisk);
        const auto copies = store.TakeOrphans();
        ASSERT_EQ(copies.size(), 1u) << c.onDisk;
        EXPECT_EQ(lab::PathBytes(copies[0].originalPath), lab::PathBytes(c.path)) << c.onDisk;
        EXPECT_EQ(copies[0].originalStamp.has_value(), c.path == latin1) << c.onDisk;
        store.Forget(copies[0]);
        store.FinishOrphans();
    }
}

// Real kills of an instance writing copy after copy: the copy left is one version whole, and
// its note names that version's file.
TEST_F(RecoveryTest, AKillDuringCopyWritesLeavesAWholeCopyWithItsOwnNote) {
    constexpr int kills = 12;
    const QByteArray first = "D" + QByteArray(3000, '1');
    const QByteArray second = "D" + QByteArray(9000, '2');
    const QString firstPath = QStringLiteral("/mesures/premier.ban");
    const QString secondPath = QStringLiteral("/mesures/second.ban");
    for (int kill = 0; kill < kills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            RecoveryStore running(root);
            const int key = running.NewKey();
            for (unsigned n = 0;; ++n) {
                running.Write(key, Span(n % 2 ? second : first), "ban",
                              n % 2 ? secondPath : firstPath, std::nullopt);
                if (n == 0 && ::write(ready[1], "x", 1) != 1) ::_exit(1);
            }
        }
        ::close(ready[1]);
        char once = 0;
        // Killed once its first copy is on disk, at a different point of a later write.
        ASSERT_EQ(::read(ready[0], &once, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(700 * kill));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const auto copies = store.TakeOrphans();
        ASSERT_EQ(copies.size(), 1u) << "kill " << kill;
        const QByteArray bytes = ReadAll(copies[0].file);
        ASSERT_TRUE(bytes == first || bytes == second) << "kill " << kill << ": torn copy";
        EXPECT_EQ(copies[0].originalPath, bytes == first ? firstPath : secondPath)
            << "kill " << kill;
        store.Forget(copies[0]);
        store.FinishOrphans();
        store.CleanStaleFolders();
        store.WaitForCleaning();
    }
}

// With room for the notes but not the copies (a nearly full disk), a recovered document keeps
// the copy it came from until its own is written, and says once that it is not protected.
TEST_F(RecoveryTest, CopiesThatCannotBeWrittenAreSaidAndTheOldCopyStaysUntilOneIs) {
    frame->Router().Execute(lab::ID_FILE_NEW);
    QString left;
    const QByteArray measured = "D" + QByteArray(5000, 'm');
    {
        RecoveryStore ended(root);
        const int key = ended.NewKey();
        ASSERT_TRUE(ended.Write(key, Span(measured), "ban", QString(), std::nullopt, "N7"));
        left = ended.CopyFile(key);
    }
    Child* child = nullptr;
    {
        const SizeLimit nearlyFull(1000);
        prompt.QueueAnswer(lab::Answer::Yes);
        lab::OfferRecovery(*frame);
        ASSERT_EQ(frame->Children().size(), 1);
        child = static_cast<Child*>(frame->Children()[0]);
        EXPECT_EQ(Bytes(child->TheDoc()->bytes), measured);
        EXPECT_EQ(lab::ShownTitle(child), "N7* (copie de secours impossible)");
        EXPECT_EQ(lab::ShownTitle(frame.get()), "Titre - N7* (copie de secours impossible)");
        EXPECT_EQ(frame->Pane(0)->text(),
                  "N7 : copie de secours impossible, les mesures non "
                  "enregistrées ne sont pas protégées");
        EXPECT_TRUE(QFileInfo::exists(left)) << "the only copy stays";
        // Said once: a further failure leaves the status bar alone.
        frame->SetPaneText(0, "Prêt");
        child->TheDoc()->NoteMeasurement();
        EXPECT_EQ(frame->Pane(0)->text(), "Prêt");
    }
    child->TheDoc()->NoteMeasurement();
    EXPECT_EQ(lab::ShownTitle(child), "N7*");
    EXPECT_FALSE(QFileInfo::exists(left)) << "its successor is on disk";
    EXPECT_TRUE(child->HasRecoveryCopy());
    EXPECT_EQ(ReadAll(store.CopyFile(1)), measured);
}

// A copy larger than a document can be is neither read as its beginning nor deleted: the
// reason is given and the start-up document stays.
TEST_F(RecoveryTest, AnOversizedCopyIsReportedAndKept) {
    frame->Router().Execute(lab::ID_FILE_NEW);
    const QString dead = DeadInstance("9-gros");
    const QString copy = dead + "/1.ban";
    WriteAll(copy, "");
    ASSERT_EQ(::truncate(copy.toLocal8Bit().constData(), 17 << 20), 0);
    prompt.QueueAnswer(lab::Answer::Yes);
    lab::OfferRecovery(*frame);
    EXPECT_EQ(prompt.Texts(), (QStringList{QUESTION, "L'ouverture du document a échoué.\n" + copy +
                                                         "\nfichier trop volumineux"}));
    ASSERT_EQ(frame->Children().size(), 1);
    EXPECT_EQ(lab::ShownTitle(frame->Children()[0]), "N1");
    EXPECT_TRUE(QFileInfo::exists(copy));
}

// Stale folders by the hundred: the start looks into a bounded number, offers the copies of a
// bounded number of instances, and the empty ones and their locks go on a thread of their own.
TEST_F(RecoveryTest, StaleFoldersGoOffTheInterfaceThreadAndOffersAreBounded) {
    constexpr int empty = 100;
    constexpr int withCopies = RecoveryStore::MAX_FOLDERS_OFFERED + 4;
    const pid_t dead = EndedProcess();
    for (int i = 0; i < empty; ++i) {
        const QString id = QStringLiteral("%1-vide%2").arg(dead).arg(i);
        DeadInstance(id);
        DeadLock(root + "/" + id + ".lock", dead);
    }
    DeadLock(root + "/seul.lock", dead);  // a lock whose folder went
    for (int i = 0; i < withCopies; ++i) {
        const QString folder = DeadInstance(QStringLiteral("%1-copie%2").arg(dead).arg(i));
        WriteAll(folder + "/1.ban", "Dcopie" + QByteArray::number(i));
    }
    prompt.QueueAnswer(lab::Answer::Yes);
    lab::OfferRecovery(*frame);
    EXPECT_EQ(frame->Children().size(), RecoveryStore::MAX_FOLDERS_OFFERED);
    store.WaitForCleaning();
    QStringList left = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString own = QFileInfo(store.Folder()).fileName();
    left.removeAll(own);
    left.removeAll(own + ".lock");
    EXPECT_EQ(left.size(), 4) << left.join(' ').toStdString();
    EXPECT_TRUE(left.filter("vide").isEmpty());
    EXPECT_FALSE(left.contains("seul.lock"));

    prompt.QueueAnswer(lab::Answer::Yes);
    lab::OfferRecovery(*frame);
    EXPECT_EQ(frame->Children().size(), withCopies) << "the rest come at the next start";
    store.WaitForCleaning();
}

// A save into a folder that takes no new file asks first: Oui rewrites the file where it
// stands, Non asks for another name, Annuler saves nothing.
TEST_F(RecoveryTest, ARewriteInPlaceIsAskedAndAnotherNameCanBeChosen) {
    const std::string open = filetest::OpenFolder();
    const QString closed = QString::fromStdString(open) + "/ferme";
    const QString path = closed + "/diode.ban";
    const QString elsewhere = QString::fromStdString(open) + "/ailleurs.ban";
    const QString question =
        path +
        "\nle dossier n'est pas modifiable : le fichier sera réécrit sur place.\nUn arrêt "
        "pendant l'écriture pourrait l'abîmer. Le réécrire ? (Non : choisir un autre nom)";
    const struct {
        lab::Answer answer;
        bool saved;
        const char* inPlace;
        bool savedElsewhere;
    } cases[] = {
        {lab::Answer::Yes, true, "Dneuf", false},
        {lab::Answer::No, true, "Dvieux", true},
        {lab::Answer::Cancel, false, "Dvieux", false},
    };
    for (const auto& c : cases) {
        ::chmod(closed.toLocal8Bit().constData(), 0777);
        QDir().mkpath(closed);
        QFile::remove(elsewhere);
        WriteAll(path, "Dvieux");
        for (const QString& p : {closed, path}) filetest::AsOrdinaryUser::Own(p.toStdString());
        ::chmod(closed.toLocal8Bit().constData(), 0555);
        auto doc = std::make_unique<Doc>();
        doc->SetPathName(path.toStdString());
        auto* child = new Child(frame.get(), std::move(doc));
        frame->AddChild(child);
        child->TheDoc()->bytes = {'D', 'n', 'e', 'u', 'f'};
        child->TheDoc()->SetModifiedFlag();
        prompt.Clear();
        prompt.QueueAnswer(c.answer);
        if (c.answer == lab::Answer::No) prompt.QueueSaveFile(elsewhere);
        bool saved;
        {
            filetest::AsOrdinaryUser user;
            saved = child->DoFileSave();
        }
        EXPECT_EQ(saved, c.saved);
        ASSERT_FALSE(prompt.Texts().isEmpty());
        EXPECT_EQ(prompt.Texts()[0], question);
        EXPECT_EQ(prompt.Messages()[0].buttons, lab::Buttons::YesNoCancel);
        EXPECT_EQ(ReadAll(path), c.inPlace);
        EXPECT_EQ(ReadAll(elsewhere) == "Dneuf", c.savedElsewhere);
        if (c.savedElsewhere) {
            EXPECT_EQ(child->PathName(), elsewhere);
        }
        child->TheDoc()->SetModifiedFlag(false);
        child->close();
    }
    ::chmod(closed.toLocal8Bit().constData(), 0755);
}

}  // namespace
