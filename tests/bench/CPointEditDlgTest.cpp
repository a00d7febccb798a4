/*
 * Tests the point editor, which shows three neighbouring table rows and lets the middle one be
 * changed. Each test starts with rows 0, 1 and 49 filled, the editor open on row 0 and a scripted
 * prompt in place of message boxes. Tests type into fields and press buttons by control id, then
 * look at both the shown texts and the document cells. The text fields are the working copy: the
 * cells change when the row is stored or cleared.
 */
#include "bench/dialogs/CPointEditDlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "shared/core/NoValue.h"
#include "shared/ui/framework/ScriptedPrompt.h"

using namespace vex;

namespace {

class PointEditTest : public ::testing::Test {
protected:
    // The initializers depend on the member order: app exists before the document made from it,
    // and both exist before the dialog.
    PointEditTest() : doc(CVexDoc::NewDocument(app)), dlg(app, nullptr) {
        for (int c = 0; c < 12; ++c) {
            // The three rows have distinct values so that a shown text identifies its cell. Column
            // 11 reads 12 in row 0, 111.25 in row 1 and -6.5 in row 49.
            doc->Cell(0, c) = 1.0f + c;
            doc->Cell(1, c) = 100.0f + c + 0.25f;
            doc->Cell(49, c) = -0.5f * c - 1.0f;
        }
        app.m_editDlgOpen = 1;
        dlg.OnInitDialog();
    }

    QString Text(int id) { return dlg.Control<QLineEdit>(id)->text(); }
    void Type(int id, const QString& text) { dlg.Control<QLineEdit>(id)->setText(text); }
    void Press(int id) { dlg.Control<QAbstractButton>(id)->click(); }
    int ShownRow(int line) { return Text(CPointEditDlg::ROW_NUMBER_IDS[line]).toInt(); }

    CVexApp app;
    std::unique_ptr<CVexDoc> doc;
    CPointEditDlg dlg;
    lab::ScriptedPrompt prompt;
    // Installed after prompt is built and removed before it is destroyed, so the scope does not
    // outlive the object it refers to.
    lab::ScopedPrompt scope{prompt};
};

}  // namespace

TEST_F(PointEditTest, OpensOnRowZeroBetweenTheTableEnds) {
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Edition des points du graphe"));
    EXPECT_EQ(dlg.Control<QLabel>(1003)->text(), "(0)");
    // The rows form a ring for display: the line above row 0 is the last row, 49.
    EXPECT_EQ(ShownRow(0), 49);
    EXPECT_EQ(ShownRow(1), 0);
    EXPECT_EQ(ShownRow(2), 1);
    EXPECT_EQ(Text(1025), "0");
    EXPECT_EQ(Text(1006), "1.000");   // row 0, column 0
    EXPECT_EQ(Text(1043), "12.000");  // row 0, column 11
    EXPECT_EQ(Text(1012), "-1.000");  // row 49, column 0
    EXPECT_EQ(Text(1044), "-6.500");  // row 49, column 11
    EXPECT_EQ(Text(1017), "100.250");
    EXPECT_EQ(Text(1045), "111.250");
    EXPECT_FALSE(dlg.Control<QLineEdit>(1012)->isEnabled());
    EXPECT_TRUE(dlg.Control<QLineEdit>(1006)->isEnabled());
    EXPECT_FALSE(dlg.Control<QLineEdit>(1023)->isEnabled());
}

TEST_F(PointEditTest, EmptyCellsShowNoText) {
    dlg.ShowRow(5);
    for (int id : CPointEditDlg::MIDDLE_IDS) EXPECT_EQ(Text(id), "") << id;
    EXPECT_EQ(ShownRow(0), 4);
    EXPECT_EQ(ShownRow(2), 6);
}

TEST_F(PointEditTest, GoToRowIsLimitedToTheTable) {
    struct Case {
        const char* typed;
        int top, middle, bottom;
    };
    // Typed rows are clamped to 0 to 49 and the entry field is rewritten with the result. From 75
    // the middle row is 49, and the line below it wraps to 0.
    const Case cases[] = {{"75", 48, 49, 0}, {"-3", 49, 0, 1}, {"17", 16, 17, 18}};
    for (const Case& c : cases) {
        Type(1025, c.typed);
        Press(7);
        EXPECT_EQ(ShownRow(0), c.top) << c.typed;
        EXPECT_EQ(ShownRow(1), c.middle) << c.typed;
        EXPECT_EQ(ShownRow(2), c.bottom) << c.typed;
        EXPECT_EQ(dlg.m_row, c.middle);
        EXPECT_EQ(Text(1025), QString::number(c.middle));
    }
}

TEST_F(PointEditTest, NextAndPreviousWrap) {
    Press(6);
    EXPECT_EQ(ShownRow(1), 49);
    EXPECT_EQ(Text(1006), "-1.000");
    Press(5);
    // The first press wraps from 49 back to 0, the second goes on to row 1.
    Press(5);
    EXPECT_EQ(ShownRow(1), 1);
    EXPECT_EQ(Text(1006), "100.250");
}

TEST_F(PointEditTest, StoreRoundsThroughTheTexts) {
    doc->Cell(3, 2) = 0.0004f;
    doc->Cell(3, 5) = 2.71828f;
    doc->Cell(3, 9) = 7.0f;
    dlg.ShowRow(3);
    EXPECT_EQ(Text(1008), "0.000");
    Type(1029, "");        // column 9 emptied
    Type(1040, " 42.5 ");  // column 10 typed with a point
    Type(1043, "3,5");     // column 11 typed with a decimal comma
    // Storing reads back every column's text, not just the edited ones, so untouched cells are cut
    // to three decimals: 0.0004 becomes 0 and 2.71828 becomes 2.718.
    Press(3);
    EXPECT_TRUE(prompt.Texts().isEmpty());
    EXPECT_EQ(doc->Cell(3, 2), 0.0f);
    EXPECT_EQ(doc->Cell(3, 5), 2.718f);
    EXPECT_EQ(doc->Cell(3, 9), lab::NO_VALUE);
    EXPECT_EQ(doc->Cell(3, 10), 42.5f);
    EXPECT_EQ(doc->Cell(3, 11), 3.5f);
    EXPECT_EQ(doc->Cell(3, 0), lab::NO_VALUE);  // empty stays empty
    EXPECT_EQ(Text(1040), "42.500");
    EXPECT_EQ(Text(1043), "3.500");             // shown with the point
    EXPECT_EQ(doc->Cell(2, 2), lab::NO_VALUE);  // neighbours untouched
    EXPECT_EQ(doc->Cell(4, 2), lab::NO_VALUE);
}

// A text that is not a number is refused with the usual message: nothing of the row is stored
// and the field keeps its text, with the focus, for correction.
TEST_F(PointEditTest, StoreRefusesTextsThatAreNotNumbers) {
    for (const char* typed : {"abc", "42.5mA", "inf", "1e39", "3,5,1"}) {
        prompt.Clear();
        // Reloading the row discards the refused text of the previous round, which the editor
        // keeps on purpose.
        dlg.ShowRow(1);
        // Comparing whole tables works because the empty marker compares equal to itself, which a
        // NaN would not.
        const std::vector<float> before = doc->m_values;
        // A valid change in the first column shows that the texts are checked before anything is
        // stored; storing column by column would already have written the 7. Among the bad texts,
        // 1e39 is a number but exceeds the range of float.
        Type(1006, "7");    // column 0: a number
        Type(1043, typed);  // column 11
        Press(3);
        EXPECT_EQ(doc->m_values, before) << typed;
        EXPECT_EQ(prompt.Texts(), QStringList{"Tapez un nombre."}) << typed;
        EXPECT_EQ(Text(1043), typed);
        EXPECT_EQ(Text(1006), "7");
    }
}

TEST_F(PointEditTest, StoreOutsideTheTableWritesNothing) {
    const std::vector<float> before = doc->m_values;
    // Storing does not clamp the row as going to a row does. 50 is the first row past the end;
    // clamping it would overwrite row 49.
    for (const char* row : {"75", "-1", "50"}) {
        Type(1025, row);
        Type(1006, "3.5");
        Press(3);
        EXPECT_EQ(doc->m_values, before) << row;
    }
}

TEST_F(PointEditTest, ClearRowEmptiesColumnsZeroToFourOnly) {
    dlg.ShowRow(1);
    Press(4);
    for (int c = 0; c < 12; ++c) {
        if (c <= 4)
            EXPECT_EQ(doc->Cell(1, c), lab::NO_VALUE) << c;
        else
            EXPECT_EQ(doc->Cell(1, c), 100.0f + c + 0.25f) << c;
    }
    EXPECT_EQ(Text(1006), "");
    EXPECT_EQ(Text(1026), "106.250");  // series 3 current stays
    EXPECT_EQ(doc->Cell(0, 0), 1.0f);
}

TEST_F(PointEditTest, NonIntegerRowIsRefused) {
    const std::vector<float> before = doc->m_values;
    Type(1025, "2x");
    // Clear, store and go-to are tried in turn, since each of them uses the typed row. The text 2x
    // must not be taken as row 2.
    Press(4);
    Press(3);
    Press(7);
    EXPECT_EQ(doc->m_values, before);
    EXPECT_EQ(ShownRow(1), 0);
    ASSERT_FALSE(prompt.Texts().isEmpty());
    EXPECT_EQ(prompt.Texts().front(), "Tapez un nombre entier.");
}

TEST_F(PointEditTest, CloseClearsTheProgramFlag) {
    // The fixture set the flag to 1, so a 0 afterwards comes from the close button.
    Press(2);
    EXPECT_EQ(app.m_editDlgOpen, 0);
}
