/*
 * Builds the frame with empty labels that callers fill later through their ids; the box is
 * returned without a parent, so the caller must place or delete it, and its labels go with it.
 */
#include "shared/ui/framework/FitCoefficientsBox.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "shared/ui/framework/ControlIds.h"

namespace lab {

QGroupBox* NewFitCoefficientsBox(std::span<const int> coefIds, int statisticsId) {
    auto* coefBox = new QGroupBox(
        QCoreApplication::translate("lab::FitCoefficientsBox", "Coefficients calculés"));
    auto* coefLayout = new QVBoxLayout(coefBox);
    for (int id : coefIds) {
        auto* label = WithId(new QLabel, id);
        // Keeps the column's width while the labels are still empty.
        label->setMinimumWidth(120);
        coefLayout->addWidget(label);
    }
    coefLayout->addWidget(WithId(new QLabel, statisticsId));
    return coefBox;
}

}  // namespace lab
