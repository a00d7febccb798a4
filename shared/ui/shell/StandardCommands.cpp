/*
 * Looks up the French prompt of a command number and puts a prompt on a QAction. StandardPrompt
 * hands back the untranslated literal, status-bar text and tooltip joined by '\n', and ApplyPrompt
 * splits such a text. Neither function translates, so the lookup in the "lab::Prompt" context
 * belongs between the two calls, and a translation has to keep the '\n'. The literals live as long
 * as the program, so the caller never frees the pointer.
 */
#include "shared/ui/shell/StandardCommands.h"

#include <QAction>
#include <QString>

namespace lab {

// QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged. The French text
// is therefore also the lookup key: after an edit here, its existing translations no longer match.
const char* StandardPrompt(int id) {
    switch (id) {
        case ID_FILE_NEW:
            return QT_TRANSLATE_NOOP("lab::Prompt", "Crée un nouveau document\nNouveau");
        case ID_FILE_OPEN:
            return QT_TRANSLATE_NOOP("lab::Prompt", "Ouvre un document existant\nOuvrir...");
        case ID_FILE_CLOSE:
            return QT_TRANSLATE_NOOP("lab::Prompt", "Ferme le document actif\nFermer");
        case ID_FILE_SAVE:
            return QT_TRANSLATE_NOOP("lab::Prompt", "Enregistre le document actif\nEnregistrer");
        case ID_FILE_SAVE_AS:
            return QT_TRANSLATE_NOOP(
                "lab::Prompt",
                "Enregistre le document actif sous un nouveau nom\nEnregistrer sous");
        case ID_FILE_PRINT_SETUP:
            return QT_TRANSLATE_NOOP(
                "lab::Prompt", "Modifie les options d'impression\nConfiguration de l'impression");
        case ID_FILE_PRINT:
            return QT_TRANSLATE_NOOP("lab::Prompt", "Imprime le document actif\nImprimer");
        case ID_FILE_PRINT_DIRECT:
            return QT_TRANSLATE_NOOP(
                "lab::Prompt",
                "Imprime le document actif avec les options actuelles\nImpression rapide");
        case ID_FILE_PRINT_PREVIEW:
            return QT_TRANSLATE_NOOP("lab::Prompt",
                                     "Affiche des pages entières\nAperçu avant impression");
        case ID_EDIT_COPY:
            return QT_TRANSLATE_NOOP(
                "lab::Prompt", "Copie la sélection et la place dans le Presse-papiers\nCopier");
        case ID_EDIT_CUT:
            return QT_TRANSLATE_NOOP(
                "lab::Prompt", "Coupe la sélection et la place dans le Presse-papiers\nCouper");
        case ID_EDIT_PASTE:
            return QT_TRANSLATE_NOOP("lab::Prompt", "Insère le contenu du Presse-papiers\nColler");
        case ID_EDIT_UNDO:
            return QT_TRANSLATE_NOOP("lab::Prompt", "Annule la dernière action\nAnnuler");
        case ID_EDIT_REDO:
            return QT_TRANSLATE_NOOP("lab::Prompt", "Rétablit l'action annulée\nRétablir");
        case ID_WINDOW_CASCADE:
            return QT_TRANSLATE_NOOP("lab::Prompt", "Réorganise les fenêtres en cascade\nCascade");
        case ID_WINDOW_TILE_HORZ:
            return QT_TRANSLATE_NOOP("lab::Prompt",
                                     "Réorganise les fenêtres en mosaïque\nMosaïque");
        case ID_APP_ABOUT:
            return QT_TRANSLATE_NOOP(
                "lab::Prompt",
                "Affiche des informations sur le programme, le numéro de version et le "
                "copyright\nA propos de");
        case ID_APP_EXIT:
            return QT_TRANSLATE_NOOP(
                "lab::Prompt",
                "Quitte l'application ; propose d'enregistrer les documents\nQuitter");
        case ID_NEXT_PANE:
            return QT_TRANSLATE_NOOP("lab::Prompt",
                                     "Passe au volet de fenêtre suivant\nVolet suivant");
        case ID_PREV_PANE:
            return QT_TRANSLATE_NOOP("lab::Prompt",
                                     "Revient au volet de fenêtre précédent\nVolet précédent");
        case ID_VIEW_TOOLBAR:
            return QT_TRANSLATE_NOOP("lab::Prompt",
                                     "Affiche ou masque la barre d'outils\nBarre d'outils");
        case ID_VIEW_STATUS_BAR:
            return QT_TRANSLATE_NOOP("lab::Prompt",
                                     "Affiche ou masque la barre d'état\nBarre d'état");
        // Leaves the switch instead of returning, so that the recent-file range below is still
        // tested.
        default:
            break;
    }
    // Sixteen numbers, 57616 to 57631, share one prompt; the range ends before ID_EDIT_COPY
    // (57634). This text has no '\n', so ApplyPrompt sets the status tip alone.
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + 16)
        return QT_TRANSLATE_NOOP("lab::Prompt", "Ouvre ce document");
    return nullptr;
}

// Splits at the first '\n': "Ferme le document actif\nFermer" gives cut = 23, the 23 characters
// before it as status tip and "Fermer" as tooltip. A second '\n' would stay in the tooltip. The
// action is used unchecked and must not be null.
void ApplyPrompt(QAction* action, const QString& prompt) {
    const qsizetype cut = prompt.indexOf(QLatin1Char('\n'));
    action->setStatusTip(cut < 0 ? prompt : prompt.left(cut));
    // Without a '\n' (cut is -1) the action keeps the tooltip it had.
    if (cut >= 0) action->setToolTip(prompt.mid(cut + 1));
}

}  // namespace lab
