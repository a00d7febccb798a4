/*
 * Checks the parsing of file filter strings and the message boxes and file dialogs answered by a
 * script. A filter is a flat list of descriptions and patterns split by bars, from which the
 * functions derive entries, Qt's name filters and the extension for a typed name. In the dialog
 * tests a ScopedPrompt makes a ScriptedPrompt current, answers are queued, and the program's
 * ordinary free functions are called. What they return, and what the prompt recorded, is then
 * compared.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "shared/ui/framework/ScriptedPrompt.h"
#include "tests/support/TestPaths.h"

namespace {

TEST(FileFilter, FrameworkFilterBecomesOneEntryPerPair) {
    const auto entries =
        lab::ParseFileFilter("Fichiers (*.ban) | *.ban |Tous les fichiers (*.*) | *.* ||");
    // Stops here on a wrong count, since the lines below index both entries. The closing double
    // bar must not add an empty one.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].description, "Fichiers (*.ban)");
    EXPECT_EQ(entries[0].patterns, QStringList{"*.ban"});
    EXPECT_EQ(entries[1].description, "Tous les fichiers (*.*)");
    EXPECT_EQ(entries[1].patterns, QStringList{"*.*"});
}

TEST(FileFilter, QtFormAddsPatternsOnlyWhenTheDescriptionLacksThem) {
    // The first description already shows its pattern and stays as it is; "Texte" does not, so its
    // patterns are added, with the semicolon turned into the space Qt expects.
    EXPECT_EQ(lab::QtNameFilters("Fichiers (*.dia)|*.dia|Texte|*.txt;*.csv||"),
              (QStringList{"Fichiers (*.dia)", "Texte (*.txt *.csv)"}));
    EXPECT_TRUE(lab::QtNameFilters("").isEmpty());
}

TEST(ScriptedPrompt, RecordsMessagesWithTheProgramTitleAndAnswersFromItsScript) {
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope(prompt);
    lab::SetMessageTitle("Logiciel Goniax V4.0");
    // Only one answer is queued. The two later boxes find the script empty and get a default that
    // suits their buttons: Yes for YesNoCancel, Ok for a plain message.
    prompt.QueueAnswer(lab::Answer::No);
    EXPECT_EQ(lab::MessageBox("Quitter ?", lab::Buttons::YesNo, lab::Icon::Question),
              lab::Answer::No);
    EXPECT_EQ(lab::MessageBox("Encore ?", lab::Buttons::YesNoCancel), lab::Answer::Yes);
    EXPECT_EQ(lab::MessageBox("Fini."), lab::Answer::Ok);
    ASSERT_EQ(prompt.Messages().size(), 3u);
    EXPECT_EQ(prompt.Messages()[0].title, "Logiciel Goniax V4.0");
    EXPECT_EQ(prompt.Messages()[0].buttons, lab::Buttons::YesNo);
    EXPECT_EQ(prompt.Texts(), (QStringList{"Quitter ?", "Encore ?", "Fini."}));
    // Clears the title so that it does not carry over into tests run later in the same process.
    lab::SetMessageTitle(QString());
}

TEST(ScriptedPrompt, FileDialogsReturnQueuedPathsThenCancel) {
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope(prompt);
    prompt.QueueOpenFile("/data/a.dia");
    prompt.QueueSaveFile("/data/b.txt");
    EXPECT_EQ(lab::OpenFileName(nullptr, "", "F|*.dia||"), "/data/a.dia");
    // The save path is still waiting, yet this open is cancelled with an empty name: a path queued
    // for one kind of dialog is not given to the other. The cancelled request is recorded too,
    // which puts the save at index 2.
    EXPECT_EQ(lab::OpenFileName(nullptr, "", "F|*.dia||"), "");
    EXPECT_EQ(lab::SaveFileName(nullptr, "Fichier", "T|*.txt||", "txt"), "/data/b.txt");
    ASSERT_EQ(prompt.FileRequests().size(), 3u);
    EXPECT_TRUE(prompt.FileRequests()[2].save);
    EXPECT_EQ(prompt.FileRequests()[2].initialName, "Fichier");
    EXPECT_EQ(prompt.FileRequests()[2].defaultSuffix, "txt");
}

TEST(FileFilter, ANameTypedWithoutExtensionGetsTheChosenEntrysExtension) {
    const QString filter = "Texte (*.txt) | *.txt |Tous les fichiers (*.*) | *.* ||";
    const struct {
        const char* typed;
        int entry;
        const char* suffix;
        const char* written;
    } cases[] = {
        {"/d/mesures", 0, "", "/d/mesures.txt"},
        {"/d/mesures.", 0, "", "/d/mesures.txt"},
        {"/d/mesures.csv", 0, "", "/d/mesures.csv"},        // an extension of the user's own
        {"/d/mesures.txt", 0, "", "/d/mesures.txt"},        // never twice
        {"/d/mesures", 1, "", "/d/mesures"},                // "*.*" names no extension
        {"/d/mesures", 1, "ban", "/d/mesures.ban"},         // then the program's own, if any
        {"/d/v1.2/mesures", 0, "", "/d/v1.2/mesures.txt"},  // a dot in a folder is no extension
        {"/d/mesures", 7, "", "/d/mesures"},                // no such entry
    };
    // Entries count from 0, so 7 lies past the end of this two-entry filter and must leave the
    // name alone.
    for (const auto& c : cases)
        EXPECT_EQ(lab::WithFilterExtension(c.typed, filter, c.entry, c.suffix), c.written)
            << c.typed << " entry " << c.entry;
    EXPECT_EQ(lab::FilterExtension("Classeur (*.xlsx) | *.xlsx ||", 0), "xlsx");
    EXPECT_EQ(lab::FilterExtension("Texte | *.txt;*.csv ||", 0), "") << "two extensions";
    EXPECT_EQ(lab::FilterExtension("Tout | *.* ||", 0), "");
}

TEST(ScriptedPrompt, DialogsReturnTheNameWithTheChosenFiltersExtension) {
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope(prompt);
    const QString filter = "Fichiers (*.dia) | *.dia |Tous les fichiers (*.*) | *.* ||";
    prompt.QueueSaveFile("/data/essai");
    // The second argument is the filter entry the user chose. The same typed name thus gives
    // "essai.dia" with the first entry and plain "essai" with "*.*", as no suffix is passed to
    // fall back on.
    prompt.QueueSaveFile("/data/essai", 1);
    prompt.QueueOpenFile("/data/absent");
    EXPECT_EQ(lab::SaveFileName(nullptr, "*.dia", filter, QString(), false), "/data/essai.dia");
    EXPECT_EQ(lab::SaveFileName(nullptr, "*.dia", filter, QString(), false), "/data/essai");
    EXPECT_EQ(lab::OpenFileName(nullptr, "", filter), "/data/absent.dia");
    // An existing file without extension opens as itself.
    const QString bare = QString::fromStdString(labtest::TempDir()) + "/sans_extension";
    QFile file(bare);
    // The file has to exist on disk, though it may be empty: that is what sets it apart from
    // "/data/absent", which was given the extension.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    prompt.QueueOpenFile(bare);
    EXPECT_EQ(lab::OpenFileName(nullptr, "", filter), bare);
}

TEST(ScriptedPrompt, ScopeRestoresThePreviousService) {
    lab::PromptService* before = &lab::PromptService::Current();
    {
        lab::ScriptedPrompt prompt;
        // Declared after the prompt, the scope is destroyed before it, so the current service does
        // not go on pointing at a dead object.
        lab::ScopedPrompt scope(prompt);
        EXPECT_EQ(&lab::PromptService::Current(), &prompt);
    }
    EXPECT_EQ(&lab::PromptService::Current(), before);
}

}  // namespace
