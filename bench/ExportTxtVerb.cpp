#include <QFile>

#include <cstdio>

#include "bench/BatchVerbs.h"
#include "bench/CVexApp.h"
#include "bench/CVexDoc.h"
#include "bench/TextExport.h"

namespace vex {
namespace {

int Fail(const lab::FileResult& r) {
    std::fprintf(stderr, "%s\n", r.OneLine().c_str());
    return 1;
}

}  // namespace

int RunExportTxt(const QStringList& args) {
    if (args.size() != 2) {
        std::fputs("Usage: vex --export-txt ENTREE.ban SORTIE.txt\n", stderr);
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

}  // namespace vex
