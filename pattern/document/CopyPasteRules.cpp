/*
 * Decides which graphs a copy can start from and whether it may run, then copies the two columns
 * of one graph. The functions work on masks, indices and cell spans alone and keep no state.
 */
#include "pattern/document/CopyPasteRules.h"

#include <algorithm>

#include "shared/core/NoValue.h"

namespace goniax {
namespace {

constexpr int STRIDE = 10;
constexpr int GRAPHS = 4;

}  // namespace

bool GraphAvailable(int16_t acquiredMask, int index) {
    return index >= 0 && index < GRAPHS && (acquiredMask & (1 << index)) != 0;
}

int AdvanceSourceGraph(int index, int16_t acquiredMask) {
    // With only graph 0 acquired, index 1 moves to 2, then 3, then 0, all in this single pass.
    for (int k = 0; k < GRAPHS; ++k)
        if (!GraphAvailable(acquiredMask, k) && index == k) index = (k + 1) % GRAPHS;
    return index;
}

bool CopyAllowed(int16_t sourceMask, bool sameDocument, int sourceIndex, int destinationIndex) {
    // Only the four graph bits count; a mask with just higher bits set offers no source.
    if ((sourceMask & 0xF) == 0) return false;
    return !sameDocument || sourceIndex != destinationIndex;
}

void CopyCurveCells(std::span<const float> from, std::span<float> to, int rows, int source,
                    int destination) {
    if (source < 0 || source >= GRAPHS || destination < 0 || destination >= GRAPHS) return;
    // The smaller table sets the limit: 600 cells allow 60 rows, whatever was asked for.
    rows = std::clamp(rows, 0, static_cast<int>(std::min(from.size(), to.size()) / STRIDE));
    for (int r = 0; r < rows; ++r) {
        to[r * STRIDE + 2 * destination] = lab::AsCell(from[r * STRIDE + 2 * source]);
        to[r * STRIDE + 2 * destination + 1] = lab::AsCell(from[r * STRIDE + 2 * source + 1]);
    }
}

}  // namespace goniax
