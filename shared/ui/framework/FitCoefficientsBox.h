#pragma once

#include <span>

class QGroupBox;

namespace lab {

// The "Coefficients calculés" frame both regression dialogs show: one label per coefficient,
// with the ids in order, then the statistics label.
QGroupBox* NewFitCoefficientsBox(std::span<const int> coefIds, int statisticsId);

}  // namespace lab
