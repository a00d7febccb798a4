/*
 * Ties each command number to its handler, enabling rule and check mark in one table. The entries
 * receive the view as an argument and keep no state, so the same table serves every bench view.
 */
#include "bench/shell/BenchCommands.h"

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "bench/shell/CVexView.h"
#include "bench/shell/DiodeCommand.h"
#include "bench/shell/GraphPicture.h"
#include "shared/ui/shell/StandardCommands.h"

namespace vex {
namespace {

bool HasRows(const CVexView& v) {
    return v.GetDocument()->m_rowCount != 0;
}

// The regression dialog and the point editor are exclusive: neither opens while the
// regression dialog is open.
bool CanOpenDocumentDialog(const CVexView& v) {
    // The flag belongs to the application, so a regression dialog opened from one view blocks
    // these commands in the other views too.
    return HasRows(v) && !v.m_app.m_fitDlgOpen;
}

}  // namespace

const lab::CommandTable<CVexView>& BenchCommands() {
    // Built on the first call, then shared. New and Open carry only an enabling rule, false once
    // the document table is full. The check on the zoom command shows while m_zoomArm is 0, when a
    // drag zooms. ID_SIM_PANEL gets its handler in ShowSimulatedBenchPanel.
    static const lab::CommandTable<CVexView> table = {
        {lab::ID_FILE_NEW, nullptr, [](const CVexView& v) { return v.m_app.CanOpenDocument(); }},
        {lab::ID_FILE_OPEN, nullptr, [](const CVexView& v) { return v.m_app.CanOpenDocument(); }},
        {ID_ZOOM_WINDOW, [](CVexView& v) { v.OnZoomWindow(); }, nullptr,
         [](const CVexView& v) { return v.m_zoomArm == 0; }},
        {ID_ZOOM_ALL, [](CVexView& v) { v.OnZoomAll(); }},
        {ID_INIT_COORDINATES, [](CVexView& v) { v.OnInitCoordinates(); }},
        {ID_REGRESSIONS, [](CVexView& v) { v.OnRegressions(); }, CanOpenDocumentDialog},
        {ID_WRITE_TEXT, [](CVexView& v) { v.OnExportText(); }, HasRows},
        {ID_CURVES, [](CVexView& v) { v.OnCurves(); }},
        {ID_LABMASTER, [](CVexView& v) { v.OnLabmaster(); }},
        {ID_EUROSMART, [](CVexView& v) { v.OnEurosmart(); }},
        {ID_ACQ_SERIES, [](CVexView& v) { v.OnAcqSeries(); }},
        {ID_ACQ_TIMED, [](CVexView& v) { v.OnAcqTimed(); }},
        {ID_EDIT_ACQUISITIONS, [](CVexView& v) { v.OnEditPoints(); }, CanOpenDocumentDialog},
        {ID_DIODE, [](CVexView& v) { RunDiodeDialog(v); }, HasRows},
        {ID_EXPORT_SVG, [](CVexView& v) { ExportBenchSvg(v); }, HasRows},
        {ID_COPY_GRAPH, [](CVexView& v) { CopyBenchGraph(v); }, HasRows},
    };
    return table;
}

}  // namespace vex
