/*
 * Describes the bench shell as data: menus, toolbar, prompts, file filter and about texts,
 * gathered by BenchResources into one lab::ShellResources. The numeric command ids join the parts:
 * 32797, for example, is a menu entry, the toolbar button "P/I" and a prompt. Changing an id
 * therefore means changing it in each table and wherever the command is handled. Icons are not set
 * here; CMainFrame adds them before it passes the result to its base class.
 */
#include "bench/ShellResources.h"

#include "shared/ui/StandardCommands.h"

namespace vex {
namespace {

using lab::MenuItem;
using lab::Separator;

// The menu for when no document is open, so it leaves out closing, saving, printing and everything
// else that needs one.
lab::MenuResource Menu128() {
    return {
        {"&Fichier",
         {{"&Nouveau\tCtrl+N", lab::ID_FILE_NEW},
          {"&Ouvrir...\tCtrl+O", lab::ID_FILE_OPEN},
          Separator(),
          {"C&onfiguration de l'impression...", lab::ID_FILE_PRINT_SETUP},
          Separator(),
          {"Fichier récent", lab::ID_FILE_MRU_FILE1},
          Separator(),
          {"&Quitter", lab::ID_APP_EXIT}}},
        lab::StandardViewMenu(),
        {"&?", {{"&A propos de Vex...", lab::ID_APP_ABOUT}}},
    };
}

// The menu while a document is open. The key named after a tab is part of the caption; the
// accelerators themselves are set separately in BenchResources, so the two have to be kept in
// agreement.
lab::MenuResource Menu129() {
    return {
        {"&Fichier",
         {{"&Nouveau\tCtrl+N", lab::ID_FILE_NEW},
          {"&Ouvrir...\tCtrl+O", lab::ID_FILE_OPEN},
          {"&Fermer", lab::ID_FILE_CLOSE},
          {"&Enregistrer\tCtrl+S", lab::ID_FILE_SAVE},
          {"En&registrer sous...", lab::ID_FILE_SAVE_AS},
          Separator(),
          {"Ecrire [.txt] Excel...", 32793},
          Separator(),
          {"&Imprimer...\tCtrl+P", lab::ID_FILE_PRINT},
          {"Aperçu a&vant impression", lab::ID_FILE_PRINT_PREVIEW},
          {"C&onfiguration de l'impression...", lab::ID_FILE_PRINT_SETUP},
          Separator(),
          {"Fichier récent", lab::ID_FILE_MRU_FILE1},
          Separator(),
          {"&Quitter", lab::ID_APP_EXIT}}},
        lab::StandardViewMenu(),
        {"Fe&nêtre",
         {{"&Cascade", lab::ID_WINDOW_CASCADE}, {"&Mosaïque", lab::ID_WINDOW_TILE_HORZ}}},
        {"&Zoom", {{"Zoom &fenêtre", 32771}, {"Zoom &tout", 32773}}},
        {"&Graphe", {{"&Courbes à visualiser...", 32794}, {"&Editer les acquisitions...", 32799}}},
        {"&Labmaster", {{"&Connexion et test....", 32795}}},
        {"&Carte Eurosmart", {{"Paramètres et test...", 32796}}},
        {"&Acquisition",
         {{"Acq. &P=f(Ilaser) et P=f(Vlaser)...", 32797},
          {"&Acq. P=f(t) et Ilaser=f(t)...", 32798}}},
        {"&Options", {{"&Régressions et DMC...", 32791}}},
        {"&?", {{"&A propos du logiciel...", lab::ID_APP_ABOUT}}},
    };
}

}  // namespace

// Built on the first call and then shared, so the returned reference stays valid until the program
// ends. Its one command, 32775, is the id that CVexView tests for in UpdateCommand and OnCommand.
const lab::MenuResource& ContextMenu130() {
    static const lab::MenuResource menu = {{"_", {{"Initialiser coordonnées", 32775}}}};
    return menu;
}

lab::ShellResources BenchResources(const QString& profilePath) {
    lab::ShellResources r;
    r.appTitle = QString::fromUtf8(kAppTitle);
    r.idleText = QStringLiteral("Vexlab");
    r.noDocumentMenu = Menu128();
    r.documentMenu = Menu129();
    // Entries with id 0 and no text divide the buttons into groups. The commands 32793, 32794 and
    // 32799 have no button and are reached through the menu.
    r.toolbar = {{lab::ID_FILE_NEW, "N"},
                 {lab::ID_FILE_OPEN, "O"},
                 {lab::ID_FILE_SAVE, "S"},
                 {lab::ID_FILE_PRINT_PREVIEW, "Ap"},
                 {lab::ID_FILE_PRINT, "Imp"},
                 {0, nullptr},
                 {32771, "Z"},
                 {32773, "Z*"},
                 {0, nullptr},
                 {32795, "LM"},
                 {32796, "A/N"},
                 {0, nullptr},
                 {32797, "P/I"},
                 {32798, "P/t"},
                 {0, nullptr},
                 {32791, "Rg"},
                 {0, nullptr},
                 {lab::ID_APP_ABOUT, "?"}};
    // Where a prompt has two lines, the first is the full explanation and the second a short name.
    // The entry for 32793 has the explanation alone.
    r.prompts = {
        {32771, "Zoomer une zone du graphe à la souris\nZoom fenêtre"},
        {32773, "Annuler le zoom et tracer tout le graphe\nZoom tout"},
        {32791, "Tracé de régressions linéaires et polynomiales\nRégressions..."},
        {32793, "Ecrire les données dans un fichier texte compatible Microsoft Excel"},
        {32794, "Sélection des courbes à visualiser\nCourbes..."},
        {32795,
         "Sélectionner le port série en connexion avec le labmaster\nConnexion Labmaster..."},
        {32796, "Paramètres et test de l'acquisition A/N Eurosmart\nCarte Eurosmart..."},
        {32797, "Acquisition P=f(Ilaser) et f(Vlaser)\nP=f(Ilaser)..."},
        {32798, "Acquisition P=f(t) et Ilaser=f(t) avec Peltier coupé\nP=f(t)..."},
        {32799, "Edition des valeurs contenues dans le tableau d'acquisition\nEdition acq..."},
    };
    r.accelerators = lab::StandardAccelerators();
    // Descriptions and patterns alternate between bars, and a double bar ends the list.
    r.fileFilter = QStringLiteral("Fichiers (*.ban) | *.ban |Tous les fichiers (*.*) | *.* ||");
    r.defaultSuffix = QStringLiteral("ban");
    // The menus hold a single recent-file entry, ID_FILE_MRU_FILE1, whatever this count is.
    r.recentCount = 4;
    r.profilePath = profilePath;
    r.aboutText = QStringLiteral("Logiciel banc de test laser");
    r.ownerText = QStringLiteral("Vexlab");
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
