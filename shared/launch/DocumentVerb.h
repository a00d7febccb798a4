#pragma once

// The common frames of the batch verbs that read one document:
//
//     return lab::RunDocumentVerb<CVexDoc, CVexApp>(args, "Usage: vex --export-txt ...\n",
//                                                   &WriteTextExport);
//     return lab::RunDocumentReport<CVexDoc, CVexApp>(args, "Usage: vex --characteristics ...\n",
//                                                     &CharacteristicsText);
//
// RunDocumentVerb takes exactly two arguments (input document, output file) and writes the
// file; RunDocumentReport takes the input document alone and prints its text on standard
// output. Other arguments print the usage and give 2. A document that cannot be read or a file
// that cannot be written prints the one-line reason on standard error and gives 1. The
// arguments are the command line's bytes; nothing here may include Qt, since the launcher runs
// these verbs without loading it.

#include <cstdio>
#include <string>
#include <vector>

#include "shared/core/DocumentBase.h"

namespace lab {
namespace verb {

inline bool TakesWords(const std::vector<std::string>& args, std::size_t count, const char* usage) {
    if (args.size() == count) return true;
    std::fputs(usage, stderr);
    return false;
}

inline int Refuse(const FileResult& result) {
    std::fprintf(stderr, "%s\n", result.OneLine().c_str());
    return 1;
}

}  // namespace verb

template <class Doc, class App>
int RunDocumentVerb(const std::vector<std::string>& args, const char* usage,
                    FileResult (*write)(const Doc&, const std::string&)) {
    if (!verb::TakesWords(args, 2, usage)) return 2;
    App app;
    FileResult result;
    const auto doc = Doc::OpenDocument(app, args[0], &result);
    if (doc) result = write(*doc, args[1]);
    return result.ok ? 0 : verb::Refuse(result);
}

template <class Doc, class App>
int RunDocumentReport(const std::vector<std::string>& args, const char* usage,
                      std::string (*text)(const Doc&)) {
    if (!verb::TakesWords(args, 1, usage)) return 2;
    App app;
    FileResult result;
    const auto doc = Doc::OpenDocument(app, args[0], &result);
    if (!doc) return verb::Refuse(result);
    std::fputs(text(*doc).c_str(), stdout);
    return 0;
}

}  // namespace lab
