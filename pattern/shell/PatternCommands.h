#pragma once

// The pattern program's commands: their numbers, named once, and the one table that routes
// them, in two parts by owner. The view's rows (131, 32771 .. 32795, 32804 and the New/Open
// rule) are read by CVexView, also for its context menu; the main frame's rows (32796 ..
// 32805) by CMainFrame, with or without a document window.

#include "shared/ui/framework/CommandTable.h"

namespace goniax {

class CMainFrame;
class CVexView;

enum Command : int {
    ID_INIT_CURSOR = 131,            // "Initialiser curseur souris" (context menu)
    ID_ZOOM_WINDOW = 32771,          // "Zoom &fenêtre"
    ID_ZOOM_ALL = 32773,             // "Zoom &tout"
    ID_CONTEXT_ZOOM_WINDOW = 32794,  // "Zoom fenêtre" (context menu)
    ID_CONTEXT_ZOOM_ALL = 32795,     // "Zoom tout" (context menu)
    ID_WRITE_XLSX = 32796,           // "&Ecrire fichier Excel  [.xls]"
    ID_REGRESSIONS = 32797,          // "&Tracé de régression(s)..."
    ID_STAGE = 32798,                // "&Déplacement manuel..."
    ID_LABMASTER = 32799,            // "&Connexion et test...."
    ID_AD_CARD = 32800,              // "&Paramètres et test..."
    ID_CURVE_OPERATIONS = 32801,     // "&Opérations sur les graphes..."
    ID_SCAN = 32802,                 // "&Diagramme de rayonnement..."
    ID_GRAPHS = 32803,               // "&Graphes à tracer..."
    ID_WRITE_TEXT = 32804,           // "Ecrire fichier [.txt]..."
    ID_COPY_PASTE = 32805,           // "&Copier/Coller..."
    ID_EMISSION = 32831,             // "&Caractéristiques du diagramme..." (main frame)
    ID_EXPORT_SVG = 32840,           // "Exporter en &SVG..."
    ID_COPY_GRAPH = 32841,           // "Copier le &graphique" (also in the context menu)
    ID_SIM_PANEL = 32860,            // "Banc &simulé" (main frame, with --simulate)
};

struct PatternCommandTable {
    lab::CommandTable<CVexView> view;
    lab::CommandTable<CMainFrame> frame;
};

// {id, handler, enabling rule, check mark} of every pattern command.
const PatternCommandTable& PatternCommands();

}  // namespace goniax
