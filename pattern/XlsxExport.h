#pragma once

#include <string>

#include "shared/core/DocumentBase.h"

namespace goniax {

class CVexDoc;

// Writes the document as a spreadsheet workbook: worksheet "Valeurs" with the table rows in
// use, and chart sheet "Graphe" with an XY scatter chart of curve 1. The workbook is written to
// a temporary file in the target's folder and renamed over the target, so an existing file is
// replaced whole or not at all. On failure the result carries a French reason.
lab::FileResult WriteWorkbook(const CVexDoc& doc, const std::string& path);

}  // namespace goniax
