#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace lab {

// Case-insensitive ASCII ordering, as registry key and value names compare.
struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

// The registry the DriverX configuration lives in: keys named by backslash paths holding
// 32-bit values. Either in memory, or a text file in the form regedit exports:
//   [System\CurrentControlSet\Services\DriverX\Parameters\eurosmart]
//   "PortBase"=dword:00000330
class RegistryStore {
public:
    RegistryStore() = default;
    explicit RegistryStore(std::string path) : m_path(std::move(path)) {}

    // Re-reads the file; false when it is missing, unreadable or not in the expected form.
    // Always true in memory.
    bool Load();
    // Writes the file (atomically); always true in memory.
    bool Flush();

    bool HasKey(const std::string& key) const;
    void CreateKey(const std::string& key);
    std::optional<uint32_t> Query(const std::string& key, const std::string& name) const;
    // False when the key does not exist.
    bool Set(const std::string& key, const std::string& name, uint32_t value);
    void Delete(const std::string& key, const std::string& name);

    std::string Text() const;
    // The file it reads and writes; nothing when in memory.
    const std::optional<std::string>& Path() const { return m_path; }
    // Replaces the contents with the parsed text; false (contents unchanged) when malformed.
    bool SetText(const std::string& text);

private:
    using Values = std::map<std::string, uint32_t, NoCaseLess>;
    std::optional<std::string> m_path;
    std::map<std::string, Values, NoCaseLess> m_keys;
};

}  // namespace lab
