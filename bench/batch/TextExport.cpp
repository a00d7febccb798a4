/*
 * Turns the measurement table into spreadsheet text. The whole text is built in memory first, and
 * only then does WriteTextExport pass the bytes on to be written.
 */
#include "bench/batch/TextExport.h"

#include <algorithm>

#include "bench/document/CVexDoc.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"

namespace vex {

std::vector<uint8_t> BuildTextExport(const CVexDoc& doc) {
    std::string text =
        "LOGICIEL BANC DE TEST LASER\r\n"
        "Ilaser1(mA)\tVlaser1(V)\tP1(mW)\tIlaser2(mA)\tVlaser2(V)\tP2(mW)\tIlaser3(mA)\t"
        "Vlaser3(V)\tP3(mW)\tt(s)\tIlaser(mA)\tP(mW)\r\n";
    // The clamp keeps a capacity outside the table from leading to reads beyond it.
    const int rows = std::clamp<int>(doc.m_rowCapacity, 0, TABLE_ROWS);
    for (int r = 0; r < rows; ++r) {
        bool any = false;
        for (int c = 0; c < TABLE_COLS; ++c) any = any || lab::HasValue(doc.Cell(r, c));
        // Empty rows are dropped, so line positions in the file need not match table rows.
        if (!any) continue;
        std::string line;
        for (int c = 0; c < TABLE_COLS; ++c) {
            const float v = doc.Cell(r, c);
            // An empty cell still gets a blank and its tab, which keeps later values under their
            // titles.
            line += lab::HasValue(v) ? lab::CrtFormat("%10.2e", v) : std::string(" ");
            line += '\t';
        }
        text += line;
        text += "\r\n";
    }
    return std::vector<uint8_t>(text.begin(), text.end());
}

lab::FileResult WriteTextExport(const CVexDoc& doc, const std::string& path) {
    return lab::WriteExportFile(path, BuildTextExport(doc));
}

}  // namespace vex
