#pragma once

// The fit-type list both regression dialogs show: an editable but read-only drop-down of the
// seven fit types (linear, then polynomials of order 2 to 7), where the stored type shows as
// the edit text only, with no entry selected.

class QComboBox;

namespace lab {

QComboBox* NewFitTypeCombo(int id);

// Shows fit type `type` (0 = linear, n = order n + 1), brought within the list, as its text.
void ShowFitType(QComboBox* combo, int type);

}  // namespace lab
