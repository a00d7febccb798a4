#pragma once

#include <string>

#include "shared/launch/BatchDispatch.h"

namespace vex {

class CVexDoc;

// The characteristics of every series of the document that holds points, as the results
// block shows them. No series carries a temperature yet, so T0 gives its reason.
std::string CharacteristicsText(const CVexDoc& doc);

// --characteristics ENTREE.ban: that block on standard output.
int RunCharacteristics(const lab::CommandWords& args);

}  // namespace vex
