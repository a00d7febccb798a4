#include <QFile>

#include <cstdio>

#include "pattern/BatchVerbs.h"
#include "pattern/CVexApp.h"
#include "pattern/CVexDoc.h"
#include "pattern/XlsxExport.h"

namespace goniax {

int RunExportXlsx(const QStringList& args) {
    if (args.size() != 2) {
        std::fputs("Usage: goniax --export-xlsx ENTREE.dia SORTIE.xlsx\n", stderr);
        return 2;
    }
    CVexApp app;
    lab::FileResult result;
    const auto doc = CVexDoc::OpenDocument(app, QFile::encodeName(args[0]).toStdString(), &result);
    if (doc) result = WriteWorkbook(*doc, QFile::encodeName(args[1]).toStdString());
    if (result.ok) return 0;
    std::fprintf(stderr, "%s\n", result.OneLine().c_str());
    return 1;
}

}  // namespace goniax
