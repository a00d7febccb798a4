/*
 * Connects command numbers to what they run, in a table with one part for the view and one for the
 * main frame. A handler receives its window by reference and either forwards to it or opens a
 * dialog on it. The enabling rules read the current document or application state each time they
 * are called, so they hold no state of their own.
 */
#include "pattern/shell/PatternCommands.h"

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CMainFrame.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/CVexView.h"
#include "pattern/shell/DocumentCommands.h"
#include "pattern/shell/EmissionCommand.h"
#include "pattern/shell/GraphPicture.h"
#include "pattern/shell/InstrumentCommands.h"
#include "pattern/shell/XlsxExportCommand.h"
#include "shared/ui/dialogs/CLabmasterDlg.h"
#include "shared/ui/shell/StandardCommands.h"

namespace goniax {
namespace {

bool BelowDocumentLimit(const CVexView& v) {
    return v.m_app.CanOpenDocument();
}

void ZoomWindow(CVexView& v) {
    v.OnZoomWindow();
}

void ZoomAll(CVexView& v) {
    v.OnZoomAll();
}

// Frame commands can be asked about with no document window open, so the null test must precede
// the row count. No document and a document with zero rows both disable the command.
bool ActiveDocumentHasRows(const CMainFrame& f) {
    const CVexDoc* doc = f.ActiveDocument();
    return doc && doc->m_rowCount != 0;
}

void RunLabmasterDialog(CMainFrame& f) {
    // The dialog is built on settings, so settings is declared first and, by reverse destruction
    // order, outlives it.
    lab::MeterSettingsOf<CVexApp> settings(f.App());
    lab::CLabmasterDlg dlg(settings, lab::LabmasterTextStyle::Pattern, &f);
    dlg.DoModal();
}

}  // namespace

const PatternCommandTable& PatternCommands() {
    // Built on the first call and shared afterwards. The New and Open rows have a null handler:
    // they supply only the enabling rule.
    static const PatternCommandTable table = {
        {
            {lab::ID_FILE_NEW, nullptr, BelowDocumentLimit},
            {lab::ID_FILE_OPEN, nullptr, BelowDocumentLimit},
            {ID_INIT_CURSOR, [](CVexView& v) { v.OnCursorInit(); }},
            {ID_ZOOM_WINDOW, ZoomWindow, nullptr,
             [](const CVexView& v) { return v.m_zoomMode == 0; }},
            {ID_CONTEXT_ZOOM_WINDOW, ZoomWindow},
            {ID_ZOOM_ALL, ZoomAll},
            {ID_CONTEXT_ZOOM_ALL, ZoomAll},
            {ID_WRITE_TEXT, [](CVexView& v) { v.OnWriteTxt(); },
             [](const CVexView& v) { return v.GetDocument()->m_rowCount != 0; }},
            {ID_EXPORT_SVG, [](CVexView& v) { ExportPatternSvg(v); }},
            {ID_COPY_GRAPH, [](CVexView& v) { CopyPatternGraph(v); }},
        },
        {
            {ID_WRITE_XLSX,
             [](CMainFrame& f) {
                 // The active document is fetched again when the command runs; with none, the
                 // command does nothing.
                 if (const CVexDoc* doc = f.ActiveDocument()) OnExportXlsx(&f, *doc);
             },
             ActiveDocumentHasRows},
            {ID_REGRESSIONS, OpenRegressionDialog, CanOpenRegression},
            {ID_STAGE, RunStageDialog},
            {ID_LABMASTER, RunLabmasterDialog},
            {ID_AD_CARD, RunAdCardDialog},
            {ID_CURVE_OPERATIONS, RunCurveOperationsDialog},
            {ID_SCAN, OpenScanDialog,
             [](const CMainFrame& f) { return f.ActiveDocument() != nullptr; }},
            {ID_GRAPHS, RunGraphsDialog},
            {ID_COPY_PASTE, RunCopyPasteDialog},
            {ID_EMISSION, RunEmissionDialog, ActiveDocumentHasRows},
        },
    };
    return table;
}

}  // namespace goniax
