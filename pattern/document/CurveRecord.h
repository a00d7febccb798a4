#pragma once

#include <cstdint>
#include <string>

#include "shared/core/ArchiveFwd.h"
#include "shared/core/NoValue.h"

namespace goniax {

// One curve's settings of the curve operations and its title, stored in .dia files as one block
// per curve in this order.
struct CurveRecord {
    float m_offset = 0.0f;  // last "Ajouter offset" value
    float m_shift = 45.0f;  // last angular shift, degrees
    std::string m_curveTitle;
    float m_normFactor = lab::NO_VALUE;  // divisor of the current normalisation, or NO_VALUE
    // States of the dialog's boxes, kept as int32 and stored in their low 16 bits.
    int32_t m_doRetitle = 0;
    int32_t m_doInvert = 0;
    int32_t m_doShift = 0;
    int32_t m_doOffset = 0;
    int32_t m_doNormalise = 0;

    void Serialize(lab::ArchiveWriter& ar) const;
    bool Serialize(lab::ArchiveReader& ar);
};

}  // namespace goniax
