#include "shared/ui/dialogs/FocusHandOver.h"

#include <QWidget>

#include "shared/ui/framework/ControlIds.h"

namespace lab {

// The dialog's focus widget rather than hasFocus(): the user may be working in another window
// (the bench panel) meanwhile, and the focus must be right when the dialog is active again.
void HandFocusOver(QWidget* from, QWidget* to) {
    if (!from || from->window()->focusWidget() != from) return;
    (to ? to : from->window())->setFocus(Qt::OtherFocusReason);
}

void HandFocusOver(const QWidget* dialog, std::initializer_list<int> ids, QWidget* to) {
    for (int id : ids) HandFocusOver(FindControl<QWidget>(dialog, id), to);
}

void TakeFocusBack(QWidget* to) {
    if (!to) return;
    QWidget* dialog = to->window();
    QWidget* focus = dialog->focusWidget();
    if (!focus || focus == dialog || !focus->isEnabled()) to->setFocus(Qt::OtherFocusReason);
}

}  // namespace lab
