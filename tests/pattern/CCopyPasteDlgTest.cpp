/*
 * Tests the dialog that copies one graph of a document into a graph of the same, another or a new
 * document. The choices made in the lists and radio buttons take effect when the refresh timer
 * handler runs, so a test sets the controls, calls Tick to update the source, destination and OK
 * button, and then calls OnOK. OnInitDialog already applies these rules once. Graphs count from 1
 * for Acquire but from 0 in the radio arrays and the dialog's fields.
 */
#include "pattern/dialogs/CCopyPasteDlg.h"

#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "shared/ui/shell/MdiChild.h"
#include "tests/pattern/PatternWindowFixture.h"

namespace {

using lab::NO_VALUE;

// The position in each array is the graph index: entry 1 stands for graph 2, held in columns 2 and
// 3.
constexpr int SOURCE_RADIOS[4] = {1039, 1040, 1041, 1042};
constexpr int DESTINATION_RADIOS[4] = {1044, 1045, 1046, 1047};

class CopyPasteTest : public patterntest::PatternWindowTest {
protected:
    void Open() {
        dialog = std::make_unique<goniax::CCopyPasteDlg>(app, &Frame());
        dialog->OnInitDialog();
    }
    QComboBox* List(int id) { return dialog->Control<QComboBox>(id); }
    QRadioButton* Radio(int id) { return dialog->Control<QRadioButton>(id); }
    bool OkEnabled() { return dialog->Control<QPushButton>(lab::IDOK)->isEnabled(); }
    QStringList Items(int id) {
        QStringList items;
        for (int i = 0; i < List(id)->count(); ++i) items << List(id)->itemText(i);
        return items;
    }
    // Runs the refresh directly, so that a test need not wait for the 200 ms interval.
    void Tick() { dialog->OnTimer(goniax::CCopyPasteDlg::TIMER_REFRESH); }

    std::unique_ptr<goniax::CCopyPasteDlg> dialog;
};

TEST_F(CopyPasteTest, ListsTheDocumentsFromTheActiveOneAndOffersANewWindow) {
    // The fixture starts with one document, SansNom0, so two more make three.
    NewWindow();
    NewWindow();  // SansNom2 active
    Open();
    const QStringList names{"SansNom2", "SansNom1", "SansNom0"};
    EXPECT_EQ(Items(1038), names);
    EXPECT_EQ(Items(1043), names + QStringList{"NOUVELLE"});
    // The default name is shown as text with no entry selected, so the index alone does not tell
    // which document is chosen.
    EXPECT_EQ(List(1038)->currentIndex(), -1);
    EXPECT_EQ(List(1038)->currentText(), "SansNom0");
    EXPECT_EQ(List(1043)->currentText(), "NOUVELLE");
    EXPECT_TRUE(Radio(SOURCE_RADIOS[0])->isChecked());
    EXPECT_TRUE(Radio(DESTINATION_RADIOS[0])->isChecked());
    EXPECT_TRUE(dialog->Timers().IsActive(goniax::CCopyPasteDlg::TIMER_REFRESH));
    EXPECT_EQ(dialog->Timers().Interval(goniax::CCopyPasteDlg::TIMER_REFRESH), 200);
}

TEST_F(CopyPasteTest, NoNewWindowWhileFourDocumentsAreOpen) {
    // With the fixture's own document this makes four, the number at which NOUVELLE disappears.
    // The destination then falls back to the last entry, a real document, hence the pointer that
    // is not null.
    for (int i = 0; i < 3; ++i) NewWindow();
    Open();
    EXPECT_EQ(Items(1043), (QStringList{"SansNom3", "SansNom2", "SansNom1", "SansNom0"}));
    EXPECT_EQ(List(1043)->currentText(), "SansNom0");
    Tick();
    EXPECT_NE(dialog->m_pDestination, nullptr);
}

TEST_F(CopyPasteTest, SameGraphOfOneDocumentIsRefused) {
    Acquire(Doc(), 2);
    Open();
    List(1038)->setCurrentIndex(0);
    List(1043)->setCurrentIndex(0);
    Radio(SOURCE_RADIOS[1])->setChecked(true);
    Radio(DESTINATION_RADIOS[1])->setChecked(true);
    Tick();
    EXPECT_EQ(dialog->m_pSource, dialog->m_pDestination);
    EXPECT_FALSE(OkEnabled());
    // Source and destination are still the same document; a different graph is enough to allow the
    // copy.
    Radio(DESTINATION_RADIOS[2])->setChecked(true);
    Tick();
    EXPECT_TRUE(OkEnabled());
}

TEST_F(CopyPasteTest, SourceIndexMovesToTheOnlyCurveInOneTick) {
    Acquire(Doc(), 3);
    Open();
    EXPECT_TRUE(Radio(SOURCE_RADIOS[2])->isChecked());  // the opening already ran the rules
    EXPECT_FALSE(Radio(SOURCE_RADIOS[0])->isEnabled());
    EXPECT_FALSE(Radio(SOURCE_RADIOS[1])->isEnabled());
    EXPECT_TRUE(Radio(SOURCE_RADIOS[2])->isEnabled());
    EXPECT_FALSE(Radio(SOURCE_RADIOS[3])->isEnabled());
    EXPECT_EQ(dialog->m_sourceGraph, 2);
    EXPECT_TRUE(OkEnabled());
}

TEST_F(CopyPasteTest, SourceWithoutCurveCannotBeCopied) {
    Open();
    Tick();
    EXPECT_FALSE(OkEnabled());
    dialog->OnOK();  // Enter: nothing is copied, the dialog stays
    // The default destination is a new window, so a copy made by mistake would show up as a second
    // child.
    EXPECT_EQ(Frame().Children().size(), 1);
    EXPECT_TRUE(dialog->Timers().IsActive(goniax::CCopyPasteDlg::TIMER_REFRESH));
}

TEST_F(CopyPasteTest, CopyIntoAnotherWindowTakesColumnsCountMasksAndUnitOnly) {
    goniax::CVexDoc& source = Doc();
    Acquire(source, 1);
    source.Cell(3, 1) = NO_VALUE;  // an empty cell travels too
    source.m_unitLabel = "(mW)";
    goniax::CVexDoc& destination = NewWindow();
    Acquire(destination, 3);
    // The sign has to disappear in the merge: the magnitude 4 for graph 3, combined with 2 for the
    // new graph 2, gives the 6 expected below.
    destination.m_shownMask = -4;
    // This cell is the target of the source's empty one, so the 7 must be replaced by NO_VALUE. A
    // copy that skipped empty cells would leave it behind.
    destination.Cell(3, 3) = 7.0f;
    destination.m_curves[1].m_curveTitle = "[2] garde";
    destination.m_pFits->m_fitDone[0] = 1;
    // Moves the destination away from the corner so that its return to (0, 0) after the copy can
    // be seen.
    Frame().ActiveChild()->move(50, 60);
    Open();  // destination active: listed first
    List(1038)->setCurrentIndex(1);
    List(1043)->setCurrentIndex(0);
    Radio(DESTINATION_RADIOS[1])->setChecked(true);
    Tick();
    ASSERT_TRUE(OkEnabled());
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), lab::IDOK);
    EXPECT_FALSE(dialog->Timers().IsActive(goniax::CCopyPasteDlg::TIMER_REFRESH));
    for (int r : {0, 3, 30, 60, 61, 499}) {
        // Graph 1 of the source fills columns 0 and 1, and graph 2 of the destination columns 2
        // and 3.
        EXPECT_EQ(destination.Cell(r, 2), source.Cell(r, 0)) << r;
        EXPECT_EQ(destination.Cell(r, 3), source.Cell(r, 1)) << r;
    }
    EXPECT_EQ(destination.m_acquiredMask, 4 | 2);
    EXPECT_EQ(destination.m_shownMask, 4 | 2);
    EXPECT_EQ(destination.m_unitLabel, "(mW)");
    EXPECT_EQ(destination.m_curves[1].m_curveTitle, "[2] garde");
    EXPECT_EQ(destination.m_pFits->m_fitDone[0], 1);
    EXPECT_EQ(destination.Cell(0, 4), 150.0f);  // its own graph 3 is untouched
    EXPECT_EQ(destination.m_window.m_pFrame->pos(), QPoint(0, 0));
}

TEST_F(CopyPasteTest, CopyIntoANewWindowSizedFromTheSource) {
    goniax::CVexDoc& source = Doc();
    Acquire(source, 2);
    source.m_window.m_frameWidth = 500;
    source.m_window.m_frameHeight = 300;
    Open();
    Radio(DESTINATION_RADIOS[3])->setChecked(true);
    Tick();
    // A null destination stands for the new window, which is created only in OnOK.
    ASSERT_EQ(dialog->m_pDestination, nullptr);
    dialog->OnOK();
    ASSERT_EQ(Frame().Children().size(), 2);
    // Doc() now returns the new document, while the source reference still points to the old one.
    goniax::CVexDoc& copy = Doc();
    ASSERT_NE(&copy, &source);
    EXPECT_EQ(copy.m_strName, "SansNom1");
    EXPECT_EQ(copy.m_curves[3].m_curveTitle, "[4] ");
    EXPECT_EQ(copy.m_shownMask, 8);
    EXPECT_EQ(copy.m_acquiredMask, 8);
    // Graph 2 goes into graph 4: columns 2 and 3 become 6 and 7, and the mask bit is 8.
    EXPECT_EQ(copy.Cell(30, 6), source.Cell(30, 2));
    EXPECT_EQ(copy.Cell(30, 7), source.Cell(30, 3));
    // The view is 4 pixels larger each way than the frame size stored in the source.
    EXPECT_EQ(View().size(), QSize(504, 304));
    EXPECT_EQ(copy.m_window.m_pFrame->pos(), QPoint(0, 0));
    EXPECT_FALSE(Blank(Render()));
}

TEST_F(CopyPasteTest, GroupWithoutCheckedButtonCountsAsGraphOne) {
    goniax::CVexDoc& source = Doc();
    Acquire(source, 1);
    goniax::CVexDoc& destination = NewWindow();
    Open();
    List(1038)->setCurrentIndex(1);
    List(1043)->setCurrentIndex(0);
    QRadioButton* first = Radio(DESTINATION_RADIOS[0]);
    // Qt does not let the checked button of an exclusive group be unchecked, so the exclusivity
    // has to be lifted first to leave the group with no choice.
    first->setAutoExclusive(false);
    first->setChecked(false);
    Tick();
    EXPECT_EQ(dialog->m_destinationGraph, 0);
    dialog->OnOK();
    EXPECT_EQ(destination.m_acquiredMask, 1);
    EXPECT_EQ(destination.Cell(10, 0), source.Cell(10, 0));
    EXPECT_EQ(destination.Cell(10, 1), source.Cell(10, 1));
}

TEST_F(CopyPasteTest, CancelCopiesNothing) {
    // With a curve present the copy would be allowed, so it is the cancel alone that keeps the
    // second window from appearing.
    Acquire(Doc(), 1);
    Open();
    dialog->OnCancel();
    EXPECT_EQ(dialog->result(), lab::IDCANCEL);
    EXPECT_FALSE(dialog->Timers().IsActive(goniax::CCopyPasteDlg::TIMER_REFRESH));
    EXPECT_EQ(Frame().Children().size(), 1);
}

}  // namespace
