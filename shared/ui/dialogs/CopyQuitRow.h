#pragma once

#include <functional>

class QHBoxLayout;

namespace lab {

class CDialog;

// The button row of the results dialogs, at the right: "Co&pier" (id copyId) calls onCopy,
// "&Quitter", the default button, closes the dialog as Escape does.
QHBoxLayout* NewCopyQuitRow(CDialog& dialog, int copyId, std::function<void()> onCopy);

}  // namespace lab
