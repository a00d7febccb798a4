/*
 * Binds the shared window state to CVexView and its four fixed starting values.
 */
#pragma once

#include "shared/core/DocumentWindowState.h"

namespace vex {

class CVexView;

struct BenchWindowState : lab::DocumentWindowState<CVexView> {
    BenchWindowState() : DocumentWindowState({800, 577, 270.0f, 195.0f}) {}
};

}  // namespace vex
