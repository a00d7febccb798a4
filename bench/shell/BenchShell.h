#pragma once

// What the bench program's document shell is made of (see shared/ui/shell/ShellApp.h): its
// application, document, view and frames, its limit of 8 documents, the current-document
// slot, its coordinate pane and its resources.

#include <QString>
#include <memory>

#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/shell/ShellApp.h"

namespace vex {

class CChildFrame;
class CMainFrame;
class CVexApp;
class CVexDoc;
class CVexView;

struct BenchShell : lab::ShellTypes<CVexApp, CVexDoc, CVexView, CChildFrame, CMainFrame> {
    static const char* const MESSAGE_TITLE;

    static void ResetDocuments(CVexApp& app);
    static std::unique_ptr<CVexDoc> NewDocument(CVexApp& app);
    static bool CanOpenDocument(const CVexApp& app);
    // The new window's document becomes the current one.
    static void DocumentAdded(CVexApp& app, CVexDoc& doc);
    static void ViewMade(CVexDoc&) {}
    static QString CoordinateText(const CVexDoc& doc, int width, int height);
    static lab::ShellResources Resources(const QString& profilePath);
};

}  // namespace vex
