#include <gtest/gtest.h>

#include "shared/ui/ScriptedPrompt.h"

namespace {

TEST(FileFilter, FrameworkFilterBecomesOneEntryPerPair) {
    const auto entries =
        lab::ParseFileFilter("Fichiers (*.ban) | *.ban |Tous les fichiers (*.*) | *.* ||");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].description, "Fichiers (*.ban)");
    EXPECT_EQ(entries[0].patterns, QStringList{"*.ban"});
    EXPECT_EQ(entries[1].description, "Tous les fichiers (*.*)");
    EXPECT_EQ(entries[1].patterns, QStringList{"*.*"});
}

TEST(FileFilter, QtFormAddsPatternsOnlyWhenTheDescriptionLacksThem) {
    EXPECT_EQ(lab::QtNameFilters("Fichiers (*.dia)|*.dia|Texte|*.txt;*.csv||"),
              (QStringList{"Fichiers (*.dia)", "Texte (*.txt *.csv)"}));
    EXPECT_TRUE(lab::QtNameFilters("").isEmpty());
}

TEST(ScriptedPrompt, RecordsMessagesWithTheProgramTitleAndAnswersFromItsScript) {
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope(prompt);
    lab::SetMessageTitle("Logiciel Goniax V4.0");
    prompt.QueueAnswer(lab::Answer::No);
    EXPECT_EQ(lab::MessageBox("Quitter ?", lab::Buttons::YesNo, lab::Icon::Question),
              lab::Answer::No);
    EXPECT_EQ(lab::MessageBox("Encore ?", lab::Buttons::YesNoCancel), lab::Answer::Yes);
    EXPECT_EQ(lab::MessageBox("Fini."), lab::Answer::Ok);
    ASSERT_EQ(prompt.Messages().size(), 3u);
    EXPECT_EQ(prompt.Messages()[0].title, "Logiciel Goniax V4.0");
    EXPECT_EQ(prompt.Messages()[0].buttons, lab::Buttons::YesNo);
    EXPECT_EQ(prompt.Texts(), (QStringList{"Quitter ?", "Encore ?", "Fini."}));
    lab::SetMessageTitle(QString());
}

TEST(ScriptedPrompt, FileDialogsReturnQueuedPathsThenCancel) {
    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope(prompt);
    prompt.QueueOpenFile("/data/a.dia");
    prompt.QueueSaveFile("/data/b.txt");
    EXPECT_EQ(lab::OpenFileName(nullptr, "", "F|*.dia||"), "/data/a.dia");
    EXPECT_EQ(lab::OpenFileName(nullptr, "", "F|*.dia||"), "");
    EXPECT_EQ(lab::SaveFileName(nullptr, "Fichier", "T|*.txt||", "txt"), "/data/b.txt");
    ASSERT_EQ(prompt.FileRequests().size(), 3u);
    EXPECT_TRUE(prompt.FileRequests()[2].save);
    EXPECT_EQ(prompt.FileRequests()[2].initialName, "Fichier");
    EXPECT_EQ(prompt.FileRequests()[2].defaultSuffix, "txt");
}

TEST(ScriptedPrompt, ScopeRestoresThePreviousService) {
    lab::PromptService* before = &lab::PromptService::Current();
    {
        lab::ScriptedPrompt prompt;
        lab::ScopedPrompt scope(prompt);
        EXPECT_EQ(&lab::PromptService::Current(), &prompt);
    }
    EXPECT_EQ(&lab::PromptService::Current(), before);
}

}  // namespace
