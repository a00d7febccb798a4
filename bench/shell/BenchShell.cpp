/*
 * Gives the shared document shell its bench-specific steps as static functions, from emptying the
 * document table to supplying icons. It keeps no document state itself: the table, its count and
 * the current index live in CVexApp.
 */
#include "bench/shell/BenchShell.h"

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "bench/shell/CoordinatePane.h"
#include "bench/shell/ShellResources.h"
#include "shared/ui/shell/ProgramIcon.h"

namespace vex {

const char* const BenchShell::MESSAGE_TITLE = APP_TITLE;

void BenchShell::ResetDocuments(CVexApp& app) {
    app.m_maxDocs = CVexApp::DOC_SLOTS;
    app.m_nDocs = 0;
    app.m_curDoc = 0;
    // The table holds plain pointers, so clearing a slot deletes no document.
    for (CVexDoc*& slot : app.m_docs) slot = nullptr;
    app.m_fitDlgOpen = 0;
    app.m_editDlgOpen = 0;
}

std::unique_ptr<CVexDoc> BenchShell::NewDocument(CVexApp& app) {
    return CVexDoc::NewDocument(app);
}

bool BenchShell::CanOpenDocument(const CVexApp& app) {
    return app.CanOpenDocument();
}

void BenchShell::DocumentAdded(CVexApp& app, CVexDoc& doc) {
    app.m_curDoc = doc.m_docIndex;
}

QString BenchShell::CoordinateText(const CVexDoc& doc, int width, int height) {
    // The qualifier is needed: a plain CoordinateText would find this member first and call itself
    // without end.
    return vex::CoordinateText(doc, width, height);
}

lab::ShellResources BenchShell::Resources(const QString& profilePath) {
    lab::ShellResources r = BenchResources(profilePath);
    r.icon = lab::ProgramIcon(lab::IconProgram::Bench);
    r.commandIcons = lab::CommandIcons(lab::IconProgram::Bench);
    return r;
}

}  // namespace vex
