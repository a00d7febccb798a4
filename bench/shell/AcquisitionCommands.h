#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

namespace lab {
class MdiMainWindow;
class SimWorld;
}  // namespace lab

namespace vex {

class CVexApp;

// The instrument commands of the bench view, each running its modal dialog on the
// application's current document (the view sets m_curDoc first).
void RunLabmasterDialog(CVexApp& app, QWidget* parent);    // 32795
void RunEurosmartDialog(CVexApp& app, QWidget* parent);    // 32796
void RunSeriesAcquisition(CVexApp& app, QWidget* parent);  // 32797
void RunTimedAcquisition(CVexApp& app, QWidget* parent);   // 32798

// With --simulate and a simulated world, shows the "Banc simulé" panel of world, a tool window of
// `owner` when given, and lets owner's "Banc simulé" entry show it again (the entry is hidden
// without --simulate). The caller keeps the panel until the event loop ends. Null otherwise.
std::unique_ptr<QWidget> ShowSimulatedBenchPanel(const QStringList& options, lab::SimWorld* world,
                                                 lab::MdiMainWindow* owner = nullptr);

}  // namespace vex
