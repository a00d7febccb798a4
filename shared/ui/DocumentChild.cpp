/*
 * Ties a document and its view to one child frame and answers the frame's questions from the
 * document, with empty or false answers once it is released.
 */
#include "shared/ui/DocumentChild.h"
#include "shared/ui/FilePath.h"

namespace lab {

DocumentChild::DocumentChild(MdiMainWindow* mainWindow, std::unique_ptr<DocumentBase> doc)
    : MdiChild(mainWindow), m_doc(std::move(doc)) {}

DocumentChild::~DocumentChild() {
    // Does nothing if a derived destructor has already released, because both pointers are null by
    // then.
    ReleaseDocument();
}

void DocumentChild::SetView(QWidget* view) {
    m_view = view;
    setWidget(view);
}

QString DocumentChild::DocTitle() const {
    return m_doc ? QString::fromStdString(m_doc->GetTitle()) : QString();
}

QString DocumentChild::PathName() const {
    return m_doc ? PathText(m_doc->GetPathName()) : QString();
}

bool DocumentChild::IsModified() const {
    return m_doc && m_doc->IsModified();
}

// The empty string means success, and is also the answer when the document is gone.
QString DocumentChild::SaveDocument(const QString& path) {
    if (!m_doc) return {};
    const FileResult result = m_doc->OnSaveDocument(PathBytes(path));
    if (result.ok) return {};
    QString text = QString::fromStdString(result.message);
    if (!result.detail.empty()) text += QLatin1Char('\n') + QString::fromStdString(result.detail);
    return text;
}

void DocumentChild::ReleaseDocument() {
    // The view goes first: it may still look at its document while it is destroyed.
    if (m_view) {
        QWidget* view = m_view;
        // Cleared before the delete, so that ViewWidget never returns a dying view.
        m_view = nullptr;
        setWidget(nullptr);
        delete view;
    }
    m_doc.reset();
}

}  // namespace lab
