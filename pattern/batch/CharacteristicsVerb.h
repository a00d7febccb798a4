#pragma once

#include <string>

#include "shared/launch/BatchDispatch.h"

namespace goniax {

class CVexDoc;

// The metrics of every curve of the document that holds points (the model curve 5 too), as
// the results block shows them.
std::string CharacteristicsText(const CVexDoc& doc);

// --characteristics ENTREE.dia: that block on standard output.
int RunCharacteristics(const lab::CommandWords& args);

}  // namespace goniax
