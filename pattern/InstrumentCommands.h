#pragma once

namespace goniax {

class CMainFrame;

// The stage, A/D card and scan commands (32798, 32800, 32802).
void WireInstrumentCommands(CMainFrame& frame);
// "&Diagramme de rayonnement...": a scan into the active document; nothing without one.
void OpenScanDialog(CMainFrame& frame);

}  // namespace goniax
