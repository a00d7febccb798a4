#pragma once

#include "shared/core/DocumentWindowState.h"

namespace goniax {

class CVexView;

struct PatternWindowState : lab::DocumentWindowState<CVexView> {
    PatternWindowState() : DocumentWindowState({800, 557, 280.0f, 195.0f}) {}

    // The half-intensity angles of the shown curves are marked on the views.
    bool m_halfLevelMarks = false;
};

}  // namespace goniax
