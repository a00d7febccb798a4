#include "pattern/batch/BatchVerbs.h"
#include "pattern/batch/XlsxExport.h"

namespace {

constexpr lab::BatchVerb VERBS[] = {{"--export-xlsx", &goniax::RunExportXlsx}};

}  // namespace

// Entry point of the spreadsheet module, called by the launcher for --export-xlsx only, so that
// the other verbs start without loading the spreadsheet writer and its libraries.
extern "C" __attribute__((visibility("default"))) int lab_module_main(int argc, char** argv) {
    return *lab::RunBatchVerb(lab::ToCommandWords(argc, argv), VERBS, "goniax", "");
}

// The window module's exports go through here (WorkbookThroughModule.cpp), for the same reason.
extern "C" __attribute__((visibility("default"))) void lab_write_workbook(
    const goniax::CVexDoc& doc, const std::string& path, lab::FileResult* result) {
    *result = goniax::WriteWorkbook(doc, path);
}
