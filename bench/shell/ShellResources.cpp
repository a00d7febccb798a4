/*
 * Builds the tables from which the shared shell makes the bench program's window. BenchResources
 * starts from the resources common to the lab programs, then adds or replaces the bench's own
 * parts; the context menu is a separate table, fetched through its own function. The command
 * number ties the tables together: the same ID in a menu, a toolbar button and a prompt means one
 * command. Menu and prompt texts are only marked for translation here, whereas the About texts are
 * translated during the call, so the interface language has to be installed before BenchResources
 * runs.
 */
#include "bench/shell/ShellResources.h"

#include <QCoreApplication>

#include "bench/shell/BenchCommands.h"
#include "shared/ui/shell/LabShellResources.h"
#include "shared/ui/shell/StandardCommands.h"

namespace vex {
namespace {

// Becomes noDocumentMenu. Of the bench's own commands it names just the simulated bench panel;
// those that work on a graph are in Menu129.
lab::MenuResource Menu128() {
    return {
        lab::StandardFileMenu(),
        lab::SimulatedBenchViewMenu(ID_SIM_PANEL),
        {QT_TRANSLATE_NOOP("lab::Menu", "&?"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "&A propos de Vex..."), lab::ID_APP_ABOUT}}},
    };
}

// Becomes documentMenu, with the menus in the order written here. The two entries given to
// StandardDocumentFileMenu are the bench's additions to the shared file menu. An ampersand marks
// the keyboard letter and is part of the text that Qt looks up, so moving it leaves the entry
// untranslated until the translation catalogue has the new text.
lab::MenuResource Menu129() {
    return {
        lab::StandardDocumentFileMenu(
            {{QT_TRANSLATE_NOOP("lab::Menu", "Ecrire [.txt] Excel..."), ID_WRITE_TEXT},
             {QT_TRANSLATE_NOOP("lab::Menu", "Exporter en &SVG..."), ID_EXPORT_SVG}}),
        lab::SimulatedBenchViewMenu(ID_SIM_PANEL),
        {QT_TRANSLATE_NOOP("lab::Menu", "&Edition"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "&Annuler"), lab::ID_EDIT_UNDO},
          {QT_TRANSLATE_NOOP("lab::Menu", "&Rétablir"), lab::ID_EDIT_REDO},
          lab::Separator(),
          {QT_TRANSLATE_NOOP("lab::Menu", "Copier le &graphique"), ID_COPY_GRAPH}}},
        lab::StandardWindowMenu(),
        {QT_TRANSLATE_NOOP("lab::Menu", "&Zoom"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "Zoom &fenêtre"), ID_ZOOM_WINDOW},
          {QT_TRANSLATE_NOOP("lab::Menu", "Zoom &tout"), ID_ZOOM_ALL}}},
        {QT_TRANSLATE_NOOP("lab::Menu", "&Graphe"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "&Courbes à visualiser..."), ID_CURVES},
          {QT_TRANSLATE_NOOP("lab::Menu", "&Editer les acquisitions..."), ID_EDIT_ACQUISITIONS},
          {QT_TRANSLATE_NOOP("lab::Menu", "Caractéristiques de la &diode..."), ID_DIODE}}},
        {QT_TRANSLATE_NOOP("lab::Menu", "&Labmaster"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "&Connexion et test...."), ID_LABMASTER}}},
        {QT_TRANSLATE_NOOP("lab::Menu", "&Carte Eurosmart"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "Paramètres et test..."), ID_EUROSMART}}},
        {QT_TRANSLATE_NOOP("lab::Menu", "&Acquisition"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "Acq. &P=f(Ilaser) et P=f(Vlaser)..."), ID_ACQ_SERIES},
          {QT_TRANSLATE_NOOP("lab::Menu", "&Acq. P=f(t) et Ilaser=f(t)..."), ID_ACQ_TIMED}}},
        {QT_TRANSLATE_NOOP("lab::Menu", "&Options"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "&Régressions et DMC..."), ID_REGRESSIONS}}},
        lab::AboutMenu(),
    };
}

}  // namespace

const lab::MenuResource& ContextMenu130() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. As the entries are only marked for translation, the static table does not freeze a
    // language. The outer list holds a single menu, whose title "_" is not marked for translation.
    static const lab::MenuResource menu = {
        {"_",
         {{QT_TRANSLATE_NOOP("lab::Menu", "Initialiser coordonnées"), ID_INIT_COORDINATES},
          {QT_TRANSLATE_NOOP("lab::Menu", "Copier le &graphique"), ID_COPY_GRAPH}}}};
    return menu;
}

lab::ShellResources BenchResources(const QString& profilePath) {
    // Has to come first: the toolbar below is added to the one supplied here, while the two menus,
    // the prompts and the history are assigned whole.
    lab::ShellResources r = lab::LabShellResources(APP_TITLE, "ban", profilePath);
    r.noDocumentMenu = Menu128();
    r.documentMenu = Menu129();
    // These buttons follow the shared ones. An entry with command 0 and no caption separates two
    // groups. The captions are plain strings, not marked for translation.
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
    // A newline in a prompt splits the long description from a short name, in the MFC manner:
    // ID_CURVES has "Sélection des courbes à visualiser" and "Courbes...". ID_WRITE_TEXT has no
    // newline and so no short name. A translation has to keep the newline.
    r.prompts = {
        {ID_WRITE_TEXT,
         QT_TRANSLATE_NOOP("lab::Prompt",
                           "Ecrire les données dans un fichier texte compatible Microsoft Excel")},
        {ID_EXPORT_SVG,
         QT_TRANSLATE_NOOP(
             "lab::Prompt",
             "Enregistrer le graphe dans une image vectorielle SVG\nExporter en SVG")},
        {ID_COPY_GRAPH,
         QT_TRANSLATE_NOOP("lab::Prompt",
                           "Copier le graphe dans le presse-papiers (image et valeurs des "
                           "courbes)\nCopier le graphique")},
        {ID_CURVES,
         QT_TRANSLATE_NOOP("lab::Prompt", "Sélection des courbes à visualiser\nCourbes...")},
        {ID_LABMASTER,
         QT_TRANSLATE_NOOP(
             "lab::Prompt",
             "Sélectionner le port série en connexion avec le labmaster\nConnexion Labmaster...")},
        {ID_EUROSMART,
         QT_TRANSLATE_NOOP(
             "lab::Prompt",
             "Paramètres et test de l'acquisition A/N Eurosmart\nCarte Eurosmart...")},
        {ID_ACQ_SERIES,
         QT_TRANSLATE_NOOP("lab::Prompt", "Acquisition P=f(Ilaser) et f(Vlaser)\nP=f(Ilaser)...")},
        {ID_ACQ_TIMED,
         QT_TRANSLATE_NOOP("lab::Prompt",
                           "Acquisition P=f(t) et Ilaser=f(t) avec Peltier coupé\nP=f(t)...")},
        {ID_EDIT_ACQUISITIONS,
         QT_TRANSLATE_NOOP(
             "lab::Prompt",
             "Edition des valeurs contenues dans le tableau d'acquisition\nEdition acq...")},
        {ID_DIODE, QT_TRANSLATE_NOOP("lab::Prompt",
                                     "Seuil, rendement, résistance série et T0 des séries "
                                     "P=f(Ilaser)\nCaractéristiques...")},
    };
    // Must stay after the assignment to r.prompts, which replaces the whole list and would drop
    // prompts added earlier.
    lab::AddGraphCommandPrompts(r, {ID_ZOOM_WINDOW, ID_ZOOM_ALL, ID_SIM_PANEL, ID_REGRESSIONS});
    // The build's version under the program's name, so that a report names it.
    r.aboutText = QCoreApplication::translate("vex::ShellResources",
                                              "Logiciel banc de test laser\nVersion %1")
                      .arg(QStringLiteral(LAB_VERSION));
    // The newest entries come first. Each line is translated as a whole, date included, so
    // changing any part of it calls for a new catalogue entry.
    r.history = {
        QCoreApplication::translate(
            "vex::ShellResources",
            "18/12/26: Nouvelle interface multi-documents, 8 documents au plus"),
        QCoreApplication::translate(
            "vex::ShellResources",
            "18/12/26: Lecture des coordonnées relatives dans la barre d'état"),
        QCoreApplication::translate("vex::ShellResources",
                                    "18/12/26: Impression et aperçu avant impression du graphe"),
        QCoreApplication::translate("vex::ShellResources",
                                    "18/12/26: Liste des 4 derniers fichiers ouverts"),
        QCoreApplication::translate("vex::ShellResources",
                                    "17/12/26: Refus des fichiers .ban tronqués ou incohérents"),
        QCoreApplication::translate("vex::ShellResources",
                                    "17/12/26: Enregistrement sûr par fichier temporaire"),
    };
    return r;
}

}  // namespace vex
