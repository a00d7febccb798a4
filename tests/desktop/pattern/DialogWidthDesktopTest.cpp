// The dialogs are wide enough for what they show: the window manager draws each title whole
// (openbox elides a title wider than its bar, as in "Carte a…mérique"), and the Copier/Coller
// lists show whole document names.
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <memory>

#include "pattern/dialogs/CAdCardDlg.h"
#include "pattern/dialogs/CAxisDlg.h"
#include "pattern/dialogs/CCopyPasteDlg.h"
#include "pattern/dialogs/CScanDlg.h"
#include "pattern/shell/CVexApp.h"
#include "shared/instruments/sim/SimWorld.h"
#include "shared/ui/dialogs/CLabmasterDlg.h"
#include "tests/desktop/pattern/PatternDesktopFixture.h"

namespace patterndesktop {
namespace {

// The width openbox needs to draw `title` whole in its default theme: the title in its font
// (sans 8 bold) between the window icon on the left and three buttons on the right.
int TitleBarNeeds(const QString& title) {
    QFont font(QStringLiteral("Sans"));
    font.setPointSize(8);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * 18 + 16;
}

class DialogWidth : public PatternDesktopTest {
protected:
    void SetUp() override {
        PatternDesktopTest::SetUp();
        if (IsSkipped()) return;
        app.m_instruments.UseCards({{lab::BusKind::Sim, &world.Bus(), nullptr, nullptr}});
    }
    lab::SimWorld world{lab::SimEnvironment::Bench::Pattern};
};

TEST_F(DialogWidth, WindowManagerShowsEveryDialogTitleWhole) {
    lab::MeterSettingsOf<goniax::CVexApp> meter(app);
    const std::vector<std::function<std::unique_ptr<lab::CDialog>()>> dialogs = {
        [&] { return std::make_unique<goniax::CAdCardDlg>(app, &Frame()); },
        [&] { return std::make_unique<goniax::CAxisDlg>(app, &Frame()); },
        [&] { return std::make_unique<goniax::CScanDlg>(app, Doc(), &Frame()); },
        [&] {
            return std::make_unique<lab::CLabmasterDlg>(meter, lab::LabmasterTextStyle::Pattern,
                                                        &Frame());
        },
        [&] { return std::make_unique<goniax::CCopyPasteDlg>(app, &Frame()); },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<lab::CDialog> dlg = make();
        dlg->Create();
        ASSERT_TRUE(
            desk.WaitUntil([&] { return dlg->frameGeometry().size() != dlg->size(); }, 15000))
            << dlg->windowTitle().toStdString() << " was never framed by the window manager";
        desk.Settle(200);
        const QString title = dlg->windowTitle();
        // On a loaded machine the window manager may apply the width a little later.
        EXPECT_TRUE(desk.WaitUntil(
            [&] { return dlg->frameGeometry().width() >= TitleBarNeeds(title); }, 3000))
            << title.toStdString()
            << " is elided in its title bar: " << dlg->frameGeometry().width() << " < "
            << TitleBarNeeds(title);
        if (title.startsWith("Carte")) desk.Screenshot(desk.ShotPath("goniax-adcard-title.png"));
        dlg->OnCancel();
    }
}

TEST_F(DialogWidth, CopyPasteListsShowWholeDocumentNames) {
    const QString path =
        QString::fromStdString(labtest::TempDir()) + "/diagramme de rayonnement diode 3.dia";
    ASSERT_EQ(Frame().ActiveChild()->SaveDocument(path), QString());
    ASSERT_TRUE(Frame().OpenDocumentFile(path));
    goniax::CCopyPasteDlg dlg(app, &Frame());
    dlg.Create();
    ASSERT_TRUE(desk.WaitUntil([&] { return dlg.isVisible(); }));
    desk.Settle(200);
    desk.Screenshot(desk.ShotPath("goniax-copy-paste.png"));
    for (int id : {1038, 1043}) {
        auto* list = dlg.Control<QComboBox>(id);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i) {
            const QString name = list->itemText(i);
            EXPECT_GE(list->lineEdit()->width(),
                      list->lineEdit()->fontMetrics().horizontalAdvance(name) + 4)
                << "list " << id << " cuts " << name.toStdString();
        }
    }
    dlg.OnCancel();
}

}  // namespace
}  // namespace patterndesktop
