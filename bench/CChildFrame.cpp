/*
 * Ties one document to the view that shows it inside an MDI window. The frame owns the document,
 * the view only points to it, and ReleaseDocument takes both down in that order of dependence.
 */
#include "bench/CChildFrame.h"

#include "bench/CVexDoc.h"
#include "bench/CVexView.h"

namespace vex {

// The view is given m_doc.get() because the doc parameter is already empty after the move.
CChildFrame::CChildFrame(lab::MdiMainWindow* mainWindow, std::unique_ptr<CVexDoc> doc, CVexApp& app)
    : MdiChild(mainWindow), m_doc(std::move(doc)), m_view(new CVexView(m_doc.get(), &app)) {
    setWidget(m_view);
}

CChildFrame::~CChildFrame() {
    ReleaseDocument();
}

QString CChildFrame::DocTitle() const {
    return m_doc ? QString::fromStdString(m_doc->GetTitle()) : QString();
}

QString CChildFrame::PathName() const {
    return m_doc ? QString::fromStdString(m_doc->GetPathName()) : QString();
}

bool CChildFrame::IsModified() const {
    return m_doc && m_doc->IsModified();
}

// An empty result means success, or that there was no document; otherwise it is the message, with
// any detail on a second line.
QString CChildFrame::SaveDocument(const QString& path) {
    if (!m_doc) return {};
    const lab::FileResult result = m_doc->OnSaveDocument(path.toStdString());
    if (result.ok) return {};
    QString text = QString::fromStdString(result.message);
    if (!result.detail.empty()) text += QLatin1Char('\n') + QString::fromStdString(result.detail);
    return text;
}

void CChildFrame::ReleaseDocument() {
    // The view goes first: it may still look at its document while it is destroyed.
    if (m_view) {
        QWidget* view = m_view;
        m_view = nullptr;
        // QMdiSubWindow lets go of its widget here without deleting it, hence the explicit delete.
        setWidget(nullptr);
        delete view;
    }
    m_doc.reset();
}

}  // namespace vex
