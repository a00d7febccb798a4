#pragma once

#include <QString>

#include "shared/ui/shell/MdiMainWindow.h"

namespace lab {

// What both programs' main frames share: the frame title appTitle (UTF-8), the laboratory's
// name as idle and owner text, the toolbar's first buttons (the framework's Nouveau, Ouvrir,
// Enregistrer and Aperçu, to which the program adds its own), the framework's and the
// desktop's keys, the documents' file filter and default suffix (as "ban"), and the recent
// files kept in profilePath ("" = the program's profile).
ShellResources LabShellResources(const char* appTitle, const char* suffix,
                                 const QString& profilePath);

// The commands both programs have, each under its own number.
struct GraphCommandIds {
    int zoomWindow;
    int zoomAll;
    int simPanel;
    int regressions;
};

// Adds the status-bar prompts of those commands to r.prompts.
void AddGraphCommandPrompts(ShellResources& r, const GraphCommandIds& ids);

}  // namespace lab
