/*
 * Encodes values into a growing byte buffer and decodes them again, lowest byte first. Fixed-size
 * numbers pass through one raw routine on each side, and floating-point values travel as their bit
 * patterns. Strings carry a length prefix that widens with the length and can also announce UTF-16
 * text. On the reading side every access goes through Take, which alone advances the position.
 */
#include "shared/core/Archive.h"

#include <bit>
#include <cstring>

#include "shared/core/TextCodec.h"

namespace lab {

void ArchiveWriter::WriteRaw(uint64_t v, int n) {
    // 0x1234 with n = 2 is stored as 34 12, whatever the byte order of the machine.
    for (int i = 0; i < n; ++i) m_bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ArchiveWriter::WriteFloat(float v) {
    WriteRaw(std::bit_cast<uint32_t>(v), 4);
}

void ArchiveWriter::WriteDouble(double v) {
    WriteRaw(std::bit_cast<uint64_t>(v), 8);
}

void ArchiveWriter::WriteString(std::string_view utf8, bool allowWide) {
    // The length counts UTF-16 units, not bytes, hence the division by 2. A lone "Ω" becomes FF FE
    // FF 01 A9 03: escape, wide marker, one unit, U+03A9. Such a string can only be read back with
    // acceptWide.
    if (allowWide && !FitsCp1252(utf8)) {
        const std::string units = Utf8ToUtf16Le(utf8);
        WriteUInt8(0xFF);
        WriteUInt16(0xFFFE);
        WriteLength(units.size() / 2);
        m_bytes.insert(m_bytes.end(), units.begin(), units.end());
        return;
    }
    const std::string text = Utf8ToCp1252(utf8);
    WriteLength(text.size());
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

// Length 254 takes one byte, FE; 255 becomes FF FF 00. From 65534 on the 32-bit form is used,
// because the 16-bit values FFFE and FFFF are reserved as the wide marker and the long-length
// marker.
void ArchiveWriter::WriteLength(std::size_t len) {
    if (len < 0xFF) {
        WriteUInt8(static_cast<uint8_t>(len));
    } else if (len < 0xFFFE) {
        WriteUInt8(0xFF);
        WriteUInt16(static_cast<uint16_t>(len));
    } else {
        WriteUInt8(0xFF);
        WriteUInt16(0xFFFF);
        WriteUInt32(static_cast<uint32_t>(len));
    }
}

bool ArchiveReader::Take(std::size_t n, const uint8_t*& p) {
    // Comparing with the remaining count avoids a sum that could overflow. A refused request
    // leaves the position where it was and makes the failure permanent.
    if (!m_ok || n > Remaining()) {
        m_ok = false;
        return false;
    }
    p = m_bytes.data() + m_pos;
    m_pos += n;
    return true;
}

bool ArchiveReader::ReadRaw(uint64_t& v, int n) {
    const uint8_t* p = nullptr;
    // Returning before v is touched means that the typed readers leave their output unchanged on
    // failure.
    if (!Take(static_cast<std::size_t>(n), p)) return false;
    v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return true;
}

bool ArchiveReader::ReadInt16(int16_t& v) {
    uint64_t raw;
    if (!ReadRaw(raw, 2)) return false;
    // Narrowed to 16 unsigned bits before the sign is applied: raw 0xFFFE gives -2.
    v = static_cast<int16_t>(static_cast<uint16_t>(raw));
    return true;
}

bool ArchiveReader::ReadUInt16(uint16_t& v) {
    uint64_t raw;
    if (!ReadRaw(raw, 2)) return false;
    v = static_cast<uint16_t>(raw);
    return true;
}

bool ArchiveReader::ReadUInt8(uint8_t& v) {
    uint64_t raw;
    if (!ReadRaw(raw, 1)) return false;
    v = static_cast<uint8_t>(raw);
    return true;
}

bool ArchiveReader::ReadInt32(int32_t& v) {
    uint64_t raw;
    if (!ReadRaw(raw, 4)) return false;
    v = static_cast<int32_t>(static_cast<uint32_t>(raw));
    return true;
}

bool ArchiveReader::ReadUInt32(uint32_t& v) {
    uint64_t raw;
    if (!ReadRaw(raw, 4)) return false;
    v = static_cast<uint32_t>(raw);
    return true;
}

bool ArchiveReader::ReadFloat(float& v) {
    uint64_t raw;
    if (!ReadRaw(raw, 4)) return false;
    v = std::bit_cast<float>(static_cast<uint32_t>(raw));
    return true;
}

bool ArchiveReader::ReadDouble(double& v) {
    uint64_t raw;
    if (!ReadRaw(raw, 8)) return false;
    v = std::bit_cast<double>(raw);
    return true;
}

// Decodes the prefix in steps: a first byte below FF is the length itself, otherwise a 16-bit word
// holds the length or a marker. The output string is assigned only after the whole text has been
// obtained.
bool ArchiveReader::ReadString(std::string& utf8, bool acceptWide) {
    uint8_t b;
    if (!ReadUInt8(b)) return false;
    uint64_t len = b;
    bool wide = false;
    if (b == 0xFF) {
        uint16_t w;
        if (!ReadUInt16(w)) return false;
        if (w == 0xFFFE && acceptWide) {
            // Wide form: a second, ordinary length prefix counting UTF-16 code units.
            wide = true;
            if (!ReadUInt8(b)) return false;
            len = b;
            if (b == 0xFF) {
                if (!ReadUInt16(w)) return false;
                len = w;
                if (w == 0xFFFF) {
                    uint32_t d;
                    if (!ReadUInt32(d)) return false;
                    len = d;
                }
            }
        } else if (w == 0xFFFF) {
            uint32_t d;
            if (!ReadUInt32(d)) return false;
            len = d;
        } else if (w == 0xFFFE) {
            // The reads so far succeeded, so the failure has to be recorded by hand for later
            // reads to fail too.
            m_ok = false;
            return false;
        } else {
            len = w;
        }
    }
    // Doubled in 64 bits, so even the largest 32-bit unit count cannot wrap.
    const uint64_t bytes = wide ? len * 2 : len;
    const uint8_t* p = nullptr;
    // The size is checked before the cast, which could cut it down where size_t has 32 bits. When
    // this check fails Take is not called, so m_ok is cleared below.
    if (bytes > Remaining() || !Take(static_cast<std::size_t>(bytes), p)) {
        m_ok = false;
        return false;
    }
    const std::string_view raw(reinterpret_cast<const char*>(p), static_cast<std::size_t>(bytes));
    utf8 = wide ? Utf16LeToUtf8(raw) : Cp1252ToUtf8(raw);
    return true;
}

}  // namespace lab
