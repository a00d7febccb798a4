#pragma once

// The common frame of a batch verb that reads one document and writes one file:
//
//     return lab::RunDocumentVerb<CVexDoc, CVexApp>(args, "Usage: vex --export-txt ...\n",
//                                                   &WriteTextExport);
//
// It takes exactly two arguments (input document, output file); anything else prints the usage
// and gives 2. A document that cannot be read or a file that cannot be written prints the
// one-line reason on standard error and gives 1. The arguments are the command line's bytes;
// nothing here may include Qt, since the launcher runs these verbs without loading it.

#include <cstdio>
#include <string>
#include <vector>

#include "shared/core/DocumentBase.h"

namespace lab {

template <class Doc, class App>
int RunDocumentVerb(const std::vector<std::string>& args, const char* usage,
                    FileResult (*write)(const Doc&, const std::string&)) {
    if (args.size() != 2) {
        std::fputs(usage, stderr);
        return 2;
    }
    App app;
    FileResult result;
    const auto doc = Doc::OpenDocument(app, args[0], &result);
    if (doc) result = write(*doc, args[1]);
    if (result.ok) return 0;
    std::fprintf(stderr, "%s\n", result.OneLine().c_str());
    return 1;
}

}  // namespace lab
