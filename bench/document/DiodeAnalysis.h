#pragma once

#include <string>

#include "shared/core/DocumentBase.h"
#include "shared/core/NoValue.h"
#include "shared/fit/DiodeCharacteristics.h"

namespace vex {

// What the diode characteristics dialog keeps with a document: the temperature each series
// was measured at, the threshold method chosen and whether the construction lines are drawn.
// The temperatures live in a side file beside the .ban file, so that the .ban bytes stay those
// every version of the program reads and writes.
struct DiodeAnalysis {
    double celsius[3] = {lab::NO_VALUE, lab::NO_VALUE, lab::NO_VALUE};
    lab::ThresholdMethod method = lab::ThresholdMethod::TwoLines;
    bool construction = false;

    bool HasTemperature() const;
};

// The side file of a document file: "NAME.ban.temp".
std::string TemperatureFilePath(const std::string& documentPath);

// Reads the temperatures of the document saved at documentPath; a missing or unreadable side
// file leaves every series without one, a line that is not a number leaves its series without.
void ReadTemperatures(const std::string& documentPath, DiodeAnalysis& analysis);

// Writes the temperatures beside documentPath (one line per series, empty when none), or
// removes the side file when no series has one.
lab::FileResult WriteTemperatures(const std::string& documentPath, const DiodeAnalysis& analysis);

}  // namespace vex
