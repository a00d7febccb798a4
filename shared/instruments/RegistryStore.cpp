/*
 * Holds registry keys as nested ordered maps, key to value name to 32-bit number, and converts
 * them to and from text. Edits stay in memory until Flush writes the whole map out again. Where
 * there is a file, a successful Load replaces everything held, including edits not yet flushed.
 */
#include "shared/instruments/RegistryStore.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <vector>

#include "shared/core/FileIO.h"

namespace lab {

// The casts matter because std::tolower is undefined for negative char values. Names that differ
// only in case share one map entry, which keeps the spelling first inserted.
bool NoCaseLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool RegistryStore::Load() {
    if (!m_path) return true;
    const auto bytes = ReadWholeFile(*m_path);
    if (!bytes) return false;
    return SetText(std::string(bytes->begin(), bytes->end()));
}

bool RegistryStore::Flush() {
    if (!m_path) return true;
    const std::string text = Text();
    return WriteFileAtomically(
        *m_path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool RegistryStore::HasKey(const std::string& key) const {
    return m_keys.count(key) != 0;
}

void RegistryStore::CreateKey(const std::string& key) {
    m_keys[key];
}

std::optional<uint32_t> RegistryStore::Query(const std::string& key,
                                             const std::string& name) const {
    const auto k = m_keys.find(key);
    if (k == m_keys.end()) return std::nullopt;
    const auto v = k->second.find(name);
    if (v == k->second.end()) return std::nullopt;
    return v->second;
}

// Does not create the key, so CreateKey or a parsed section has to come first; an existing value
// is overwritten.
bool RegistryStore::Set(const std::string& key, const std::string& name, uint32_t value) {
    const auto k = m_keys.find(key);
    if (k == m_keys.end()) return false;
    k->second[name] = value;
    return true;
}

void RegistryStore::Delete(const std::string& key, const std::string& name) {
    const auto k = m_keys.find(key);
    if (k != m_keys.end()) k->second.erase(name);
}

std::string RegistryStore::Text() const {
    std::string text;
    for (const auto& [key, values] : m_keys) {
        text += "[" + key + "]\n";
        for (const auto& [name, value] : values) {
            char line[32];
            std::snprintf(line, sizeof line, "=dword:%08x\n", value);
            text += "\"" + name + "\"" + line;
        }
        text += "\n";
    }
    return text;
}

bool RegistryStore::SetText(const std::string& text) {
    // Filled aside and moved into m_keys only at the end, so an early return cannot leave half a
    // file loaded.
    std::map<std::string, Values, NoCaseLess> keys;
    // Points into a map node, which stays in place while further sections are inserted.
    Values* current = nullptr;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';' || line.rfind("Windows Registry Editor", 0) == 0)
            continue;
        if (line.front() == '[') {
            if (line.size() < 3 || line.back() != ']') return false;
            current = &keys[line.substr(1, line.size() - 2)];
            continue;
        }
        const std::string marker = "\"=dword:";
        const size_t end = line.find(marker);
        // For "PortBase"=dword:00000330 the marker is found at 9, the closing quote, so the name
        // is the 8 characters from 1. An end below 2 would mean an empty name.
        if (!current || line.front() != '"' || end == std::string::npos || end < 2) return false;
        const char* digits = line.data() + end + marker.size();
        const char* last = line.data() + line.size();
        uint32_t value = 0;
        const auto [ptr, ec] = std::from_chars(digits, last, value, 16);
        // The length test catches what from_chars lets through: nine digits with leading zeros do
        // not overflow.
        if (ec != std::errc() || ptr != last || last - digits > 8) return false;
        (*current)[line.substr(1, end - 1)] = value;
    }
    m_keys = std::move(keys);
    return true;
}

}  // namespace lab
