#include <gtest/gtest.h>

#include "pattern/shell/ShellResources.h"
#include "shared/ui/shell/DocumentHistory.h"
#include "tests/support/EnglishInterface.h"
#include "tests/support/MenuMnemonics.h"

namespace {

// In English each menu's entries, and the menu bar's titles, keep a letter of their own, with
// or without a document open.
TEST(EnglishMenus, EveryMnemonicIsUniqueInItsMenu) {
    labtest::EnglishInterface english;
    ASSERT_TRUE(english.Active());
    const lab::ShellResources resources = goniax::PatternResources();
    EXPECT_EQ(labtest::MnemonicClashes(resources.noDocumentMenu), QStringList());
    EXPECT_EQ(labtest::MnemonicClashes(resources.documentMenu), QStringList());
}

class NamedChanges : public lab::DocumentBase {
public:
    void Change(const std::string& name) {
        RecordChange({name, [] {}, [] {}});
    }
    std::vector<uint8_t> SaveBytes() const override { return {}; }
    bool LoadBytes(std::span<const uint8_t>) override { return true; }
    lab::FileResult OnSaveDocument(const std::string&) override { return {}; }
};

// The undo entries name their step in English, its numbers kept in their places; a name the
// catalogue does not know is shown as it is.
TEST(EnglishMenus, UndoEntriesNameTheStepInEnglish) {
    labtest::EnglishInterface english;
    ASSERT_TRUE(english.Active());
    const struct {
        const char* name;
        const char* undoText;
    } cases[] = {
        {"Normaliser la courbe 2", "&Undo Normalise curve 2"},
        {"Choisir le point 1 de la régression 3", "&Undo Pick point 1 of regression 3"},
        {"Acquisition série 2, ligne 17", "&Undo Acquisition series 2, row 17"},
        {"Choisir les graphes à tracer", "&Undo Choose the graphs to draw"},
        {"Nom inconnu 4", "&Undo Nom inconnu 4"},
    };
    for (const auto& c : cases) {
        NamedChanges doc;
        lab::DocumentHistory history(doc);
        doc.Change(c.name);
        EXPECT_EQ(history.UndoText(), QString::fromUtf8(c.undoText)) << c.name;
        history.Undo();
        EXPECT_EQ(history.RedoText(), QString::fromUtf8(c.undoText).replace("&Undo", "&Redo"));
    }
}

}  // namespace
