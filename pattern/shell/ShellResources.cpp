/*
 * Assembles the menus, toolbar, prompts and About texts that the shell shows for the pattern
 * program. The shared laboratory resources form the base, and this program's parts are then
 * assigned or appended to them. Menu entries carry only a command number, which must have a
 * handler elsewhere, in the command table or the shared shell. Menu and prompt texts are merely
 * marked for translation here, while the About texts are translated as soon as they are built.
 */
#include "pattern/shell/ShellResources.h"

#include <QCoreApplication>

#include "pattern/batch/BatchVerbTable.h"
#include "pattern/shell/PatternCommands.h"
#include "shared/ui/shell/LabShellResources.h"
#include "shared/ui/shell/StandardCommands.h"

namespace goniax {
namespace {

// The instruments' menus, the same with or without a document.
lab::MenuItem StageMenu() {
    // QT_TRANSLATE_NOOP leaves the literal unchanged and only registers it under the given
    // context, so the lookup must later use the same "lab::Menu" context and the exact source
    // text, ampersand included. Changing a label here therefore also detaches it from its existing
    // translation.
    return {QT_TRANSLATE_NOOP("lab::Menu", "&Platine de rotation"),
            {{QT_TRANSLATE_NOOP("lab::Menu", "&Déplacement manuel..."), ID_STAGE}}};
}

lab::MenuItem LabmasterMenu() {
    return {QT_TRANSLATE_NOOP("lab::Menu", "&Labmaster"),
            {{QT_TRANSLATE_NOOP("lab::Menu", "&Connexion et test...."), ID_LABMASTER}}};
}

lab::MenuItem AdCardMenu() {
    return {QT_TRANSLATE_NOOP("lab::Menu", "&Carte A/N"),
            {{QT_TRANSLATE_NOOP("lab::Menu", "&Paramètres et test..."), ID_AD_CARD}}};
}

// Menu bar for when no document is open. Of this program's own commands it offers the three
// instrument dialogs, whose table rows have no enabling rule, and the simulated bench entry, which
// ShowSimulatedBenchPanel shows or hides at run time.
lab::MenuResource Menu128() {
    return {
        lab::StandardFileMenu(),
        lab::SimulatedBenchViewMenu(ID_SIM_PANEL),
        StageMenu(),
        LabmasterMenu(),
        AdCardMenu(),
        lab::AboutMenu(),
    };
}

// Menu bar for when a document is open. It repeats the instrument menus and adds the commands that
// work on a document. The entries belong to different owners: text, SVG, graph copy and zoom are
// routed by the view, while the workbook export, scan, graphs, emission, regressions, curve
// operations and copy/paste go through the main frame.
lab::MenuResource Menu129() {
    return {
        lab::StandardDocumentFileMenu(
            {{QT_TRANSLATE_NOOP("lab::Menu", "Ecrire fichier [.txt]..."), ID_WRITE_TEXT},
             {QT_TRANSLATE_NOOP("lab::Menu", "&Ecrire fichier Excel  [.xls]"), ID_WRITE_XLSX},
             {QT_TRANSLATE_NOOP("lab::Menu", "Exporter en &SVG..."), ID_EXPORT_SVG}}),
        lab::SimulatedBenchViewMenu(ID_SIM_PANEL),
        {QT_TRANSLATE_NOOP("lab::Menu", "&Edition"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "&Annuler"), lab::ID_EDIT_UNDO},
          {QT_TRANSLATE_NOOP("lab::Menu", "&Rétablir"), lab::ID_EDIT_REDO},
          lab::Separator(),
          {QT_TRANSLATE_NOOP("lab::Menu", "&Copier/Coller..."), ID_COPY_PASTE},
          {QT_TRANSLATE_NOOP("lab::Menu", "Copier le &graphique"), ID_COPY_GRAPH}}},
        lab::StandardWindowMenu(),
        {QT_TRANSLATE_NOOP("lab::Menu", "&Zoom"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "Zoom &fenêtre"), ID_ZOOM_WINDOW},
          {QT_TRANSLATE_NOOP("lab::Menu", "Zoom &tout"), ID_ZOOM_ALL}}},
        StageMenu(),
        LabmasterMenu(),
        AdCardMenu(),
        {QT_TRANSLATE_NOOP("lab::Menu", "&Acquisition"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "&Diagramme de rayonnement..."), ID_SCAN}}},
        {QT_TRANSLATE_NOOP("lab::Menu", "&Graphes"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "&Graphes à tracer..."), ID_GRAPHS},
          {QT_TRANSLATE_NOOP("lab::Menu", "&Caractéristiques du diagramme..."), ID_EMISSION}}},
        {QT_TRANSLATE_NOOP("lab::Menu", "&Options"),
         {{QT_TRANSLATE_NOOP("lab::Menu", "&Tracé de régression(s)..."), ID_REGRESSIONS},
          {QT_TRANSLATE_NOOP("lab::Menu", "&Opérations sur les graphes..."), ID_CURVE_OPERATIONS}}},
        lab::AboutMenu(),
    };
}

}  // namespace

// The popup's entries are the children of one placeholder menu titled "_". Its two zoom entries
// have numbers of their own: the command table gives them the same handlers as the menu bar's
// entries, but no check mark rule, so the tick of the window zoom belongs to the menu bar's
// command alone. The graph copy uses the same number in both places.
const lab::MenuResource& ContextMenu130() {
    static const lab::MenuResource menu = {
        {"_",
         {{QT_TRANSLATE_NOOP("lab::Menu", "Initialiser curseur souris"), ID_INIT_CURSOR},
          {QT_TRANSLATE_NOOP("lab::Menu", "Zoom fenêtre"), ID_CONTEXT_ZOOM_WINDOW},
          {QT_TRANSLATE_NOOP("lab::Menu", "Zoom tout"), ID_CONTEXT_ZOOM_ALL},
          {QT_TRANSLATE_NOOP("lab::Menu", "Copier le &graphique"), ID_COPY_GRAPH}}}};
    return menu;
}

lab::ShellResources PatternResources(const QString& profilePath) {
    lab::ShellResources r = lab::LabShellResources(APP_TITLE, "dia", profilePath);
    // Both menu bars are handed over together, so the shell can switch between them as documents
    // open and close.
    r.noDocumentMenu = Menu128();
    r.documentMenu = Menu129();
    // Inserted at the end, so buttons already supplied by the shared resources keep their place in
    // front. The entries with number 0 and no text stand for no command; they separate copy and
    // print, zoom, and About.
    r.toolbar.insert(r.toolbar.end(), {{ID_COPY_PASTE, "C/C"},
                                       {lab::ID_FILE_PRINT, "Imp"},
                                       {0, nullptr},
                                       {ID_ZOOM_WINDOW, "Z"},
                                       {ID_ZOOM_ALL, "Z*"},
                                       {0, nullptr},
                                       {lab::ID_APP_ABOUT, "?"}});
    // This assignment replaces the whole prompt list, so anything that adds prompts has to come
    // after it. Some texts hold two parts split by a newline, a full sentence and then a short
    // name; keep both parts, and their order, when editing one.
    r.prompts = {
        {ID_WRITE_XLSX,
         QT_TRANSLATE_NOOP("lab::Prompt", "Ecrire un fichier compatible Microsoft Excel")},
        {ID_STAGE,
         QT_TRANSLATE_NOOP("lab::Prompt", "Déplacement manuel de la platine de rotation")},
        {ID_LABMASTER, QT_TRANSLATE_NOOP("lab::Prompt", "Port série et test de la communication")},
        {ID_AD_CARD, QT_TRANSLATE_NOOP("lab::Prompt", "Paramètres et test de la carte Eurosmart")},
        {ID_CURVE_OPERATIONS,
         QT_TRANSLATE_NOOP("lab::Prompt", "Normalisation, suppression d'offset, décalage...")},
        {ID_SCAN, QT_TRANSLATE_NOOP("lab::Prompt", "Acquisition du diagramme d'émission")},
        {ID_GRAPHS, QT_TRANSLATE_NOOP("lab::Prompt", "Sélection et type des graphes à visualiser")},
        {ID_EMISSION,
         QT_TRANSLATE_NOOP(
             "lab::Prompt",
             "Pic, largeurs à mi-hauteur et à 1/e², centre et exposant m des courbes")},
        {ID_WRITE_TEXT,
         QT_TRANSLATE_NOOP("lab::Prompt", "Ecrire les mesures dans un fichier texte")},
        {ID_EXPORT_SVG,
         QT_TRANSLATE_NOOP(
             "lab::Prompt",
             "Enregistrer le diagramme dans une image vectorielle SVG\nExporter en SVG")},
        {ID_COPY_GRAPH,
         QT_TRANSLATE_NOOP("lab::Prompt",
                           "Copier le diagramme dans le presse-papiers (image et valeurs des "
                           "courbes)\nCopier le graphique")},
        {ID_COPY_PASTE,
         QT_TRANSLATE_NOOP("lab::Prompt",
                           "Copier de mesures dans une autre fenêtre\nCopier/Coller...")},
    };
    // Must follow the assignment above, which would otherwise discard what is added here. The
    // commands listed are those of this program that have no prompt of their own in that list.
    lab::AddGraphCommandPrompts(r, {ID_ZOOM_WINDOW, ID_ZOOM_ALL, ID_SIM_PANEL, ID_REGRESSIONS});
    // The build's version under the program's name, so that a report names both.
    r.aboutText =
        QCoreApplication::translate("lab::Title", MESSAGE_TITLE) +
        QStringLiteral("\nVersion " LAB_VERSION ", %1").arg(QString::fromUtf8(VERSION_NOTE));
    // Newest entry first. These texts are translated during this call, so the translator has to be
    // installed before PatternResources runs; a language loaded later does not change them.
    r.history = {
        QCoreApplication::translate("goniax::ShellResources",
                                    "18/12/26: Lecture polaire et relative dans la barre d'état"),
        QCoreApplication::translate("goniax::ShellResources",
                                    "18/12/26: Interface multi-documents, 4 diagrammes au plus"),
        QCoreApplication::translate("goniax::ShellResources",
                                    "18/12/26: Impression et aperçu avant impression du diagramme"),
        QCoreApplication::translate("goniax::ShellResources",
                                    "18/12/26: Liste des 4 derniers fichiers ouverts"),
        QCoreApplication::translate(
            "goniax::ShellResources",
            "17/12/26: Enregistrement sûr des fichiers .dia par fichier temporaire"),
    };
    return r;
}

}  // namespace goniax
