/*
 * Exercises small pieces of a desktop shell: pixel-to-data mapping, the recent-file list, the
 * about box, argument parsing and printing. The mapping is table driven, so each row runs as its
 * own test; the others build an object or call a function and compare the results. The tests share
 * no state, and persistence and printing are checked from what is on disk afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <ostream>

#include "shared/plot/PageMap.h"
#include "shared/ui/dialogs/CAboutDlg.h"
#include "shared/ui/output/Printing.h"
#include "shared/ui/shell/GuiArguments.h"
#include "shared/ui/shell/RecentFileList.h"
#include "tests/support/TestPaths.h"

namespace {

struct PixelCase {
    int width, height;
    float px, py;
    lab::DrawingState state;
    float x, y;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PixelCase.
void PrintTo(const PixelCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " (" << c.px << ", " << c.py << ")";
}

lab::DrawingState State(float scaleX, float originX, float unitX, float scaleY, float originY,
                        float unitY) {
    lab::DrawingState s;
    s.m_scaleX = scaleX;
    s.m_originX = originX;
    s.m_unitX = unitX;
    s.m_scaleY = scaleY;
    s.m_originY = originY;
    s.m_unitY = unitY;
    return s;
}

class PixelToDataTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelToDataTest, UsesTheSmallerScaleAndTheDrawingState) {
    const PixelCase c = GetParam();
    const lab::PlotPoint p = lab::PageMap::From(c.state).PixelToData(c.width, c.height, c.px, c.py);
    EXPECT_FLOAT_EQ(p.x, c.x);
    EXPECT_FLOAT_EQ(p.y, c.y);
}

// Page positions count from the centre with y upwards, so pixel (0, 0) gives 0 / 2 - 135 = -135
// and 97.5 - 0 / 2 = 97.5. In the scaled row y is 97.5 - 95 / 2 = 50 mm, then (50 / 4 - 5) * 1000
// = 7500. The last row lies outside the window and is extrapolated, not clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelToDataTest,
    ::testing::Values(
        // 540 x 390 shows the 270 x 195 page at 2 px/mm; the page centre is data (0, 0).
        PixelCase{540, 390, 270, 195, lab::DrawingState{}, 0, 0},
        PixelCase{540, 390, 0, 0, lab::DrawingState{}, -135, 97.5f},
        // A wider window keeps the height's scale (2 px/mm): x is not stretched.
        PixelCase{1000, 390, 540, 390, lab::DrawingState{}, 135, -97.5f},
        // Scale, origin and multiplier: X = 50 mm -> (50 / 2 + 10) * 0.1.
        PixelCase{540, 390, 370, 95, State(2, 10, 0.1f, 4, -5, 1000), 3.5f, 7500},
        PixelCase{540, 390, -1, -1, lab::DrawingState{}, -135.5f, 98}));

TEST(RecentFileList, KeepsTheNewestFirstWithinItsSizeAndPersists) {
    const QString ini = QString::fromStdString(labtest::TempDir()) + "/profile.ini";
    {
        // The inner scope ends this list before a second one reads the same file.
        lab::RecentFileList list(4, ini);
        // Five names for four places push out a.ban, the oldest. Adding c.ban again moves it to
        // the front without a duplicate: e d c b becomes c e d b.
        for (const char* name : {"/d/a.ban", "/d/b.ban", "/d/c.ban", "/d/d.ban", "/d/e.ban"})
            list.Add(name);
        list.Add("/d/c.ban");
        EXPECT_EQ(list.Files(), (QStringList{"/d/c.ban", "/d/e.ban", "/d/d.ban", "/d/b.ban"}));
        EXPECT_EQ(list.MenuText(0), "&1 /d/c.ban");
        EXPECT_EQ(list.MenuText(4), "");
        list.Remove("/d/e.ban");
    }
    lab::RecentFileList again(4, ini);
    EXPECT_EQ(again.Files(), (QStringList{"/d/c.ban", "/d/d.ban", "/d/b.ban"}));
}

TEST(RecentFileList, LongPathsShowTheFileNameAndEscapeAmpersands) {
    lab::RecentFileList list(4, QString::fromStdString(labtest::TempDir()) + "/p.ini");
    list.Add("/very/long/folder/name/for/the/laboratory/runs/R&D.ban");
    EXPECT_EQ(list.MenuText(0), "&1 R&&D.ban");
}

TEST(AboutBox, ShowsTheHistoryNewestFirstAndClosesWithFermer) {
    lab::CAboutDlg dlg(nullptr, QIcon(), "Logiciel banc de test laser", "Vexlab",
                       {"03/02/98: b", "17/12/26: d", "28/11/97: a", "17/12/26: e"});
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.windowTitle(), "A propos du logiciel");
    auto* list = dlg.Control<QListWidget>(146);
    ASSERT_NE(list, nullptr);
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    // Year 26 ranks above 98, and lines of the same day keep their given order, d before e.
    EXPECT_EQ(lines, (QStringList{"17/12/26: d", "17/12/26: e", "03/02/98: b", "28/11/97: a"}));
    auto* close = dlg.Control<QPushButton>(lab::IDOK);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Fermer");
    close->click();
    EXPECT_EQ(dlg.result(), lab::IDOK);
}

TEST(GuiArguments, TakesTheFirstFileAndKeepsOptionsWithTheirValues) {
    // The program name is skipped. --bus takes sim as its value, while --simulate takes none, so
    // x.ban still counts as a file.
    const lab::GuiArguments a =
        lab::ParseGuiArguments({"vex", "--bus", "sim", "mesure.ban", "--simulate", "x.ban"});
    EXPECT_EQ(a.file, "mesure.ban");
    EXPECT_EQ(a.files, (QStringList{"mesure.ban", "x.ban"}));
    EXPECT_EQ(a.options, (QStringList{"--bus", "sim", "--simulate"}));
    EXPECT_EQ(a.unknown, "");
    EXPECT_EQ(lab::ParseGuiArguments({"vex"}).file, "");
    EXPECT_EQ(lab::ParseGuiArguments({"vex", "--simulate", "--bogus", "--autre"}).unknown,
              "--bogus");
}

class CountingPage : public lab::Printable {
public:
    // Checks that the painter arrives already open on the printer passed with it; active holds the
    // latest call's answer.
    void OnPrint(QPainter& painter, QPrinter& printer) override {
        ++calls;
        active = painter.isActive() && painter.device() == &printer;
        painter.drawRect(QRect(100, 100, 2000, 1000));
    }
    int calls = 0;
    bool active = false;
};

TEST(Printing, RenderPageDrawsTheViewOnceOnThePrinter) {
    const QString pdf = QString::fromStdString(labtest::TempDir()) + "/page.pdf";
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    CountingPage page;
    ASSERT_TRUE(lab::PrintManager::RenderPage(printer, page));
    EXPECT_EQ(page.calls, 1);
    EXPECT_TRUE(page.active);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

}  // namespace
