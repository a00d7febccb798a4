/*
 * Finds the current document and tells whether the table has room for another.
 */
#include "bench/shell/CVexApp.h"

namespace vex {

CVexDoc* CVexApp::CurrentDoc() const {
    if (m_curDoc < 0 || m_curDoc >= DOC_SLOTS) return nullptr;
    return m_docs[m_curDoc];
}

bool CVexApp::CanOpenDocument() const {
    return m_nDocs < m_maxDocs;
}

}  // namespace vex
