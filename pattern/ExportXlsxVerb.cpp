/*
 * Runs the workbook export verb: the shared RunDocumentVerb gets the usage line and WriteWorkbook
 * as its writer.
 */
#include "pattern/BatchVerbTable.h"
#include "pattern/CVexApp.h"
#include "pattern/CVexDoc.h"
#include "pattern/XlsxExport.h"
#include "shared/ui/DocumentVerb.h"

namespace goniax {

int RunExportXlsx(const lab::CommandWords& args) {
    return lab::RunDocumentVerb<CVexDoc, CVexApp>(
        args, "Usage: goniax --export-xlsx ENTREE.dia SORTIE.xlsx\n", &WriteWorkbook);
}

}  // namespace goniax
