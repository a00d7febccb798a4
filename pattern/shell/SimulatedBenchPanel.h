#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

namespace lab {
class SimWorld;
}

namespace goniax {

// With --simulate and a simulated world, shows the "Banc simulé" panel of the pattern bench: the
// switches of the faults its stage, A/D card and meter can be put into. A tool window of owner
// when given, beside the screen's right edge; the caller keeps it until the event loop ends.
// Null otherwise. An owner that is the main window shows its "Affichage > Banc simulé" entry
// only then, and the entry brings the panel back once it was closed.
std::unique_ptr<QWidget> ShowSimulatedBenchPanel(const QStringList& options, lab::SimWorld* world,
                                                 QWidget* owner = nullptr);

}  // namespace goniax
