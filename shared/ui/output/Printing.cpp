#include "shared/ui/output/Printing.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace lab {

PrintManager::PrintManager() = default;

PrintManager::~PrintManager() = default;

// Made on first use: a printer loads the print system (and starts its bus connection), which
// would otherwise cost every start of the program.
QPrinter& PrintManager::Printer() {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageOrientation(QPageLayout::Landscape);
    }
    return *m_printer;
}

void PrintManager::Setup(QWidget* parent) {
    const QString title =
        QCoreApplication::translate("lab::Printing", "Configuration de l'impression");
    if (Printer().outputFormat() == QPrinter::NativeFormat) {
        QPageSetupDialog dialog(m_printer.get(), parent);
        dialog.setWindowTitle(title);
        dialog.exec();
        return;
    }
    // Without a system printer the page set-up dialog is not available; the print dialog
    // chooses the printer or file, the page and its orientation, and is only kept here.
    QPrintDialog dialog(m_printer.get(), parent);
    dialog.setWindowTitle(title);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    dialog.exec();
}

bool PrintManager::Print(QWidget* parent, Printable& view) {
    QPrintDialog dialog(&Printer(), parent);
    dialog.setWindowTitle(QCoreApplication::translate("lab::Printing", "Imprimer"));
    if (dialog.exec() != QDialog::Accepted) return false;
    return RenderPage(*m_printer, view);
}

bool PrintManager::PrintDirect(Printable& view) {
    return RenderPage(Printer(), view);
}

void PrintManager::Preview(QWidget* parent, Printable& view) {
    QPrintPreviewDialog dialog(&Printer(), parent);
    dialog.setWindowTitle(QCoreApplication::translate("lab::Printing", "Aperçu avant impression"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&view](QPrinter* printer) { RenderPage(*printer, view); });
    dialog.exec();
}

bool PrintManager::RenderPage(QPrinter& printer, Printable& view) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    view.OnPrint(painter, printer);
    return painter.end();
}

}  // namespace lab
