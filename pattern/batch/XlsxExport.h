#pragma once

#include <string>

#include "shared/core/DocumentBase.h"

namespace goniax {

class CVexDoc;

// Writes the document as a spreadsheet workbook: worksheet "Valeurs" with the table rows in
// use (cells holding no number left blank), and chart sheet "Graphe" with an XY scatter chart of
// curve 1. The workbook is built aside and written like any other file (WriteFileAtomically),
// so an existing file is replaced whole or not at all. On failure the result carries a French
// reason; nothing of the library is printed.
lab::FileResult WriteWorkbook(const CVexDoc& doc, const std::string& path);

}  // namespace goniax
