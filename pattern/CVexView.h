#pragma once

// The pattern document's view. The frame code relies only on what is declared here: the
// constructor, OnInitialUpdate() called once the view sits in its child frame, and the
// lab::CommandTarget / lab::Printable interfaces.

#include <QWidget>

#include "shared/ui/CommandTarget.h"
#include "shared/ui/Printing.h"

namespace goniax {

class CVexApp;
class CVexDoc;

class CVexView : public QWidget, public lab::CommandTarget, public lab::Printable {
    Q_OBJECT
public:
    CVexView(CVexDoc* doc, CVexApp* app, QWidget* parent = nullptr);

    CVexDoc* GetDocument() const { return m_pDoc; }
    void OnInitialUpdate();

    bool UpdateCommand(int id, lab::CommandState& state) override;
    bool OnCommand(int id) override;
    void OnPrint(QPainter& painter, QPrinter& printer) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CVexDoc* m_pDoc;
    CVexApp* m_pApp;
};

}  // namespace goniax
