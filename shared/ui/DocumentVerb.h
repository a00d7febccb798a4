#pragma once

// The common frame of a batch verb that reads one document and writes one file:
//
//     return lab::RunDocumentVerb<CVexDoc, CVexApp>(args, "Usage: vex --export-txt ...\n",
//                                                   &WriteTextExport);
//
// It takes exactly two arguments (input document, output file); anything else prints the usage
// and gives 2. A document that cannot be read or a file that cannot be written prints the
// one-line reason on standard error and gives 1.

#include <QStringList>

#include <cstdio>
#include <string>

#include "shared/core/DocumentBase.h"
#include "shared/ui/FilePath.h"

namespace lab {

template <class Doc, class App>
int RunDocumentVerb(const QStringList& args, const char* usage,
                    FileResult (*write)(const Doc&, const std::string&)) {
    if (args.size() != 2) {
        std::fputs(usage, stderr);
        return 2;
    }
    App app;
    FileResult result;
    const auto doc = Doc::OpenDocument(app, PathBytes(args[0]), &result);
    if (doc) result = write(*doc, PathBytes(args[1]));
    if (result.ok) return 0;
    std::fprintf(stderr, "%s\n", result.OneLine().c_str());
    return 1;
}

}  // namespace lab
