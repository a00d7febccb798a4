/*
 * Builds the shell's settings from a title, a file suffix and a profile path, then lets a program
 * add prompts for its graph commands under its own ids. AddGraphCommandPrompts() works on
 * resources already built and assigns by id, so it replaces a prompt held under the same one.
 */
#include "shared/ui/shell/LabShellResources.h"

#include <QCoreApplication>

#include "shared/ui/shell/DesktopKeys.h"
#include "shared/ui/shell/StandardCommands.h"

namespace lab {

ShellResources LabShellResources(const char* appTitle, const char* suffix,
                                 const QString& profilePath) {
    ShellResources r;
    // The title names the program in the interface's language (a text with no entry in the
    // catalogue stays as it is).
    r.appTitle = QCoreApplication::translate("lab::Title", appTitle);
    r.idleText = QStringLiteral("Vexlab");
    r.toolbar = {{ID_FILE_NEW, "N"},
                 {ID_FILE_OPEN, "O"},
                 {ID_FILE_SAVE, "S"},
                 {ID_FILE_PRINT_PREVIEW, "Ap"}};
    r.accelerators = StandardAccelerators();
    r.accelerators.insert(r.accelerators.end(), DesktopAccelerators().begin(),
                          DesktopAccelerators().end());
    const QString extension = QString::fromUtf8(suffix);
    // arg() fills both places of %1: with "vex" the first part reads "Fichiers (*.vex) | *.vex |".
    r.fileFilter =
        QCoreApplication::translate("lab::ShellResources",
                                    "Fichiers (*.%1) | *.%1 |Tous les fichiers (*.*) | *.* ||")
            .arg(extension);
    r.defaultSuffix = extension;
    r.recentCount = 4;
    r.profilePath = profilePath;
    r.ownerText = QStringLiteral("Vexlab");
    return r;
}

void AddGraphCommandPrompts(ShellResources& r, const GraphCommandIds& ids) {
    // QT_TRANSLATE_NOOP only marks the text for the catalogue, so the French source is what is
    // stored and translation is left to whoever shows it. The newline separates the long
    // description from the short name, and translations must keep it.
    r.prompts[ids.zoomWindow] =
        QT_TRANSLATE_NOOP("lab::Prompt", "Zoomer une zone du graphe à la souris\nZoom fenêtre");
    r.prompts[ids.zoomAll] =
        QT_TRANSLATE_NOOP("lab::Prompt", "Annuler le zoom et tracer tout le graphe\nZoom tout");
    r.prompts[ids.simPanel] =
        QT_TRANSLATE_NOOP("lab::Prompt", "Afficher le panneau du banc simulé\nBanc simulé");
    r.prompts[ids.regressions] = QT_TRANSLATE_NOOP(
        "lab::Prompt", "Tracé de régressions linéaires et polynomiales\nRégressions...");
}

}  // namespace lab
