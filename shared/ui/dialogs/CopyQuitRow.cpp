/*
 * Builds a row of two buttons wired to the dialog. The returned layout has no parent yet, so the
 * caller must add it to one, which then gives the buttons their parent widget.
 */
#include "shared/ui/dialogs/CopyQuitRow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

#include "shared/ui/framework/CDialog.h"
#include "shared/ui/framework/ControlIds.h"

namespace lab {

QHBoxLayout* NewCopyQuitRow(CDialog& dialog, int copyId, std::function<void()> onCopy) {
    auto* buttons = new QHBoxLayout;
    auto* copy =
        WithId(new QPushButton(QCoreApplication::translate("lab::CopyQuitRow", "Co&pier")), copyId);
    auto* quit = WithId(
        new QPushButton(QCoreApplication::translate("lab::CopyQuitRow", "&Quitter")), IDCANCEL);
    quit->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(quit);
    // The dialog is the context object of both connections, so neither handler can run once it is
    // destroyed.
    QObject::connect(copy, &QPushButton::clicked, &dialog, std::move(onCopy));
    QObject::connect(quit, &QPushButton::clicked, &dialog, [&dialog] { dialog.OnCancel(); });
    return buttons;
}

}  // namespace lab
