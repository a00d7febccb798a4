#pragma once

// The start-up of lab::ShellApp, for the one file of each program that instantiates it where
// its main frame is complete (see ShellApp.h).

#include <QCoreApplication>

#include "shared/ui/shell/ShellApp.h"

namespace lab {

template <class Shell>
bool ShellApp<Shell>::InitInstance(const QStringList& files, const Options& options) {
    SetMessageTitle(QCoreApplication::translate("lab::Title", Shell::MESSAGE_TITLE));
    Shell::ResetDocuments(*this);
    m_pMainWnd = std::make_unique<MainFrameType>(*this, options.profilePath);
    bool processed = files.isEmpty() && m_pMainWnd->NewDocument();
    for (const QString& file : files) processed = m_pMainWnd->OpenDocumentFile(file) || processed;
    if (!processed) return false;
    if (options.show) m_pMainWnd->ShowMaximised();
    m_pMainWnd->IdleUpdate();
    return true;
}

}  // namespace lab
