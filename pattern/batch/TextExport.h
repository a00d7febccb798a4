#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/core/DocumentBase.h"

namespace goniax {

class CVexDoc;

// The whole table as tab-separated Windows-1252 text: a title line, the ten column names, then
// one line per table row, empty rows included.
std::vector<uint8_t> BuildTextExport(const CVexDoc& doc);

// Writes BuildTextExport(doc) to path through a temporary file, so an old file is replaced
// whole or not at all.
lab::FileResult WriteTextExport(const CVexDoc& doc, const std::string& path);

}  // namespace goniax
