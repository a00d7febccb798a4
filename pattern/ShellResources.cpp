/*
 * Holds the fixed texts and tables of the window shell: menus, toolbar, prompts, file filter and
 * history. PatternResources() gathers them into one object for the shell, while ContextMenu130()
 * is fetched by the view at each right click. Command ids are what link these tables to the code
 * that acts on them, so an id changed here must also change in its handler and in the other tables
 * that use it.
 */
#include "pattern/ShellResources.h"

#include "shared/ui/StandardCommands.h"

namespace goniax {
namespace {

using lab::Separator;

// Builds a menu holding a single entry, the shape shared by the three instrument menus.
lab::MenuItem Instruments(const char* title, const char* entry, int id) {
    return {title, {{entry, id}}};
}

// The menu bar used while no document is open. It leaves out saving, printing, zoom, scan and
// graph commands, which need a document, but keeps the instrument menus.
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
        Instruments("&Platine de rotation", "&Déplacement manuel...", 32798),
        Instruments("&Labmaster", "&Connexion et test....", 32799),
        Instruments("&Carte A/N", "&Paramètres et test...", 32800),
        {"&?", {{"&A propos du logiciel...", lab::ID_APP_ABOUT}}},
    };
}

// The menu bar used with a document open. In the labels, "&" marks the access key and the text
// after the tab shows the shortcut; the key bindings themselves are set separately, in
// PatternResources(), so both must be kept in step.
lab::MenuResource Menu129() {
    return {
        {"&Fichier",
         {{"&Nouveau\tCtrl+N", lab::ID_FILE_NEW},
          {"&Ouvrir...\tCtrl+O", lab::ID_FILE_OPEN},
          {"&Fermer", lab::ID_FILE_CLOSE},
          {"&Enregistrer\tCtrl+S", lab::ID_FILE_SAVE},
          {"En&registrer sous...", lab::ID_FILE_SAVE_AS},
          Separator(),
          {"Ecrire fichier [.txt]...", 32804},
          {"&Ecrire fichier Excel  [.xls]", 32796},
          Separator(),
          {"&Imprimer...\tCtrl+P", lab::ID_FILE_PRINT},
          {"Aperçu a&vant impression", lab::ID_FILE_PRINT_PREVIEW},
          {"C&onfiguration de l'impression...", lab::ID_FILE_PRINT_SETUP},
          Separator(),
          {"Fichier récent", lab::ID_FILE_MRU_FILE1},
          Separator(),
          {"&Quitter", lab::ID_APP_EXIT}}},
        lab::StandardViewMenu(),
        {"&Edition", {{"&Copier/Coller...", 32805}}},
        {"Fe&nêtre",
         {{"&Cascade", lab::ID_WINDOW_CASCADE}, {"&Mosaïque", lab::ID_WINDOW_TILE_HORZ}}},
        {"&Zoom", {{"Zoom &fenêtre", 32771}, {"Zoom &tout", 32773}}},
        Instruments("&Platine de rotation", "&Déplacement manuel...", 32798),
        Instruments("&Labmaster", "&Connexion et test....", 32799),
        Instruments("&Carte A/N", "&Paramètres et test...", 32800),
        {"&Acquisition", {{"&Diagramme de rayonnement...", 32802}}},
        {"&Graphes", {{"&Graphes à tracer...", 32803}}},
        {"&Options",
         {{"&Tracé de régression(s)...", 32797}, {"&Opérations sur les graphes...", 32801}}},
        {"&?", {{"&A propos du logiciel...", lab::ID_APP_ABOUT}}},
    };
}

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// A menu resource is a list of titled menus, hence the dummy title "_" around the single popup.
// Entry 131 is carried out by CVexView::OnCommand(). The zoom entries have their own ids, 32794
// and 32795, distinct from 32771 and 32773 in the menu bar.
const lab::MenuResource& ContextMenu130() {
    static const lab::MenuResource menu = {
        {"_",
         {{"Initialiser curseur souris", 131}, {"Zoom fenêtre", 32794}, {"Zoom tout", 32795}}}};
    return menu;
}

lab::ShellResources PatternResources(const QString& profilePath) {
    lab::ShellResources r;
    r.appTitle = QString::fromUtf8(kAppTitle);
    r.idleText = QStringLiteral("Vexlab");
    r.noDocumentMenu = Menu128();
    r.documentMenu = Menu129();
    // Entries with id 0 and no label divide the buttons into groups.
    r.toolbar = {{lab::ID_FILE_NEW, "N"},
                 {lab::ID_FILE_OPEN, "O"},
                 {lab::ID_FILE_SAVE, "S"},
                 {lab::ID_FILE_PRINT_PREVIEW, "Ap"},
                 {32805, "C/C"},
                 {lab::ID_FILE_PRINT, "Imp"},
                 {0, nullptr},
                 {32771, "Z"},
                 {32773, "Z*"},
                 {0, nullptr},
                 {lab::ID_APP_ABOUT, "?"}};
    // Keyed by command id. Some texts carry a second, shorter one after the line break, such as
    // "Zoom tout" for 32773; the others have the long text only.
    r.prompts = {
        {32771, "Zoomer une zone du graphe à la souris\nZoom fenêtre"},
        {32773, "Annuler le zoom et tracer tout le graphe\nZoom tout"},
        {32796, "Ecrire un fichier compatible Microsoft Excel"},
        {32797, "Tracé de régressions linéaires et polynomiales\nRégressions..."},
        {32798, "Déplacement manuel de la platine de rotation"},
        {32799, "Port série et test de la communication"},
        {32800, "Paramètres et test de la carte Eurosmart"},
        {32801, "Normalisation, suppression d'offset, décalage..."},
        {32802, "Acquisition du diagramme d'émission"},
        {32803, "Sélection et type des graphes à visualiser"},
        {32804, "Ecrire les mesures dans un fichier texte"},
        {32805, "Copier de mesures dans une autre fenêtre\nCopier/Coller..."},
    };
    r.accelerators = lab::StandardAccelerators();
    // Each label is followed by its pattern, with bars between them and a double bar at the end.
    // The first pattern must agree with the default suffix below.
    r.fileFilter = QStringLiteral("Fichiers (*.dia) | *.dia |Tous les fichiers (*.*) | *.* ||");
    r.defaultSuffix = QStringLiteral("dia");
    // Both menu bars hold just one recent-file entry, ID_FILE_MRU_FILE1; the length of the list is
    // set here.
    r.recentCount = 4;
    r.profilePath = profilePath;
    r.aboutText = QString::fromUtf8(kMessageTitle);
    r.ownerText = QStringLiteral("Vexlab");
    // The newest entries come first.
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
