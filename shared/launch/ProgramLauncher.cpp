#include "shared/launch/ProgramLauncher.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "shared/launch/CommandLine.h"
#include "shared/launch/FontPreparation.h"

namespace lab {
namespace {

using ModuleMain = int (*)(int, char**);

std::string ExecutableDir() {
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return ".";
    path.resize(static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Beside the executable in the build tree, in the private library folder once installed.
void* OpenModule(const char* file, const ProgramLaunch& launch, std::string* tried) {
    const std::string dir = ExecutableDir();
    for (const std::string& candidate :
         {dir + "/" + file, dir + "/" + launch.installedModuleDir + "/" + file}) {
        if (void* handle = dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL)) return handle;
        *tried = candidate + " : " + dlerror();
    }
    return nullptr;
}

}  // namespace

int LaunchProgram(int argc, char** argv, const ProgramLaunch& launch) {
    const char* file = launch.moduleFile;  // the windows draw text
    bool drawsText = true;
    CommandWords verbWords;
    std::vector<char*> verbArgv;
    if (IsBatchVerbInvocation(argc, argv, launch.verbs)) {
        std::string refused;
        const auto words = WithoutLanguage(ToCommandWords(argc, argv), &refused);
        if (!words) {
            std::fputs(RefusalText(refused, launch.program).c_str(), stderr);
            return 2;
        }
        verbWords = *words;
        for (std::string& word : verbWords) verbArgv.push_back(word.data());
        verbArgv.push_back(nullptr);
        argc = static_cast<int>(verbWords.size());
        argv = verbArgv.data();
        const BatchVerb* verb = NamedBatchVerb(argc, argv, launch.verbs);
        if (!verb || verb->run)
            return *RunBatchVerb(verbWords, launch.verbs, launch.program, launch.helpText,
                                 launch.versionNote);
        if (verb->module) file = verb->module;
        drawsText = verb->drawsText;
    } else {
        // Refused here, before the window module starts Qt, which without a display would
        // abort before any option is looked at.
        const CommandLine line = ParseCommandLine(ToCommandWords(argc, argv));
        if (!line.refused.empty()) {
            std::fputs(RefusalText(line.refused, launch.program).c_str(), stderr);
            return 2;
        }
    }
    std::string reason;
    ModuleMain entry = nullptr;
    {
        std::optional<FontPreparation> fonts;
        if (drawsText) fonts.emplace();
        void* module = OpenModule(file, launch, &reason);
        if (module) entry = reinterpret_cast<ModuleMain>(dlsym(module, "lab_module_main"));
    }
    if (!entry) {
        std::fprintf(stderr, "Installation incomplète : module %s introuvable (%s)\n", file,
                     reason.empty() ? "lab_module_main" : reason.c_str());
        return 1;
    }
    const int status = entry(argc, argv);
    // The module has closed its windows and written its files; the libraries' own clean-up at
    // exit (several milliseconds for Qt) has nothing left to save.
    std::fflush(nullptr);
    _exit(status);
}

}  // namespace lab
