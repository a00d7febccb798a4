#pragma once

#include <cstdint>

#include "shared/core/Archive.h"

namespace goniax {

// The document's int32 flags and indices travel in .dia files as int16 (their low 16 bits) and
// come back sign-extended, so a field reads back exactly the value it held when saved.
inline void WriteShort(lab::ArchiveWriter& ar, int32_t v) {
    ar.WriteInt16(static_cast<int16_t>(v));
}

inline bool ReadShort(lab::ArchiveReader& ar, int32_t& v) {
    int16_t s;
    if (!ar.ReadInt16(s)) return false;
    v = s;
    return true;
}

}  // namespace goniax
