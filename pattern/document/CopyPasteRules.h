#pragma once

#include <cstdint>
#include <span>

namespace goniax {

// Rules of the copy/paste dialog on graph indices 0..3 and acquired masks.

// Graph `index` holds a curve of a document with this acquired mask.
bool GraphAvailable(int16_t acquiredMask, int index);

// Moves the source index off graphs that hold no curve: graph 1 to 2, 2 to 3, 3 to 4, 4 to 1,
// each graph looked at once and in that order.
int AdvanceSourceGraph(int index, int16_t acquiredMask);

// The copy may go ahead: the source holds a curve, and a copy within one document changes graph.
bool CopyAllowed(int16_t sourceMask, bool sameDocument, int sourceIndex, int destinationIndex);

// Copies both cells of graph `source` into graph `destination` for every row, empty cells
// included; a cell holding no number (NaN, an infinity) arrives as an empty cell. The tables are
// row-major with ten cells per row and may be the same table.
void CopyCurveCells(std::span<const float> from, std::span<float> to, int rows, int source,
                    int destination);

}  // namespace goniax
