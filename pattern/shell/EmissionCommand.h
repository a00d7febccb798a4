#pragma once

namespace goniax {

class CMainFrame;

// "&Caractéristiques du diagramme...": the metrics dialog of the active document; the views
// redraw as its marks are switched.
void RunEmissionDialog(CMainFrame& frame);

}  // namespace goniax
