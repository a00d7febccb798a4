#pragma once

#include <functional>

namespace goniax {

class CMainFrame;
class CVexDoc;

// "&Déplacement manuel..." and the A/D card's "&Paramètres et test...": modal dialogs.
void RunStageDialog(CMainFrame& frame);
void RunAdCardDialog(CMainFrame& frame);
// "&Diagramme de rayonnement...": a scan into the active document; nothing without one.
void OpenScanDialog(CMainFrame& frame);
// What the end of a scan into doc does: the active view shows everything again and the
// document's views redraw.
std::function<void()> ScanEndedAction(CMainFrame& frame, CVexDoc& doc);
// What each stored point of a scan into doc does: the views redraw the curve so far, the
// active view showing everything from the first point on.
std::function<void(int pointIndex)> ScanPointAction(CMainFrame& frame, CVexDoc& doc);

}  // namespace goniax
