/*
 * Checks the life of a recovery copy, first on the store alone and then through the windows. A
 * store writes copies under keys into its own folder; a later store takes what ended instances
 * left, forgets the copies dealt with, and finishes to give up its hold on the rest. The window
 * tests follow the same copies from an edit or a measurement to a save, a close or an offer at
 * start-up. Several stores in one process stand for several instances, all on the fixture's root.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fstream>

#include "tests/ui/RecoveryFixture.h"

namespace {

using namespace recoverytest;

TEST_F(RecoveryTest, StoreWritesWholeCopiesWithTheirOriginalAndRemovesThem) {
    EXPECT_EQ(store.Folder(), QString()) << "nothing is made before a copy is needed";
    EXPECT_FALSE(QFileInfo::exists(root));
    const int key = store.NewKey();
    const QByteArray first("D1"), second("D22");
    const lab::FileStamp stamp{1, 2, 3, 4};
    ASSERT_TRUE(store.Write(key, Span(first), "ban", "/mesures/diode.ban", stamp));
    EXPECT_EQ(ReadAll(store.CopyFile(key)), first);
    ASSERT_TRUE(store.Write(key, Span(second), "ban", "/mesures/diode.ban", stamp));
    EXPECT_EQ(ReadAll(store.CopyFile(key)), second);
    // Exactly two files after two writes under one key: the second version replaced the first, and
    // no temporary file is left beside them.
    EXPECT_EQ(FilesUnder(store.Folder()),
              (QStringList{QString("%1.ban").arg(key), QString("%1.note").arg(key)}));
    // The lock stands beside the folder, not in it, so it never shows up in the listing above.
    EXPECT_TRUE(QFileInfo::exists(store.Folder() + ".lock"));

    // Another instance on the same folder sees a running owner and takes nothing.
    RecoveryStore other(root);
    EXPECT_TRUE(other.TakeOrphans().empty());
    other.FinishOrphans();
    EXPECT_EQ(ReadAll(store.CopyFile(key)), second);

    store.Remove(key);
    EXPECT_TRUE(FilesUnder(store.Folder()).isEmpty());
    EXPECT_EQ(store.CopyFile(key), QString());
}

// Follows one dead folder through three stores: the first takes both copies and deals with one,
// the second is shut out meanwhile, and the last takes the remainder.
TEST_F(RecoveryTest, OrphansAreTheCopiesOfEndedInstancesOnly) {
    const QString dead = DeadInstance("4242-dead");
    WriteAll(dead + "/1.ban", "Dmesures");
    // The first line is the original's path, the second its stamp, read back below as FileStamp{1,
    // 2, 3, 4}. The copy 2.ban has no note and so comes back with an empty path and no stamp.
    WriteAll(dead + "/1.note", "/mesures/diode.ban\n1 2 3 4\n");
    WriteAll(dead + "/2.ban", "Dsans nom");
    WriteAll(dead + "/3.ban.Ab12Cd", "D moitié écrite");  // an interrupted write's temporary
    const int live = store.NewKey();
    ASSERT_TRUE(store.Write(live, Span(QByteArray("Dvivant")), "ban", QString(), std::nullopt));

    RecoveryStore next(root);
    const std::vector<RecoveryStore::Copy> copies = next.TakeOrphans();
    // Two of the four copies on disk: 1.ban and 2.ban. The temporary file is not a copy, and the
    // live one belongs to the fixture's store, whose lock marks it as running.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].file, dead + "/1.ban");
    EXPECT_EQ(copies[0].originalPath, "/mesures/diode.ban");
    EXPECT_EQ(copies[0].originalStamp, (lab::FileStamp{1, 2, 3, 4}));
    EXPECT_EQ(copies[1].file, dead + "/2.ban");
    EXPECT_EQ(copies[1].originalPath, QString());
    EXPECT_FALSE(copies[1].originalStamp);

    // While one instance holds them, a third starting at the same time gets none of them.
    RecoveryStore third(root);
    EXPECT_TRUE(third.TakeOrphans().empty());
    third.FinishOrphans();

    next.Forget(copies[0]);
    // Finishing ends this store's hold on the folder; without it the store below would get
    // nothing, just as the third one did.
    next.FinishOrphans();
    EXPECT_TRUE(QFileInfo::exists(dead + "/2.ban")) << "a copy not dealt with stays";
    EXPECT_FALSE(QFileInfo::exists(dead + "/1.ban"));
    RecoveryStore later(root);
    const auto again = later.TakeOrphans();
    ASSERT_EQ(again.size(), 1u);
    later.Forget(again[0]);
    later.FinishOrphans();
    EXPECT_FALSE(QFileInfo::exists(dead)) << "the emptied folder goes, its leftovers with it";
    EXPECT_EQ(ReadAll(store.CopyFile(live)), "Dvivant");
}

// Both stores end at the closing brace, so the folder names are read before it; only the store
// that still has a copy may leave its folder behind.
TEST_F(RecoveryTest, AnInstanceEndingWithACopyLeavesItForTheNextStart) {
    QString kept, emptied;
    {
        RecoveryStore ended(root);
        ASSERT_TRUE(ended.Write(ended.NewKey(), Span(QByteArray("Dgarde")), "ban", QString(),
                                std::nullopt));
        kept = ended.Folder();
        RecoveryStore tidy(root);
        const int key = tidy.NewKey();
        ASSERT_TRUE(tidy.Write(key, Span(QByteArray("Dpris")), "ban", QString(), std::nullopt));
        tidy.Remove(key);
        emptied = tidy.Folder();
    }
    EXPECT_FALSE(QFileInfo::exists(emptied)) << "an instance with no copy left leaves nothing";
    const auto copies = store.TakeOrphans();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(QFileInfo(copies[0].file).path(), kept);
    EXPECT_EQ(ReadAll(copies[0].file), "Dgarde");
    // Finished without Forget, so the copy stays on disk: reading a copy does not use it up.
    store.FinishOrphans();
}

TEST_F(RecoveryTest, TitlesShowTheModifiedStateOnTheChildAndTheMainWindow) {
    frame->Router().Execute(lab::ID_FILE_NEW);
    Child* child = frame->Active();
    ASSERT_NE(child, nullptr);
    // Qt's raw title holds the placeholder [*], which is shown as a star or as nothing depending
    // on the modified flag. The checks below therefore compare the shown title instead.
    EXPECT_EQ(child->windowTitle(), "N1[*]");
    const struct {
        bool modified;
        const char* childTitle;
        const char* mainTitle;
    } states[] = {
        {true, "N1*", "Titre - N1*"},
        {false, "N1", "Titre - N1"},
        {true, "N1*", "Titre - N1*"},
    };
    // The third state repeats the first, so a title that changed only once, or kept its star after
    // a reset, would be caught.
    for (const auto& s : states) {
        child->TheDoc()->SetModifiedFlag(s.modified);
        EXPECT_EQ(child->isWindowModified(), s.modified);
        EXPECT_EQ(lab::ShownTitle(child), s.childTitle);
        EXPECT_EQ(lab::ShownTitle(frame.get()), s.mainTitle);
    }
}

// Takes one document through its whole life. The path in copy is worked out once and stays good to
// the end: the document reuses its key even after a save has removed the file.
TEST_F(RecoveryTest, ChangesAreCopiedAfterAWaitMeasurementsAtOnceAndCopiesGoWithSavingOrClosing) {
    frame->Router().Execute(lab::ID_FILE_NEW);
    Child* child = frame->Active();
    Doc* doc = child->TheDoc();
    EXPECT_FALSE(child->RecoveryTimer().isActive()) << "an unchanged document sets no timer";

    doc->bytes = {'D', 'e'};
    doc->SetModifiedFlag();
    EXPECT_TRUE(child->RecoveryTimer().isActive());
    EXPECT_TRUE(child->RecoveryTimer().isSingleShot());
    EXPECT_EQ(child->RecoveryTimer().interval(), 30000);
    EXPECT_EQ(store.Folder(), QString()) << "an edit waits for its copy";
    // Called directly so that the test need not wait the 30000 ms. It also stops the pending
    // timer, since the edit is now on disk.
    child->WriteRecoveryCopy();  // what the timer does when it fires
    EXPECT_FALSE(child->RecoveryTimer().isActive());
    ASSERT_EQ(FilesUnder(store.Folder()).filter(".ban").size(), 1);
    const QString copy = store.Folder() + "/" + FilesUnder(store.Folder()).filter(".ban")[0];
    EXPECT_EQ(ReadAll(copy), "De");

    doc->bytes = {'D', 'm'};
    // The copy is read straight after this call, with no event loop run in between, so the write
    // has to happen inside it.
    doc->NoteMeasurement();
    EXPECT_EQ(ReadAll(copy), "Dm") << "a measurement is copied at once";
    EXPECT_FALSE(child->RecoveryTimer().isActive());

    // The document has no path yet, so the save asks for a name; the answer must be queued first.
    prompt.QueueSaveFile(dir + "/sauve.ban");
    EXPECT_TRUE(child->DoFileSave());
    EXPECT_FALSE(child->IsModified());
    EXPECT_FALSE(QFileInfo::exists(copy)) << "saved: no copy is needed";
    EXPECT_FALSE(child->RecoveryTimer().isActive());
    EXPECT_EQ(lab::ShownTitle(child), "sauve.ban");

    // A measurement also marks the saved document as modified; otherwise closing it would ask
    // nothing and the queued No would stay unused.
    doc->NoteMeasurement();
    EXPECT_TRUE(QFileInfo::exists(copy));
    prompt.QueueAnswer(lab::Answer::No);
    EXPECT_TRUE(child->close());
    EXPECT_EQ(prompt.Texts().last(), "Enregistrer les modifications apportées à sauve.ban?");
    EXPECT_FALSE(QFileInfo::exists(copy)) << "closed without saving: the user chose to drop it";
}

// Each case changes the file between the naming of the document and its save, and checks whether
// the save asks and who wins. Growth from 6 bytes to 17 is noticed, and so is another file of the
// same content; a deleted file holds nothing to lose and is written without a question.
TEST_F(RecoveryTest, SavingOverAFileAnotherProgramChangedAsksFirst) {
    const QString path = dir + "/diode.ban";
    const struct {
        const char* what;
        std::function<void()> change;
        bool asks;
        lab::Answer answer;
        bool saved;
    } cases[] = {
        {"untouched", [] {}, false, lab::Answer::Yes, true},
        {"grown", [&] { WriteAll(path, "D autre programme"); }, true, lab::Answer::No, false},
        {"grown, replace", [&] { WriteAll(path, "D autre programme"); }, true, lab::Answer::Yes,
         true},
        {"replaced by rename",
         [&] {
             // The same 6 bytes as before, so neither size nor content gives the change away; the
             // file itself is another one. The old file is removed first because QFile::rename
             // does not overwrite.
             WriteAll(dir + "/t", "Dvieux");
             QFile::remove(path);
             QFile::rename(dir + "/t", path);
         },
         true, lab::Answer::No, false},
        {"deleted", [&] { QFile::remove(path); }, false, lab::Answer::Yes, true},
    };
    for (const auto& c : cases) {
        WriteAll(path, "Dvieux");
        auto doc = std::make_unique<Doc>();
        // The file must exist before this and change only after it: the document is never loaded
        // here, so naming it is what ties it to the file's present state.
        doc->SetPathName(path.toStdString());
        auto* child = new Child(frame.get(), std::move(doc));
        frame->AddChild(child);
        child->TheDoc()->bytes = {'D', 'n', 'e', 'u', 'f'};
        child->TheDoc()->SetModifiedFlag();
        c.change();
        // Drops the questions of the previous round and an answer it did not use, as in the cases
        // that ask nothing.
        prompt.Clear();
        prompt.QueueAnswer(c.answer);
        EXPECT_EQ(child->DoFileSave(), c.saved) << c.what;
        const QStringList expected{
            QString("Le fichier %1 a été modifié par un autre programme depuis son ouverture. "
                    "Le remplacer ?")
                .arg(path)};
        EXPECT_EQ(prompt.Texts(), c.asks ? expected : QStringList()) << c.what;
        if (c.asks) {
            EXPECT_EQ(prompt.Messages()[0].buttons, lab::Buttons::YesNoDefaultNo);
        }
        EXPECT_EQ(ReadAll(path) == "Dneuf", c.saved) << c.what;
        EXPECT_EQ(child->IsModified(), !c.saved) << c.what;
        if (c.saved) {
            // Once saved, the file is this program's again: the next save asks nothing.
            prompt.Clear();
            EXPECT_TRUE(child->DoFileSave()) << c.what;
            EXPECT_TRUE(prompt.Texts().isEmpty()) << c.what;
        }
        // A refused save leaves the document modified, and closing it would then ask a question
        // for which no answer is queued.
        child->TheDoc()->SetModifiedFlag(false);
        child->close();
    }
}

// Runs the whole offer with one question for two copies, one with a note and one without. Both
// open as modified, since their content is in no saved file.
TEST_F(RecoveryTest, StartUpOffersLeftCopiesAndOpensThemAsModifiedDocuments) {
    frame->Router().Execute(lab::ID_FILE_NEW);  // the start-up document
    const QString dead = DeadInstance("77-dead");
    WriteAll(dead + "/1.ban", "Dserie");
    WriteAll(dead + "/1.note", "/mesures/diode.ban\n1 2 3 4\n");
    WriteAll(dead + "/2.ban", "Dbalayage");

    prompt.QueueAnswer(lab::Answer::Yes);
    lab::OfferRecovery(*frame);
    EXPECT_EQ(prompt.Texts(),
              QStringList{"Des mesures non enregistrées ont été retrouvées. Les récupérer ?"});
    EXPECT_EQ(prompt.Messages()[0].buttons, lab::Buttons::YesNo);
    const QList<lab::MdiChild*> children = frame->Children();
    ASSERT_EQ(children.size(), 2) << "the empty start-up document made way";
    auto* named = static_cast<Child*>(children[0]);
    auto* unnamed = static_cast<Child*>(children[1]);
    EXPECT_EQ(Bytes(named->TheDoc()->bytes), "Dserie");
    EXPECT_EQ(named->PathName(), "/mesures/diode.ban");
    EXPECT_EQ(lab::ShownTitle(named), "diode.ban*");
    EXPECT_EQ(Bytes(unnamed->TheDoc()->bytes), "Dbalayage");
    EXPECT_EQ(unnamed->PathName(), QString());
    // The start-up document took N1 and the first recovered one the second number, before its path
    // replaced that title; this one is the third.
    EXPECT_EQ(lab::ShownTitle(unnamed), "N3*");
    EXPECT_TRUE(named->IsModified() && unnamed->IsModified());
    // The old folder may go because both documents already have new copies in this instance's own
    // folder, as the next check shows.
    EXPECT_FALSE(QFileInfo::exists(dead));
    EXPECT_EQ(FilesUnder(store.Folder()).filter(QRegularExpression("\\.ban$")).size(), 2)
        << "the recovered documents are copied again by this instance";

    prompt.Clear();
    // The new copies are not offered back: their owner is this running instance.
    lab::OfferRecovery(*frame);
    EXPECT_TRUE(prompt.Texts().isEmpty()) << "nothing left: no question";
}

// Two ways for a copy to end without a window: the user refuses it, or LoadBytes does because it
// does not start with 'D'. The second adds a message naming the file. Both rounds use the same
// folder name, so the second relies on the first having removed it.
TEST_F(RecoveryTest, RefusedOrUnreadableCopiesAreDeleted) {
    const struct {
        lab::Answer answer;
        QByteArray bytes;
        int windows;
        QStringList texts;
    } cases[] = {
        {lab::Answer::No,
         "Dserie",
         0,
         {"Des mesures non enregistrées ont été retrouvées. Les récupérer ?"}},
        {lab::Answer::Yes,
         "X pas ce format",
         0,
         {"Des mesures non enregistrées ont été retrouvées. Les récupérer ?",
          "Format de fichier inattendu.\n" + root + "/dead/1.ban"}},
    };
    for (const auto& c : cases) {
        const QString dead = DeadInstance("dead");
        WriteAll(dead + "/1.ban", c.bytes);
        prompt.Clear();
        prompt.QueueAnswer(c.answer);
        lab::OfferRecovery(*frame);
        EXPECT_EQ(prompt.Texts(), c.texts);
        EXPECT_EQ(frame->Children().size(), c.windows);
        EXPECT_FALSE(QFileInfo::exists(dead));
    }
}

}  // namespace
