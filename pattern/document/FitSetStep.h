#pragma once

#include <string>
#include <utility>

#include "pattern/document/CFitSet.h"
#include "pattern/document/PatternRecord.h"
#include "shared/core/UndoStep.h"

namespace goniax {

// The step of a change to doc's fits (settings, picked points, coefficients), which doc already
// holds; before is the fit set until then. The three fits are one part of under 500 bytes.
inline lab::UndoStep FitSetStep(std::string name, PatternRecord& doc, CFitSet before) {
    return lab::SwapStep(
        std::move(name), [&doc]() -> CFitSet& { return *doc.m_pFits; }, std::move(before));
}

}  // namespace goniax
