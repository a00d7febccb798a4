#include "bench/shell/ShellResources.h"

#include "bench/shell/BenchCommands.h"
#include "shared/ui/shell/LabShellResources.h"
#include "shared/ui/shell/StandardCommands.h"

namespace vex {
namespace {

// The framework's toolbar and status-bar toggles, and the simulated bench's panel.
lab::MenuItem BenchViewMenu() {
    lab::MenuItem menu = lab::StandardViewMenu();
    menu.items.push_back({"Banc &simulé", ID_SIM_PANEL});
    return menu;
}

lab::MenuResource Menu128() {
    return {
        lab::StandardFileMenu(),
        BenchViewMenu(),
        {"&?", {{"&A propos de Vex...", lab::ID_APP_ABOUT}}},
    };
}

lab::MenuResource Menu129() {
    return {
        lab::StandardDocumentFileMenu(
            {{"Ecrire [.txt] Excel...", ID_WRITE_TEXT}, {"Exporter en &SVG...", ID_EXPORT_SVG}}),
        BenchViewMenu(),
        {"&Edition",
         {{"&Annuler", lab::ID_EDIT_UNDO},
          {"&Rétablir", lab::ID_EDIT_REDO},
          lab::Separator(),
          {"Copier le &graphique", ID_COPY_GRAPH}}},
        lab::StandardWindowMenu(),
        {"&Zoom", {{"Zoom &fenêtre", ID_ZOOM_WINDOW}, {"Zoom &tout", ID_ZOOM_ALL}}},
        {"&Graphe",
         {{"&Courbes à visualiser...", ID_CURVES},
          {"&Editer les acquisitions...", ID_EDIT_ACQUISITIONS},
          {"Caractéristiques de la &diode...", ID_DIODE}}},
        {"&Labmaster", {{"&Connexion et test....", ID_LABMASTER}}},
        {"&Carte Eurosmart", {{"Paramètres et test...", ID_EUROSMART}}},
        {"&Acquisition",
         {{"Acq. &P=f(Ilaser) et P=f(Vlaser)...", ID_ACQ_SERIES},
          {"&Acq. P=f(t) et Ilaser=f(t)...", ID_ACQ_TIMED}}},
        {"&Options", {{"&Régressions et DMC...", ID_REGRESSIONS}}},
        {"&?", {{"&A propos du logiciel...", lab::ID_APP_ABOUT}}},
    };
}

}  // namespace

const lab::MenuResource& ContextMenu130() {
    static const lab::MenuResource menu = {{"_",
                                            {{"Initialiser coordonnées", ID_INIT_COORDINATES},
                                             {"Copier le &graphique", ID_COPY_GRAPH}}}};
    return menu;
}

lab::ShellResources BenchResources(const QString& profilePath) {
    lab::ShellResources r = lab::LabShellResources(APP_TITLE, "ban", profilePath);
    r.noDocumentMenu = Menu128();
    r.documentMenu = Menu129();
    r.toolbar.insert(r.toolbar.end(), {{lab::ID_FILE_PRINT, "Imp"},
                                       {0, nullptr},
                                       {ID_ZOOM_WINDOW, "Z"},
                                       {ID_ZOOM_ALL, "Z*"},
                                       {0, nullptr},
                                       {ID_LABMASTER, "LM"},
                                       {ID_EUROSMART, "A/N"},
                                       {0, nullptr},
                                       {ID_ACQ_SERIES, "P/I"},
                                       {ID_ACQ_TIMED, "P/t"},
                                       {0, nullptr},
                                       {ID_REGRESSIONS, "Rg"},
                                       {ID_DIODE, "Ith"},
                                       {0, nullptr},
                                       {lab::ID_APP_ABOUT, "?"}});
    r.prompts = {
        {ID_ZOOM_WINDOW, "Zoomer une zone du graphe à la souris\nZoom fenêtre"},
        {ID_SIM_PANEL, "Afficher le panneau du banc simulé\nBanc simulé"},
        {ID_ZOOM_ALL, "Annuler le zoom et tracer tout le graphe\nZoom tout"},
        {ID_REGRESSIONS, "Tracé de régressions linéaires et polynomiales\nRégressions..."},
        {ID_WRITE_TEXT, "Ecrire les données dans un fichier texte compatible Microsoft Excel"},
        {ID_EXPORT_SVG, "Enregistrer le graphe dans une image vectorielle SVG\nExporter en SVG"},
        {ID_COPY_GRAPH,
         "Copier le graphe dans le presse-papiers (image et valeurs des courbes)\nCopier le "
         "graphique"},
        {ID_CURVES, "Sélection des courbes à visualiser\nCourbes..."},
        {ID_LABMASTER,
         "Sélectionner le port série en connexion avec le labmaster\nConnexion Labmaster..."},
        {ID_EUROSMART, "Paramètres et test de l'acquisition A/N Eurosmart\nCarte Eurosmart..."},
        {ID_ACQ_SERIES, "Acquisition P=f(Ilaser) et f(Vlaser)\nP=f(Ilaser)..."},
        {ID_ACQ_TIMED, "Acquisition P=f(t) et Ilaser=f(t) avec Peltier coupé\nP=f(t)..."},
        {ID_EDIT_ACQUISITIONS,
         "Edition des valeurs contenues dans le tableau d'acquisition\nEdition acq..."},
        {ID_DIODE,
         "Seuil, rendement, résistance série et T0 des séries P=f(Ilaser)\nCaractéristiques..."},
    };
    // The build's version under the program's name, so that a report names it.
    r.aboutText = QStringLiteral("Logiciel banc de test laser\nVersion " LAB_VERSION);
    r.history = {
        QStringLiteral("18/12/26: Nouvelle interface multi-documents, 8 documents au plus"),
        QStringLiteral("18/12/26: Lecture des coordonnées relatives dans la barre d'état"),
        QStringLiteral("18/12/26: Impression et aperçu avant impression du graphe"),
        QStringLiteral("18/12/26: Liste des 4 derniers fichiers ouverts"),
        QStringLiteral("17/12/26: Refus des fichiers .ban tronqués ou incohérents"),
        QStringLiteral("17/12/26: Enregistrement sûr par fichier temporaire"),
    };
    return r;
}

}  // namespace vex
