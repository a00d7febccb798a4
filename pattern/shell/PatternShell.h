#pragma once

// What the pattern program's document shell is made of (see shared/ui/shell/ShellApp.h): its
// application, document, view and frames, its limit of 4 documents, its coordinate pane and
// its resources.

#include <QString>
#include <memory>

#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/shell/ShellApp.h"

namespace goniax {

class CChildFrame;
class CMainFrame;
class CVexApp;
class CVexDoc;
class CVexView;

struct PatternShell : lab::ShellTypes<CVexApp, CVexDoc, CVexView, CChildFrame, CMainFrame> {
    static const char* const MESSAGE_TITLE;

    static void ResetDocuments(CVexApp& app);
    static std::unique_ptr<CVexDoc> NewDocument(CVexApp& app);
    static bool CanOpenDocument(const CVexApp& app);
    static void DocumentAdded(CVexApp&, CVexDoc&) {}
    // The window title follows the document's number from the start.
    static void ViewMade(CVexDoc& doc);
    static QString CoordinateText(const CVexDoc& doc, int width, int height);
    static lab::ShellResources Resources(const QString& profilePath);
};

}  // namespace goniax
