/*
 * Hands the usage line and the text writer to the shared document runner, which carries out the
 * whole verb.
 */
#include "pattern/batch/BatchVerbTable.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/batch/TextExport.h"
#include "shared/launch/DocumentVerb.h"

namespace goniax {

int RunExportTxt(const lab::CommandWords& args) {
    return lab::RunDocumentVerb<CVexDoc, CVexApp>(
        args, "Usage: goniax --export-txt ENTREE.dia SORTIE.txt\n", &WriteTextExport);
}

}  // namespace goniax
