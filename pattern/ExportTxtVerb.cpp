/*
 * Runs the text export verb by handing RunDocumentVerb the document and application types, the
 * usage line and WriteTextExport.
 */
#include "pattern/BatchVerbTable.h"
#include "pattern/CVexApp.h"
#include "pattern/CVexDoc.h"
#include "pattern/TextExport.h"
#include "shared/ui/DocumentVerb.h"

namespace goniax {

int RunExportTxt(const lab::CommandWords& args) {
    return lab::RunDocumentVerb<CVexDoc, CVexApp>(
        args, "Usage: goniax --export-txt ENTREE.dia SORTIE.txt\n", &WriteTextExport);
}

}  // namespace goniax
