/*
 * Builds the text form of the measurement table in memory, then passes the finished bytes to the
 * shared export writer. Building and writing are separate, so the bytes can be had without
 * touching a file.
 */
#include "pattern/batch/TextExport.h"

#include <algorithm>

#include "pattern/document/CVexDoc.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/core/TextCodec.h"

namespace goniax {

std::vector<uint8_t> BuildTextExport(const CVexDoc& doc) {
    // Widths count Windows-1252 bytes, so the names are converted before they are padded.
    const char* names[] = {"a1(°)", "U1(V)/P1(mW)", "a2(°)", "U2(V)/P2(mW)",
                           "a3(°)", "U3(V)/P3(mW)", "a4(°)", "U4(V)/P4(mW)",
                           "a5(°)", "U5(V)/P5(mW)"};
    std::string n[10];
    for (int i = 0; i < 10; ++i) n[i] = lab::Utf8ToCp1252(names[i]);
    std::string text = "Diagramme(s) de rayonnement\r\n";
    text += lab::CrtFormat("%6s\t%6s\t%6s\t%6s\t%6s\t%6s\t%6s\t%6s\t%6s\t%6s\r\n", n[0].c_str(),
                           n[1].c_str(), n[2].c_str(), n[3].c_str(), n[4].c_str(), n[5].c_str(),
                           n[6].c_str(), n[7].c_str(), n[8].c_str(), n[9].c_str());
    // The row count comes from the table's capacity, not from the rows in use, and the clamp keeps
    // Cell within TABLE_ROWS.
    const int rows = std::clamp<int>(doc.m_rowCapacity, 0, TABLE_ROWS);
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < TABLE_STRIDE; ++c) {
            const float v = doc.Cell(r, c);
            // A value of 12.5 becomes " 12.50" and a tab. An empty cell still writes its tab, so
            // later columns stay in place.
            line += lab::HasValue(v) ? lab::CrtFormat("%6.2f\t", v) : std::string("   \t");
        }
        text += line;
        text += "\r\n";
    }
    return std::vector<uint8_t>(text.begin(), text.end());
}

lab::FileResult WriteTextExport(const CVexDoc& doc, const std::string& path) {
    return lab::WriteExportFile(path, BuildTextExport(doc));
}

}  // namespace goniax
