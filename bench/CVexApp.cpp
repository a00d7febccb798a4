/*
 * Finds the current document by slot; an index outside the table gives null.
 */
#include "bench/CVexApp.h"

namespace vex {

CVexDoc* CVexApp::CurrentDoc() const {
    if (m_curDoc < 0 || m_curDoc >= kDocSlots) return nullptr;
    return m_docs[m_curDoc];
}

}  // namespace vex
