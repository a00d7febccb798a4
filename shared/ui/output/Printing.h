#pragma once

// Printing, print preview and print setup through a view's own drawing routine.
//
// A view that can be printed implements lab::Printable:
//
//     class CVexView : public QWidget, public lab::CommandTarget, public lab::Printable {
//         void OnPrint(QPainter& painter, QPrinter& printer) override {
//             // painter is open on the printer (or the preview page); map millimetres with
//             // printer.resolution() (device units per inch) and draw the page.
//         }
//     };
//
// The main window owns one PrintManager (one printer set-up for the whole program, as the
// print-setup command expects) and calls Print / PrintDirect / Preview / Setup for the
// commands 57607 / 57608 / 57609 / 57606. RenderPage does the drawing part alone and is what
// tests and file exports call.

#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace lab {

class Printable {
public:
    virtual ~Printable() = default;
    virtual void OnPrint(QPainter& painter, QPrinter& printer) = 0;
};

class PrintManager {
public:
    PrintManager();
    ~PrintManager();
    PrintManager(const PrintManager&) = delete;
    PrintManager& operator=(const PrintManager&) = delete;

    // Page set-up dialog ("Configuration de l'impression").
    void Setup(QWidget* parent);
    // Print dialog, then the page; false when cancelled or the printer failed.
    bool Print(QWidget* parent, Printable& view);
    // The page on the current printer, without a dialog.
    bool PrintDirect(Printable& view);
    // The preview window, which can print from there.
    void Preview(QWidget* parent, Printable& view);

    // Draws one page of view on printer; false when the printer could not be opened.
    static bool RenderPage(QPrinter& printer, Printable& view);

private:
    QPrinter& Printer();

    std::unique_ptr<QPrinter> m_printer;
};

}  // namespace lab
