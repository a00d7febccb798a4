#pragma once

// A small file in a state folder saying what this process is in the middle of doing to a file
// elsewhere, locked for as long as the work lasts. It appears under its name whole and already
// locked, so a record whose lock can be taken was left by a process that ended mid-way: the
// next one finishes or undoes the work, then removes it.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace lab {

class HeldRecord {
public:
    HeldRecord() = default;
    // Writes contents as folder/name, replacing a record of that name (the caller has settled
    // it), and holds its lock. durable: synced to the disk, with the folder, before it returns.
    HeldRecord(const std::string& folder, const std::string& name,
               std::span<const uint8_t> contents, bool durable);
    // Release().
    ~HeldRecord();
    HeldRecord(const HeldRecord&) = delete;
    HeldRecord& operator=(const HeldRecord&) = delete;

    bool Ok() const { return m_fd >= 0; }
    // The record goes: the work is done or undone.
    void Release();
    // The record stays for the next one to settle, as if this process had been killed: the work
    // could be neither done nor undone.
    void Abandon();

private:
    std::string m_path;
    int m_fd = -1;
};

// A record another process left or holds.
struct LeftRecord {
    std::vector<uint8_t> contents;
    // Its holder is still at work (the lock is taken).
    bool held = false;
};

// Reads folder/name; when its holder has ended, calls settle with the contents, and removes
// the record if settle returns true. False when there is no such record.
bool VisitRecord(const std::string& folder, const std::string& name, LeftRecord& record,
                 const std::function<bool(const std::vector<uint8_t>&)>& settle);

// VisitRecord for at most `limit` records of folder, and removes the unfinished records that
// killed processes left while writing one. Returns how many were settled.
int SettleLeftRecords(
    const std::string& folder, int limit,
    const std::function<bool(const std::string& name, const std::vector<uint8_t>&)>& settle);

}  // namespace lab
