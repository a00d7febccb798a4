/*
 * Runs the text export as a batch verb: the shared document runner gets the usage line and
 * WriteTextExport.
 */
#include "bench/BatchVerbTable.h"
#include "bench/CVexApp.h"
#include "bench/CVexDoc.h"
#include "bench/TextExport.h"
#include "shared/ui/DocumentVerb.h"

namespace vex {

int RunExportTxt(const lab::CommandWords& args) {
    return lab::RunDocumentVerb<CVexDoc, CVexApp>(
        args, "Usage: vex --export-txt ENTREE.ban SORTIE.txt\n", &WriteTextExport);
}

}  // namespace vex
