#pragma once

#include <cstdint>

#include "pattern/document/PatternTable.h"
#include "shared/core/ArchiveFwd.h"

namespace goniax {

// The three regression fits of a pattern document, with the two points picked for each.
class CFitSet {
public:
    CFitSet() { Reset(); }

    void Reset();

    // File part: the three 112-byte fit blocks. Reading leaves the set unchanged unless every
    // block is present and every column, row, fit type and picking state can be used safely.
    void Serialize(lab::ArchiveWriter& ar) const;
    bool Serialize(lab::ArchiveReader& ar);

    double m_coef[FITS][COEFS];
    float m_point1[FITS][2];
    float m_point2[FITS][2];
    int32_t m_curFit;
    int32_t m_pickXCol[FITS][2];  // second index: picked point 1 or 2
    int32_t m_pickYCol[FITS][2];
    int32_t m_pickRow[FITS][2];
    int32_t m_fitType[FITS];  // 0 linear, k polynomial of order k+1
    int32_t m_picking[FITS];  // 0 none, 1 next click picks point 1, 2 point 2
    int32_t m_picked[FITS][2];
    int32_t m_fitDone[FITS];
    int32_t m_fitShown[FITS];
    float m_pickTolerance;
};

}  // namespace goniax
