/*
 * Checks undo and redo on a document of three numbers, and how the saved state drives the modified
 * flag. Set changes a value and records a step through the document, and the history attached to
 * that document collects the steps and walks them. A save is imitated by calling MarkClean and
 * then clearing the flag. A change reported without a step empties the history, unless it is
 * marked as belonging to a step.
 */
#include "shared/ui/shell/DocumentHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A document of a few numbers; each Set() is one recorded change.
class Doc : public lab::DocumentBase {
public:
    Doc() : values(3, 0) {}
    void Set(int at, int value, const std::string& name = "Changer") {
        const int before = values[at];
        values[at] = value;
        // The step gets a way to reach the value and the value to put back, after the new one is
        // already in place. The lambda looks up values[at] at each use instead of keeping a
        // pointer into the vector, and it captures this, so the document must outlive its steps.
        RecordChange(lab::SwapStep(
            name, [this, at]() -> int& { return values[at]; }, before));
    }
    std::vector<uint8_t> SaveBytes() const override { return {}; }
    bool LoadBytes(std::span<const uint8_t>) override { return true; }
    lab::FileResult OnSaveDocument(const std::string&) override { return {}; }
    std::vector<int> values;
};

struct DocumentHistoryTest : ::testing::Test {
    Doc doc;
    // Declared after the document, so it is destroyed before the document it refers to.
    lab::DocumentHistory history{doc};
};

TEST_F(DocumentHistoryTest, UndoAndRedoWalkTheValuesAndTheCleanStateDrivesTheMark) {
    doc.Set(0, 5);
    doc.Set(1, 7);
    history.MarkClean();
    doc.SetModifiedFlag(false);
    doc.Set(0, 9);
    EXPECT_TRUE(doc.IsModified());

    history.Undo();  // back to the saved state
    EXPECT_EQ(doc.values, (std::vector<int>{5, 7, 0}));
    EXPECT_FALSE(doc.IsModified());
    history.Undo();  // before the saved state
    EXPECT_EQ(doc.values, (std::vector<int>{5, 0, 0}));
    EXPECT_TRUE(doc.IsModified());
    history.Undo();
    EXPECT_EQ(doc.values, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(history.CanUndo());

    // Two redos lead from the start back to the marked state, which clears the flag without a new
    // MarkClean; the third one leaves it again.
    history.Redo();
    history.Redo();
    EXPECT_EQ(doc.values, (std::vector<int>{5, 7, 0}));
    EXPECT_FALSE(doc.IsModified());
    history.Redo();
    EXPECT_EQ(doc.values, (std::vector<int>{9, 7, 0}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentHistoryTest, ANewChangeAfterUndoDropsTheRedoneBranchAndTheSavedStateInIt) {
    doc.Set(0, 1);
    history.MarkClean();
    doc.SetModifiedFlag(false);
    history.Undo();
    // The new step replaces the undone one, and with it the only way back to the marked state.
    doc.Set(2, 4);
    EXPECT_FALSE(history.CanRedo());
    history.Undo();
    // The saved state (values[0] == 1) is gone with the dropped branch.
    EXPECT_EQ(doc.values, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentHistoryTest, AChangeWithoutAStepForgetsTheHistory) {
    doc.Set(0, 1);
    // Written without Set, so no step knows of it. Undoing older steps over such a change would
    // produce states that never existed, which is why the flag call below drops the history.
    doc.values[1] = 3;
    doc.SetModifiedFlag();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(doc.IsModified());
    doc.Set(2, 2);
    // Steps recorded after the loss can be undone, but only down to the point where the history
    // was dropped: 1, 3, 0.
    history.Undo();
    EXPECT_EQ(doc.values, (std::vector<int>{1, 3, 0}));
    EXPECT_TRUE(doc.IsModified());  // the file holds none of these states
}

TEST(DocumentHistory, AMarkWithinAStepOrAnEmptyStepKeepsTheHistory) {
    // Two ways to flag the document as changed without adding a step: one states that the change
    // belongs to a step, the other records an empty step.
    const std::function<void(Doc&)> marks[] = {
        [](Doc& d) { d.MarkWithinStep(lab::DocumentBase::Change::Measured); },
        [](Doc& d) { d.RecordChange(lab::UndoStep{}, lab::DocumentBase::Change::Measured); },
    };
    for (const auto& mark : marks) {
        Doc doc;
        lab::DocumentHistory history(doc);
        doc.Set(0, 4);
        history.MarkClean();
        doc.SetModifiedFlag(false);
        doc.Set(1, 6);
        mark(doc);
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(history.UndoText(), QStringLiteral("&Annuler Changer"));
        history.Undo();  // nothing was pushed: this takes back the last real change
        EXPECT_EQ(doc.values, (std::vector<int>{4, 0, 0}));
        EXPECT_FALSE(doc.IsModified());
        history.Undo();
        EXPECT_EQ(doc.values, (std::vector<int>{0, 0, 0}));
        EXPECT_FALSE(history.CanUndo());
    }
}

TEST_F(DocumentHistoryTest, TheHistoryKeepsTheLatestHundredSteps) {
    // With a limit of 100, the steps for 51 to 150 remain. Undoing them all ends at 50, the value
    // before the oldest step kept, and not at the starting 0.
    for (int i = 1; i <= 150; ++i) doc.Set(0, i);
    int undone = 0;
    while (history.CanUndo()) {
        history.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, lab::DocumentHistory::UNDO_LIMIT);
    EXPECT_EQ(doc.values[0], 150 - lab::DocumentHistory::UNDO_LIMIT);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentHistoryTest, LockedRefusesUndoAndRedoButRecords) {
    doc.Set(0, 1);
    history.SetLocked(true);
    // The lock stops the walking, not the recording: this step is kept, and after unlocking two
    // undos lead from 2 through 1 to 0.
    doc.Set(0, 2);
    history.Undo();
    EXPECT_EQ(doc.values[0], 2);
    EXPECT_FALSE(history.CanUndo());
    history.SetLocked(false);
    history.Undo();
    history.Undo();
    EXPECT_EQ(doc.values[0], 0);
}

TEST_F(DocumentHistoryTest, EntriesNameTheStep) {
    EXPECT_EQ(history.UndoText(), QStringLiteral("&Annuler"));
    doc.Set(1, 2, "Normaliser la courbe 2");
    EXPECT_EQ(history.UndoText(), QStringLiteral("&Annuler Normaliser la courbe 2"));
    EXPECT_EQ(history.RedoText(), QStringLiteral("&Rétablir"));
    // The step's name moves from the undo entry to the redo entry, and the undo entry falls back
    // to the bare verb.
    history.Undo();
    EXPECT_EQ(history.RedoText(), QStringLiteral("&Rétablir Normaliser la courbe 2"));
    EXPECT_EQ(history.UndoText(), QStringLiteral("&Annuler"));
}

}  // namespace
