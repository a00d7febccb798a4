/*
 * Supplies the hooks through which the shared document shell creates, limits, titles and describes
 * pattern documents. They are static and keep no state: the counters live in the application
 * object, and the rest is forwarded.
 */
#include "pattern/shell/PatternShell.h"

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/CoordinatePane.h"
#include "pattern/shell/ShellResources.h"
#include "shared/ui/shell/ProgramIcon.h"

namespace goniax {

// The qualifier is needed: inside the class scope the bare name would mean this member itself.
const char* const PatternShell::MESSAGE_TITLE = goniax::MESSAGE_TITLE;

void PatternShell::ResetDocuments(CVexApp& app) {
    app.m_maxDocs = 4;
    app.m_nDocs = 0;
    app.m_docCounter = 0;
}

std::unique_ptr<CVexDoc> PatternShell::NewDocument(CVexApp& app) {
    return CVexDoc::Create(app);
}

bool PatternShell::CanOpenDocument(const CVexApp& app) {
    return app.CanOpenDocument();
}

void PatternShell::ViewMade(CVexDoc& doc) {
    doc.RefreshTitle();
}

QString PatternShell::CoordinateText(const CVexDoc& doc, int width, int height) {
    // Without the qualifier this would call itself without end.
    return goniax::CoordinateText(doc, width, height);
}

lab::ShellResources PatternShell::Resources(const QString& profilePath) {
    // The menu and text resources come first; the icons are then filled into the same object.
    lab::ShellResources r = PatternResources(profilePath);
    r.icon = lab::ProgramIcon(lab::IconProgram::Pattern);
    r.commandIcons = lab::CommandIcons(lab::IconProgram::Pattern);
    return r;
}

}  // namespace goniax
