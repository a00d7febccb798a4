#include <QFile>

#include <cstdio>

#include "pattern/BatchVerbs.h"
#include "pattern/CVexApp.h"
#include "pattern/CVexDoc.h"
#include "pattern/TextExport.h"

namespace goniax {
namespace {

int Fail(const lab::FileResult& r) {
    std::fprintf(stderr, "%s\n", r.OneLine().c_str());
    return 1;
}

}  // namespace

int RunExportTxt(const QStringList& args) {
    if (args.size() != 2) {
        std::fputs("Usage: goniax --export-txt ENTREE.dia SORTIE.txt\n", stderr);
        return 2;
    }
    CVexApp app;
    lab::FileResult result;
    const auto doc = CVexDoc::OpenDocument(app, QFile::encodeName(args[0]).toStdString(), &result);
    if (!doc) return Fail(result);
    result = WriteTextExport(*doc, QFile::encodeName(args[1]).toStdString());
    if (!result.ok) return Fail(result);
    return 0;
}

}  // namespace goniax
