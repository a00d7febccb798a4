/*
 * Builds three dialogs on the pattern window fixture and checks that each label with a keyboard
 * shortcut has a buddy, the control Qt focuses when the shortcut is pressed. The test body is
 * shared; a DialogCase supplies the name and the function that makes the dialog.
 */
#include <QDialog>
#include <QLabel>

#include <functional>
#include <memory>

#include "pattern/dialogs/CCopyPasteDlg.h"
#include "pattern/dialogs/CCurveOpsDlg.h"
#include "pattern/dialogs/CGraphsDlg.h"
#include "tests/pattern/PatternWindowFixture.h"

namespace {

// A label with an '&' shows it literally unless it has a buddy to hand the keyboard focus to.
bool HasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        // In Qt a doubled '&' stands for a literal one, so both characters are stepped over. In "A
        // && B" the second '&' would otherwise be taken for a shortcut on the space.
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return true;
        ++i;
    }
    return false;
}

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(goniax::CVexApp&, QWidget*)> make;
};

// GoogleTest finds this by its name and argument types and uses it to show the parameter in
// messages.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogMnemonics : public patterntest::PatternWindowTest,
                        public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogMnemonics, EveryLabelShortcutReachesItsControl) {
    const std::unique_ptr<QDialog> dialog = GetParam().make(app, &Frame());
    int labelled = 0;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (!HasMnemonic(label->text())) continue;
        ++labelled;
        EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
    }
    // Without this a dialog in which no shortcut label was found would pass with nothing checked.
    EXPECT_GT(labelled, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogMnemonics,
    ::testing::Values(DialogCase{"Graphs",
                                 [](goniax::CVexApp& a, QWidget* p) {
                                     return std::make_unique<goniax::CGraphsDlg>(a, p);
                                 }},
                      DialogCase{"CurveOps",
                                 [](goniax::CVexApp& a, QWidget* p) {
                                     return std::make_unique<goniax::CCurveOpsDlg>(a, p);
                                 }},
                      DialogCase{"CopyPaste",
                                 [](goniax::CVexApp& a, QWidget* p) {
                                     return std::make_unique<goniax::CCopyPasteDlg>(a, p);
                                 }}),
    [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

}  // namespace
