#pragma once

// Fontconfig reads its whole configuration on first use, which takes several milliseconds. A
// module that draws text needs it at once, so the launcher has a thread read it while the
// module's libraries load; Qt later finds fontconfig ready. Nothing here links fontconfig:
// the library is opened at run time, so the launcher's other verbs never load it.

#include <thread>

namespace lab {

// Loads the configuration FcInit would load (the default file, or FONTCONFIG_FILE, with what
// it includes) and makes it fontconfig's current one, without the descriptions of the unused
// templates that FcInit also parses for the configuration tools: about a third of its time.
// A file that does not load, or names no cache folder, is left to FcInit and its fallbacks.
// Returns false when FcInit did the work, or when fontconfig is not installed.
bool LoadFontConfiguration();

// Reads the configuration in a thread from construction to destruction.
class FontPreparation {
public:
    FontPreparation();
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

private:
    std::thread m_thread;
};

}  // namespace lab
