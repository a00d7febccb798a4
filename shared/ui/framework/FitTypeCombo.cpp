/*
 * Builds the fit-type list and shows a stored type in it. The text shown and the selected entry
 * are kept apart: the edit line carries the type while the current index stays -1 until the user
 * picks an entry.
 */
#include "shared/ui/framework/FitTypeCombo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>
#include <iterator>

#include "shared/ui/framework/ControlIds.h"

namespace lab {
namespace {

constexpr const char* FIT_TYPES[] = {
    QT_TRANSLATE_NOOP("lab::FitTypeCombo", "Régression linéaire"),
    QT_TRANSLATE_NOOP("lab::FitTypeCombo", "Polynomiale d'ordre 2"),
    QT_TRANSLATE_NOOP("lab::FitTypeCombo", "Polynomiale d'ordre 3"),
    QT_TRANSLATE_NOOP("lab::FitTypeCombo", "Polynomiale d'ordre 4"),
    QT_TRANSLATE_NOOP("lab::FitTypeCombo", "Polynomiale d'ordre 5"),
    QT_TRANSLATE_NOOP("lab::FitTypeCombo", "Polynomiale d'ordre 6"),
    QT_TRANSLATE_NOOP("lab::FitTypeCombo", "Polynomiale d'ordre 7"),
};

}  // namespace

QComboBox* NewFitTypeCombo(int id) {
    auto* type = WithId(new QComboBox, id);
    type->setEditable(true);
    // The line edit exists only once the combo is editable, so this must follow setEditable.
    type->lineEdit()->setReadOnly(true);
    type->setInsertPolicy(QComboBox::NoInsert);
    for (const char* text : FIT_TYPES)
        type->addItem(QCoreApplication::translate("lab::FitTypeCombo", text));
    // Adding the first entry to an empty combo selects it; this undoes that.
    type->setCurrentIndex(-1);
    return type;
}

void ShowFitType(QComboBox* combo, int type) {
    // Deselecting also clears the edit text, so it must come before the text is set. Type 9 is
    // brought to 6, the last entry, and -1 to 0.
    combo->setCurrentIndex(-1);
    combo->setEditText(
        combo->itemText(std::clamp(type, 0, static_cast<int>(std::size(FIT_TYPES)) - 1)));
}

}  // namespace lab
