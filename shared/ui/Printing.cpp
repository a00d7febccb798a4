/*
 * Prints and previews a view through one QPrinter kept for the manager's lifetime, so settings
 * chosen in a dialog carry over to later prints. Each path ends in RenderPage, which opens a
 * painter and lets the view draw.
 */
#include "shared/ui/Printing.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace lab {

PrintManager::PrintManager() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    m_printer->setPageOrientation(QPageLayout::Landscape);
}

PrintManager::~PrintManager() = default;

void PrintManager::Setup(QWidget* parent) {
    QPageSetupDialog dialog(m_printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Configuration de l'impression"));
    dialog.exec();
}

bool PrintManager::Print(QWidget* parent, Printable& view) {
    QPrintDialog dialog(m_printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer"));
    if (dialog.exec() != QDialog::Accepted) return false;
    return RenderPage(*m_printer, view);
}

bool PrintManager::PrintDirect(Printable& view) {
    return RenderPage(*m_printer, view);
}

void PrintManager::Preview(QWidget* parent, Printable& view) {
    QPrintPreviewDialog dialog(m_printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Aperçu avant impression"));
    // The preview may ask for the page repeatedly. Capturing view by reference works because exec
    // returns only after the dialog has closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&view](QPrinter* printer) { RenderPage(*printer, view); });
    dialog.exec();
}

bool PrintManager::RenderPage(QPrinter& printer, Printable& view) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    view.OnPrint(painter, printer);
    // Ended explicitly because the painter's destructor could not report a failure.
    return painter.end();
}

}  // namespace lab
