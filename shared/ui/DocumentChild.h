#pragma once

// The child frame of a document window that owns its document and its view, and answers the
// framework's file hooks from the document: title, file, modified flag and saving.
//
//     class CChildFrame : public lab::DocumentChild {
//         CChildFrame(lab::MdiMainWindow* main, std::unique_ptr<CVexDoc> doc, CVexApp& app)
//             : DocumentChild(main, std::move(doc)) { SetView(new CVexView(Doc(), &app)); }
//         ~CChildFrame() override { ReleaseDocument(); }
//     };

#include <memory>

#include "shared/core/DocumentBase.h"
#include "shared/ui/MdiChild.h"

namespace lab {

class DocumentChild : public MdiChild {
    Q_OBJECT
public:
    DocumentChild(MdiMainWindow* mainWindow, std::unique_ptr<DocumentBase> doc);
    ~DocumentChild() override;

    QString DocTitle() const override;
    QString PathName() const override;
    bool IsModified() const override;
    // "" when saved, otherwise the message with the reason on a second line.
    QString SaveDocument(const QString& path) override;
    // Deletes the view, then the document.
    void ReleaseDocument() override;

protected:
    DocumentBase* Document() const { return m_doc.get(); }
    QWidget* ViewWidget() const { return m_view; }
    // Makes view the frame's widget; the frame deletes it before the document.
    void SetView(QWidget* view);

private:
    std::unique_ptr<DocumentBase> m_doc;
    QWidget* m_view = nullptr;
};

}  // namespace lab
