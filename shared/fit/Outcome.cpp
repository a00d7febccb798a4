/*
 * Maps each outcome to the sentence shown to the user where a number is missing. The sentences
 * also end up in cells of tab-separated rows, so none may contain a tab or a line break.
 */
#include "shared/fit/Outcome.h"

#include "shared/core/TranslateText.h"

namespace lab {

std::string OutcomeText(Outcome outcome) {
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // an enumerator added without a sentence.
    switch (outcome) {
        case Outcome::Computed:
            // Nothing to explain here: the number itself is shown, so callers check the outcome
            // before using this text.
            return {};
        case Outcome::TooFewPoints:
            return TranslateText("lab::Outcome", "Trop peu de points pour ce calcul.");
        case Outcome::NoLasingPart:
            return TranslateText(
                "lab::Outcome",
                "Pas de partie laser : la puissance ne croît pas plus vite au-delà d'un seuil.");
        case Outcome::NoThreshold:
            return TranslateText(
                "lab::Outcome",
                "La série ne franchit pas le seuil dans la plage de courant mesurée.");
        case Outcome::NoVoltage:
            return TranslateText("lab::Outcome",
                                 "Trop peu de valeurs de Vlaser au-dessus du seuil.");
        case Outcome::TooFewTemperatures:
            return TranslateText(
                "lab::Outcome",
                "Il faut au moins deux séries de températures différentes ayant un seuil.");
        case Outcome::ThresholdNotRising:
            return TranslateText(
                "lab::Outcome", "Le seuil ne croît pas avec la température : T0 n'est pas défini.");
        case Outcome::NoPositivePeak:
            return TranslateText("lab::Outcome", "La courbe n'a pas de maximum positif.");
        case Outcome::NoHalfLevel:
            return TranslateText(
                "lab::Outcome",
                "La courbe ne descend pas à la moitié de son maximum dans la plage mesurée.");
        case Outcome::NoE2Level:
            return TranslateText(
                "lab::Outcome",
                "La courbe ne descend pas à 1/e² de son maximum dans la plage mesurée.");
        case Outcome::NoHalfPowerExponent:
            return TranslateText("lab::Outcome",
                                 "L'angle à mi-puissance ne donne pas d'exposant m.");
        case Outcome::NoConvergence:
            return TranslateText("lab::Outcome", "L'ajustement en cos^m ne converge pas.");
    }
    // Reached only by a value outside the enumerators, which a cast can produce; it reads as
    // empty, like Computed.
    return {};
}

}  // namespace lab
