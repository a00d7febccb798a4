/*
 * Checks the combo box for the seven fit types, both as built and when it shows a stored type
 * number. The type appears as text in the read-only line edit while no list entry is selected, and
 * a number outside the list is brought to its nearest end.
 */
#include "shared/ui/framework/FitTypeCombo.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace {

TEST(FitTypeCombo, ListsTheSevenTypesReadOnlyWithNothingSelected) {
    std::unique_ptr<QComboBox> combo(lab::NewFitTypeCombo(135));
    EXPECT_EQ(combo->objectName(), "id135");
    ASSERT_EQ(combo->count(), 7);
    EXPECT_EQ(combo->itemText(0), QString::fromUtf8("Régression linéaire"));
    // Entry i stands for order i + 1, so the entries run from order 2 at index 1 to order 7 at
    // index 6.
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(combo->itemText(i), QStringLiteral("Polynomiale d'ordre %1").arg(i + 1));
    EXPECT_EQ(combo->currentIndex(), -1);
    ASSERT_NE(combo->lineEdit(), nullptr);
    EXPECT_TRUE(combo->lineEdit()->isReadOnly());
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
}

TEST(FitTypeCombo, ShowsTheStoredTypeAsTextOnlyWithinTheList) {
    std::unique_ptr<QComboBox> combo(lab::NewFitTypeCombo(135));
    const struct {
        int type;
        const char* text;
    } cases[] = {{0, "Régression linéaire"},
                 {3, "Polynomiale d'ordre 4"},
                 {6, "Polynomiale d'ordre 7"},
                 {9, "Polynomiale d'ordre 7"},
                 {-2, "Régression linéaire"}};
    for (const auto& c : cases) {
        // Selects an entry first, so the -1 below must come from ShowFitType and not from
        // construction. Type 9 shows the last entry's text and -2 the first's.
        combo->setCurrentIndex(2);
        lab::ShowFitType(combo.get(), c.type);
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.text)) << c.type;
        EXPECT_EQ(combo->currentIndex(), -1) << c.type;
    }
}

}  // namespace
