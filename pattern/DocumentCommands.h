#pragma once

namespace goniax {

class CMainFrame;

// The main frame's document commands, each opening its dialog on the active document:
// regressions (32797), curve operations (32801), graphs to view (32803) and copy/paste (32805),
// with their enabling rules.
void WireDocumentCommands(CMainFrame& frame);

// "&Tracé de régression(s)...": the modeless regression dialog, kept in m_pFitDlg. Allowed
// while none is open and the active document is cartesian and holds rows.
bool CanOpenRegression(const CMainFrame& frame);
void OpenRegressionDialog(CMainFrame& frame);

}  // namespace goniax
