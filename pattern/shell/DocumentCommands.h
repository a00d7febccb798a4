#pragma once

namespace goniax {

class CMainFrame;

// The main frame's document commands, each opening its dialog on the active document.

// "&Tracé de régression(s)...": the modeless regression dialog, kept in m_pFitDlg. Allowed
// while none is open and the active document is cartesian and holds rows.
bool CanOpenRegression(const CMainFrame& frame);
void OpenRegressionDialog(CMainFrame& frame);
// "&Opérations sur les graphes...", "&Graphes à tracer..." and "&Copier/Coller...": modal.
void RunCurveOperationsDialog(CMainFrame& frame);
void RunGraphsDialog(CMainFrame& frame);
void RunCopyPasteDialog(CMainFrame& frame);

}  // namespace goniax
