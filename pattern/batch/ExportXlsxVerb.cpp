/*
 * Hands the usage line and the workbook writer to the shared document runner, which carries out
 * the whole verb.
 */
#include "pattern/batch/BatchVerbTable.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/batch/XlsxExport.h"
#include "shared/launch/DocumentVerb.h"

namespace goniax {

int RunExportXlsx(const lab::CommandWords& args) {
    return lab::RunDocumentVerb<CVexDoc, CVexApp>(
        args, "Usage: goniax --export-xlsx ENTREE.dia SORTIE.xlsx\n", &WriteWorkbook);
}

}  // namespace goniax
