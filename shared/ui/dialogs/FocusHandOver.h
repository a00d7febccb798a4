#pragma once

#include <initializer_list>

class QWidget;

namespace lab {

// Keyboard focus across a button that is disabled while it works. Qt passes the focus of a
// disabled control on to the next one in the tab chain, often "&Fermer", so the next Return or
// Space would press that one.
//
// Before `from` is disabled: where it holds its dialog's focus, `to` takes it, or the dialog
// itself where `to` is null (Return then reaches the default button, Escape the dialog).
void HandFocusOver(QWidget* from, QWidget* to);
// The same for the controls `ids` of `dialog`, about to be disabled while `to` works.
void HandFocusOver(const QWidget* dialog, std::initializer_list<int> ids, QWidget* to);
// Once `to` is enabled again: where the dialog itself kept the focus, `to` takes it back.
void TakeFocusBack(QWidget* to);

}  // namespace lab
