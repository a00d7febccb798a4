#pragma once

// The MDI child frame of one bench document: it owns the document and its view, and gives the
// framework's file commands their document (title, file, modified flag, saving).

#include <memory>

#include "shared/ui/MdiChild.h"

namespace vex {

class CVexApp;
class CVexDoc;
class CVexView;

class CChildFrame : public lab::MdiChild {
    Q_OBJECT
public:
    CChildFrame(lab::MdiMainWindow* mainWindow, std::unique_ptr<CVexDoc> doc, CVexApp& app);
    ~CChildFrame() override;

    CVexDoc* Doc() const { return m_doc.get(); }
    CVexView* View() const { return m_view; }

    QString DocTitle() const override;
    QString PathName() const override;
    bool IsModified() const override;
    QString SaveDocument(const QString& path) override;
    void ReleaseDocument() override;

private:
    std::unique_ptr<CVexDoc> m_doc;
    CVexView* m_view;
};

}  // namespace vex
