#include "pattern/shell/ShellResources.h"

#include "pattern/batch/BatchVerbTable.h"
#include "pattern/shell/PatternCommands.h"
#include "shared/ui/shell/LabShellResources.h"
#include "shared/ui/shell/StandardCommands.h"

namespace goniax {
namespace {

lab::MenuItem Instruments(const char* title, const char* entry, int id) {
    return {title, {{entry, id}}};
}

// The framework's toolbar and status-bar toggles, and the simulated bench's panel (shown only
// with --simulate, see ShowSimulatedBenchPanel).
lab::MenuItem PatternViewMenu() {
    lab::MenuItem menu = lab::StandardViewMenu();
    menu.items.push_back({"Banc &simulé", ID_SIM_PANEL});
    return menu;
}

lab::MenuResource Menu128() {
    return {
        lab::StandardFileMenu(),
        PatternViewMenu(),
        Instruments("&Platine de rotation", "&Déplacement manuel...", ID_STAGE),
        Instruments("&Labmaster", "&Connexion et test....", ID_LABMASTER),
        Instruments("&Carte A/N", "&Paramètres et test...", ID_AD_CARD),
        {"&?", {{"&A propos du logiciel...", lab::ID_APP_ABOUT}}},
    };
}

lab::MenuResource Menu129() {
    return {
        lab::StandardDocumentFileMenu({{"Ecrire fichier [.txt]...", ID_WRITE_TEXT},
                                       {"&Ecrire fichier Excel  [.xls]", ID_WRITE_XLSX},
                                       {"Exporter en &SVG...", ID_EXPORT_SVG}}),
        PatternViewMenu(),
        {"&Edition",
         {{"&Annuler", lab::ID_EDIT_UNDO},
          {"&Rétablir", lab::ID_EDIT_REDO},
          lab::Separator(),
          {"&Copier/Coller...", ID_COPY_PASTE},
          {"Copier le &graphique", ID_COPY_GRAPH}}},
        lab::StandardWindowMenu(),
        {"&Zoom", {{"Zoom &fenêtre", ID_ZOOM_WINDOW}, {"Zoom &tout", ID_ZOOM_ALL}}},
        Instruments("&Platine de rotation", "&Déplacement manuel...", ID_STAGE),
        Instruments("&Labmaster", "&Connexion et test....", ID_LABMASTER),
        Instruments("&Carte A/N", "&Paramètres et test...", ID_AD_CARD),
        {"&Acquisition", {{"&Diagramme de rayonnement...", ID_SCAN}}},
        {"&Graphes",
         {{"&Graphes à tracer...", ID_GRAPHS}, {"&Caractéristiques du diagramme...", ID_EMISSION}}},
        {"&Options",
         {{"&Tracé de régression(s)...", ID_REGRESSIONS},
          {"&Opérations sur les graphes...", ID_CURVE_OPERATIONS}}},
        {"&?", {{"&A propos du logiciel...", lab::ID_APP_ABOUT}}},
    };
}

}  // namespace

const lab::MenuResource& ContextMenu130() {
    static const lab::MenuResource menu = {{"_",
                                            {{"Initialiser curseur souris", ID_INIT_CURSOR},
                                             {"Zoom fenêtre", ID_CONTEXT_ZOOM_WINDOW},
                                             {"Zoom tout", ID_CONTEXT_ZOOM_ALL},
                                             {"Copier le &graphique", ID_COPY_GRAPH}}}};
    return menu;
}

lab::ShellResources PatternResources(const QString& profilePath) {
    lab::ShellResources r = lab::LabShellResources(APP_TITLE, "dia", profilePath);
    r.noDocumentMenu = Menu128();
    r.documentMenu = Menu129();
    r.toolbar.insert(r.toolbar.end(), {{ID_COPY_PASTE, "C/C"},
                                       {lab::ID_FILE_PRINT, "Imp"},
                                       {0, nullptr},
                                       {ID_ZOOM_WINDOW, "Z"},
                                       {ID_ZOOM_ALL, "Z*"},
                                       {0, nullptr},
                                       {lab::ID_APP_ABOUT, "?"}});
    r.prompts = {
        {ID_ZOOM_WINDOW, "Zoomer une zone du graphe à la souris\nZoom fenêtre"},
        {ID_ZOOM_ALL, "Annuler le zoom et tracer tout le graphe\nZoom tout"},
        {ID_SIM_PANEL, "Afficher le panneau du banc simulé\nBanc simulé"},
        {ID_WRITE_XLSX, "Ecrire un fichier compatible Microsoft Excel"},
        {ID_REGRESSIONS, "Tracé de régressions linéaires et polynomiales\nRégressions..."},
        {ID_STAGE, "Déplacement manuel de la platine de rotation"},
        {ID_LABMASTER, "Port série et test de la communication"},
        {ID_AD_CARD, "Paramètres et test de la carte Eurosmart"},
        {ID_CURVE_OPERATIONS, "Normalisation, suppression d'offset, décalage..."},
        {ID_SCAN, "Acquisition du diagramme d'émission"},
        {ID_GRAPHS, "Sélection et type des graphes à visualiser"},
        {ID_EMISSION, "Pic, largeurs à mi-hauteur et à 1/e², centre et exposant m des courbes"},
        {ID_WRITE_TEXT, "Ecrire les mesures dans un fichier texte"},
        {ID_EXPORT_SVG, "Enregistrer le diagramme dans une image vectorielle SVG\nExporter en SVG"},
        {ID_COPY_GRAPH,
         "Copier le diagramme dans le presse-papiers (image et valeurs des courbes)\nCopier le "
         "graphique"},
        {ID_COPY_PASTE, "Copier de mesures dans une autre fenêtre\nCopier/Coller..."},
    };
    // The build's version under the program's name, so that a report names both.
    r.aboutText =
        QString::fromUtf8(MESSAGE_TITLE) +
        QStringLiteral("\nVersion " LAB_VERSION ", %1").arg(QString::fromUtf8(VERSION_NOTE));
    r.history = {
        QStringLiteral("18/12/26: Lecture polaire et relative dans la barre d'état"),
        QStringLiteral("18/12/26: Interface multi-documents, 4 diagrammes au plus"),
        QStringLiteral("18/12/26: Impression et aperçu avant impression du diagramme"),
        QStringLiteral("18/12/26: Liste des 4 derniers fichiers ouverts"),
        QStringLiteral("17/12/26: Enregistrement sûr des fichiers .dia par fichier temporaire"),
    };
    return r;
}

}  // namespace goniax
