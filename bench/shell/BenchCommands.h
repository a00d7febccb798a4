#pragma once

// The bench program's commands: their numbers, named once, and the table that routes them.
// Every one belongs to the view (CVexView::UpdateCommand and OnCommand read the table); the
// main frame carries out the framework's own.

#include "shared/ui/framework/CommandTable.h"

namespace vex {

class CVexView;

enum Command : int {
    ID_ZOOM_WINDOW = 32771,        // "Zoom &fenêtre"
    ID_ZOOM_ALL = 32773,           // "Zoom &tout"
    ID_INIT_COORDINATES = 32775,   // "Initialiser coordonnées" (context menu)
    ID_REGRESSIONS = 32791,        // "&Régressions et DMC..."
    ID_WRITE_TEXT = 32793,         // "Ecrire [.txt] Excel..."
    ID_CURVES = 32794,             // "&Courbes à visualiser..."
    ID_LABMASTER = 32795,          // "&Connexion et test...."
    ID_EUROSMART = 32796,          // "Paramètres et test..."
    ID_ACQ_SERIES = 32797,         // "Acq. &P=f(Ilaser) et P=f(Vlaser)..."
    ID_ACQ_TIMED = 32798,          // "&Acq. P=f(t) et Ilaser=f(t)..."
    ID_EDIT_ACQUISITIONS = 32799,  // "&Editer les acquisitions..."
    ID_SIM_PANEL = 32800,          // "Banc &simulé" (main frame, with --simulate)
    ID_DIODE = 32830,              // "Caractéristiques de la &diode..."
    ID_EXPORT_SVG = 32840,         // "Exporter en &SVG..."
    ID_COPY_GRAPH = 32841,         // "Copier le &graphique" (also in the context menu)
};

// {id, handler, enabling rule, check mark} of every bench command.
const lab::CommandTable<CVexView>& BenchCommands();

}  // namespace vex
