#pragma once

// A private folder for a library's scratch files, under $TMPDIR (or /tmp), named
// "<prefix>.<pid>.<n>". It goes with everything in it when the object does; one left by a process
// that was killed is removed by the next ScratchFolder of the same prefix.
//
//     lab::ScratchFolder scratch(".~xlsx");
//     if (!scratch.Ok()) return failed(lab::SystemReason(scratch.Error()));
//     options.tmpdir = scratch.Path().data();

#include <string>

namespace lab {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool Ok() const { return !m_path.empty(); }
    int Error() const { return m_error; }
    // "" when the folder could not be made.
    const std::string& Path() const { return m_path; }

    // The folder scratch folders of that prefix are made in.
    static std::string Parent();
    // Removes the scratch folders of that prefix whose process has ended; returns how many.
    static int RemoveStale(const std::string& prefix);

private:
    std::string m_path;
    int m_error = 0;
};

}  // namespace lab
