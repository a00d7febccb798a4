#pragma once

#include <vector>

class QWidget;

namespace lab {
class DocumentHistory;
}  // namespace lab

namespace goniax {

class CVexDoc;
class CVexView;

// The document windows of the main window that holds `anyWidget` (the dialogs reach their
// documents this way rather than being handed them).

// The active child window's view and document; nullptr when no document window is open.
CVexView* ActiveView(const QWidget* anyWidget);
CVexDoc* ActiveDocument(const QWidget* anyWidget);
// Documents from the active window on, in window order.
std::vector<CVexDoc*> DocumentsInWindowOrder(const QWidget* anyWidget);
// Opens a new document window as File > New does and returns its document (nullptr when none
// could be opened).
CVexDoc* OpenNewDocumentWindow(const QWidget* anyWidget);
// The undo history of doc's window; nullptr while doc has no window.
lab::DocumentHistory* HistoryOf(const CVexDoc& doc);

}  // namespace goniax
