/*
 * Exports a document's table as text from the command line, leaving argument handling to the
 * shared document runner and the writing to WriteTextExport.
 */
#include "bench/batch/BatchVerbTable.h"
#include "bench/shell/CVexApp.h"
#include "bench/document/CVexDoc.h"
#include "bench/batch/TextExport.h"
#include "shared/launch/DocumentVerb.h"

namespace vex {

int RunExportTxt(const lab::CommandWords& args) {
    return lab::RunDocumentVerb<CVexDoc, CVexApp>(
        args, "Usage: vex --export-txt ENTREE.ban SORTIE.txt\n", &WriteTextExport);
}

}  // namespace vex
