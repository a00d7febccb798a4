#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/core/DocumentBase.h"

namespace vex {

class CVexDoc;

// The measurement table as tab-separated Windows-1252 text for a spreadsheet: a title line, the
// column titles, then one line per row that holds at least one value.
std::vector<uint8_t> BuildTextExport(const CVexDoc& doc);

// Writes BuildTextExport(doc) to path through a temporary file, so an old file is replaced
// whole or not at all.
lab::FileResult WriteTextExport(const CVexDoc& doc, const std::string& path);

}  // namespace vex
