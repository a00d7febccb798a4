// Feeds arbitrary bytes to the .dia reader. A file that is accepted must survive a save and a
// second reading unchanged, and its text export must be computable.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "pattern/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/batch/TextExport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    goniax::CVexApp app;
    auto doc = goniax::CVexDoc::Create(app);
    if (!doc->LoadBytes(std::span(data, size))) return 0;
    const auto once = doc->SaveBytes();
    auto again = goniax::CVexDoc::Create(app);
    if (!again->LoadBytes(once)) std::abort();
    if (again->SaveBytes() != once) std::abort();
    (void)goniax::BuildTextExport(*doc);
    return 0;
}
