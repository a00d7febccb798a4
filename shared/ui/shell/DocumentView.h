#pragma once

#include <QWidget>

#include "shared/ui/framework/CommandTarget.h"
#include "shared/ui/framework/ViewZoom.h"
#include "shared/ui/output/Printing.h"

namespace lab {

// What both programs' views are: a widget in a document's child window that carries commands,
// prints and zooms, and keeps the document it shows.
template <class Doc>
class DocumentView : public QWidget, public CommandTarget, public Printable, public ViewZoom {
public:
    Doc* GetDocument() const { return m_pDoc; }

protected:
    DocumentView(Doc* doc, QWidget* parent) : QWidget(parent), m_pDoc(doc) {}

    Doc* m_pDoc;
};

}  // namespace lab
