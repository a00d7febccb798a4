#include "shared/launch/FontPreparation.h"

#include <dlfcn.h>

namespace lab {
namespace {

// The few fontconfig calls used, looked up in the library opened at run time (the pointers
// are opaque FcConfig and FcStrList objects).
struct FontconfigCalls {
    int (*init)() = nullptr;
    void* (*create)() = nullptr;
    int (*parseAndLoad)(void*, const unsigned char*, int) = nullptr;
    void* (*cacheDirs)(void*) = nullptr;
    unsigned char* (*nextString)(void*) = nullptr;
    void (*doneStrings)(void*) = nullptr;
    int (*setCurrent)(void*) = nullptr;
    void (*destroy)(void*) = nullptr;

    bool Complete() const {
        return init && create && parseAndLoad && cacheDirs && nextString && doneStrings &&
               setCurrent && destroy;
    }
};

template <typename F>
void Find(void* library, const char* name, F* call) {
    *call = reinterpret_cast<F>(dlsym(library, name));
}

FontconfigCalls OpenFontconfig() {
    FontconfigCalls fc;
    void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return fc;
    Find(library, "FcInit", &fc.init);
    Find(library, "FcConfigCreate", &fc.create);
    Find(library, "FcConfigParseAndLoad", &fc.parseAndLoad);
    Find(library, "FcConfigGetCacheDirs", &fc.cacheDirs);
    Find(library, "FcStrListNext", &fc.nextString);
    Find(library, "FcStrListDone", &fc.doneStrings);
    Find(library, "FcConfigSetCurrent", &fc.setCurrent);
    Find(library, "FcConfigDestroy", &fc.destroy);
    return fc;
}

bool HasCacheDir(const FontconfigCalls& fc, void* config) {
    void* dirs = fc.cacheDirs(config);
    if (!dirs) return false;
    const bool any = fc.nextString(dirs) != nullptr;
    fc.doneStrings(dirs);
    return any;
}

bool Load(const FontconfigCalls& fc) {
    if (!fc.Complete()) {
        if (fc.init) fc.init();
        return false;
    }
    if (void* config = fc.create()) {
        // A null file name is the default file, as for FcInit.
        const bool ready =
            fc.parseAndLoad(config, nullptr, 1) && HasCacheDir(fc, config) && fc.setCurrent(config);
        fc.destroy(config);  // the current configuration holds its own reference
        if (ready) return true;
    }
    fc.init();
    return false;
}

}  // namespace

bool LoadFontConfiguration() {
    return Load(OpenFontconfig());
}

// The library is opened before the thread starts: the loader takes one library at a time, and
// mapping libraries is slower while another thread of the process runs.
FontPreparation::FontPreparation() {
    const FontconfigCalls fc = OpenFontconfig();
    if (fc.init) m_thread = std::thread([fc] { Load(fc); });
}

FontPreparation::~FontPreparation() {
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace lab
