/*
 * Defines the launcher's verb table and help text, both plain constant data. The export and
 * characteristics verbs are linked in and called directly, while rendering is left to a separate
 * module.
 */
#include "bench/batch/BatchVerbTable.h"
#include "bench/batch/CharacteristicsVerb.h"

// Nothing here may use Qt: the launcher links this table without loading any Qt library.

namespace vex {
namespace {

constexpr lab::BatchVerb VERBS[] = {
    {"--export-txt", &RunExportTxt},
    {"--characteristics", &RunCharacteristics},
    {"--render", nullptr, "vex-render.so", true},
};

}  // namespace

// A const object at namespace scope is private to its source file unless an extern declaration
// comes first, so this and HELP_TEXT depend on the header included above.
const std::span<const lab::BatchVerb> BATCH_VERBS(VERBS);

const char* const HELP_TEXT =
    "Usage: vex [--simulate] [--bus sim|direct|device] [--lang fr|en] [--] [FICHIER]\n"
    "Banc de test laser : ouvre le document FICHIER (.ban), ou un document vide.\n"
    "\n"
    "  --simulate            carte A/N et puissance-mètre simulés\n"
    "  --bus sim|direct|device  ports de la carte simulés, directs ou par DriverX (défaut)\n"
    "  --lang fr|en          langue des fenêtres (défaut : celle de l'environnement)\n"
    "  --                    la suite est un nom de fichier, même commençant par -\n"
    "  --export-txt ENTREE.ban SORTIE.txt  écrit le tableau en texte, sans fenêtre\n"
    "  --characteristics ENTREE.ban  affiche les caractéristiques des séries, sans fenêtre\n"
    "  --render ENTREE.ban SORTIE.png|SORTIE.pdf|SORTIE.svg [--graph N]  dessine le graphe N (0 à "
    "4)\n"
    "  --help                affiche cette aide\n"
    "  --version             affiche la version du programme\n";

}  // namespace vex
