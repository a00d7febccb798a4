#include "bench/CShellApp.h"

#include "bench/CMainFrame.h"
#include "bench/ShellResources.h"
#include "shared/ui/Prompt.h"

namespace vex {

CShellApp::CShellApp() = default;

CShellApp::~CShellApp() = default;

bool CShellApp::InitInstance(const QString& file, const Options& options) {
    lab::SetMessageTitle(QString::fromUtf8(kAppTitle));
    m_maxDocs = kDocSlots;
    m_nDocs = 0;
    m_curDoc = 0;
    for (CVexDoc*& slot : m_docs) slot = nullptr;
    m_fitDlgOpen = 0;
    m_editDlgOpen = 0;
    m_pMainWnd = std::make_unique<CMainFrame>(*this, options.profilePath);
    const bool processed =
        file.isEmpty() ? m_pMainWnd->NewDocument() : m_pMainWnd->OpenDocumentFile(file);
    if (!processed) return false;
    if (options.show) m_pMainWnd->ShowMaximised();
    m_pMainWnd->IdleUpdate();
    return true;
}

}  // namespace vex
