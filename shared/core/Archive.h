#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

// Little-endian byte stream writer for the document formats.
class ArchiveWriter {
public:
    void WriteInt16(int16_t v) { WriteRaw(static_cast<uint16_t>(v), 2); }
    void WriteUInt16(uint16_t v) { WriteRaw(v, 2); }
    void WriteUInt8(uint8_t v) { m_bytes.push_back(v); }
    void WriteInt32(int32_t v) { WriteRaw(static_cast<uint32_t>(v), 4); }
    void WriteUInt32(uint32_t v) { WriteRaw(v, 4); }
    void WriteFloat(float v);
    void WriteDouble(double v);
    // Archive string: length prefix (1, 3 or 7 bytes) then Windows-1252 bytes, no terminator.
    // With allowWide, a text that Windows-1252 cannot hold is written in the 0xFF 0xFFFE UTF-16LE
    // form instead (for readers that accept it), so it survives a save whole.
    void WriteString(std::string_view utf8, bool allowWide = false);

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    void WriteRaw(uint64_t v, int n);
    void WriteLength(std::size_t len);
    std::vector<uint8_t> m_bytes;
};

// Reader over a byte buffer. Every read reports failure instead of reading past the end; once a
// read has failed, all later reads fail too, so a caller may check Ok() once at the end.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    bool ReadInt16(int16_t& v);
    bool ReadUInt16(uint16_t& v);
    bool ReadUInt8(uint8_t& v);
    bool ReadInt32(int32_t& v);
    bool ReadUInt32(uint32_t& v);
    bool ReadFloat(float& v);
    bool ReadDouble(double& v);
    // Reads an archive string into UTF-8. With acceptWide, the 0xFF 0xFFFE form announcing a
    // UTF-16LE string is accepted as well (the bench files may hold it).
    bool ReadString(std::string& utf8, bool acceptWide = false);

    bool Ok() const { return m_ok; }
    std::size_t Position() const { return m_pos; }
    std::size_t Remaining() const { return m_bytes.size() - m_pos; }

private:
    bool Take(std::size_t n, const uint8_t*& p);
    bool ReadRaw(uint64_t& v, int n);

    std::span<const uint8_t> m_bytes;
    std::size_t m_pos = 0;
    bool m_ok = true;
};

// The bytes item.Serialize(ArchiveWriter&) writes.
template <class Item>
std::vector<uint8_t> ArchiveBytes(const Item& item) {
    ArchiveWriter ar;
    item.Serialize(ar);
    return ar.TakeBytes();
}

// Reads item from bytes with item.Serialize(ArchiveReader&); false when that refuses them.
template <class Item>
bool ReadArchiveBytes(Item& item, std::span<const uint8_t> bytes) {
    ArchiveReader ar(bytes);
    return item.Serialize(ar);
}

}  // namespace lab
