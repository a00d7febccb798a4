#include "pattern/CShellApp.h"

#include "pattern/CMainFrame.h"
#include "pattern/ShellResources.h"
#include "shared/ui/Prompt.h"

namespace goniax {

CShellApp::CShellApp() = default;

CShellApp::~CShellApp() = default;

bool CShellApp::InitInstance(const QString& file, const Options& options) {
    lab::SetMessageTitle(QString::fromUtf8(kMessageTitle));
    m_maxDocs = 4;
    m_nDocs = 0;
    m_docCounter = 0;
    m_pMainWnd = std::make_unique<CMainFrame>(*this, options.profilePath);
    const bool processed =
        file.isEmpty() ? m_pMainWnd->NewDocument() : m_pMainWnd->OpenDocumentFile(file);
    if (!processed) return false;
    if (options.show) m_pMainWnd->ShowMaximised();
    m_pMainWnd->IdleUpdate();
    return true;
}

}  // namespace goniax
