/*
 * Gives the launcher its table of command-line verbs, together with the help text and the document
 * format note. A verb is either linked in, with the address of its function, or has a null
 * function and the name of a shared module instead.
 */
#include "pattern/batch/BatchVerbTable.h"
#include "pattern/batch/CharacteristicsVerb.h"

// Nothing here may use Qt: the launcher links this table without loading any Qt library.

namespace goniax {
namespace {

// The null entries keep the launcher from linking RunRender and RunExportXlsx: taking the address
// of either here would pull in its code and the libraries behind it.
constexpr lab::BatchVerb VERBS[] = {
    {"--export-txt", &RunExportTxt},
    {"--characteristics", &RunCharacteristics},
    {"--render", nullptr, "goniax-render.so", true},
    {"--export-xlsx", nullptr, "goniax-xlsx.so"},
};

}  // namespace

// The span only refers to VERBS, whose static storage keeps it valid for the whole run.
const std::span<const lab::BatchVerb> BATCH_VERBS(VERBS);

const char* const VERSION_NOTE = "format de document V4.0";

const char* const HELP_TEXT =
    "Usage: goniax [--simulate] [--bus sim|direct|device] [--lang fr|en] [--] [FICHIER]\n"
    "Diagramme de rayonnement : ouvre le document FICHIER (.dia), ou un document vide.\n"
    "\n"
    "  --simulate            platine, carte A/N et puissance-mètre simulés\n"
    "  --bus sim|direct|device  ports des cartes simulés, directs ou par DriverX (défaut)\n"
    "  --lang fr|en          langue des fenêtres (défaut : celle de l'environnement)\n"
    "  --                    la suite est un nom de fichier, même commençant par -\n"
    "  --export-txt ENTREE.dia SORTIE.txt  écrit le tableau en texte, sans fenêtre\n"
    "  --characteristics ENTREE.dia  affiche les caractéristiques des courbes, sans fenêtre\n"
    "  --render ENTREE.dia SORTIE.png|SORTIE.pdf|SORTIE.svg  dessine le diagramme dans un fichier\n"
    "  --export-xlsx ENTREE.dia SORTIE.xlsx  écrit le classeur \"Valeurs\" et \"Graphe\"\n"
    "  --help                affiche cette aide\n"
    "  --version             affiche la version du programme et du format de document\n";

}  // namespace goniax
