/*
 * Allows another document while m_nDocs is below m_maxDocs: 3 of 4 passes.
 */
#include "pattern/shell/CVexApp.h"

namespace goniax {

bool CVexApp::CanOpenDocument() const {
    return m_nDocs < m_maxDocs;
}

}  // namespace goniax
