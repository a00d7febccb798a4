// Feeds arbitrary bytes to the .ban reader. A file that is accepted must survive a save and a
// second reading unchanged, and its text export must be computable.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "bench/shell/CVexApp.h"
#include "bench/document/CVexDoc.h"
#include "bench/batch/TextExport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vex::CVexApp app;
    auto doc = vex::CVexDoc::Create(app);
    if (!doc->LoadBytes(std::span(data, size))) return 0;
    const auto once = doc->SaveBytes();
    auto again = vex::CVexDoc::Create(app);
    if (!again->LoadBytes(once)) std::abort();
    if (again->SaveBytes() != once) std::abort();
    doc->m_pGraphs->FindPoint(0.0f, 0.0f, 1.0f);
    doc->m_pGraphs->CursorNext();
    doc->m_pGraphs->CursorPrev();
    (void)vex::BuildTextExport(*doc);
    return 0;
}
