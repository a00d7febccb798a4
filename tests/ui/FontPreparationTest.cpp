/*
 * Checks that fonts are configured as fontconfig's own start-up would do it, or that the work is
 * left to fontconfig where its fallbacks are needed. Each case runs in a forked child that loads
 * the configuration, inspects it and sends a description of what is wrong through a pipe. The
 * parent expects an empty text. One case compares folders, font counts and matches with a freshly
 * loaded configuration, and the other reads small files written for the test.
 */
#include "shared/launch/FontPreparation.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "tests/support/TestPaths.h"

namespace {

// Fontconfig's current configuration belongs to the process, so each case runs in a child:
// it returns what the child found wrong, empty when nothing was.
std::string InChild(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string problem = body();
        // The negation and the cast keep the compiler from warning about the ignored result.
        if (!problem.empty()) (void)!write(pipeEnds[1], problem.data(), problem.size());
        // _exit skips exit handlers and leaves the stdio buffers copied from the parent unflushed,
        // so pending test output is not printed twice.
        _exit(0);
    }
    // The parent must close its copy of the writing end, or read would never see the end of the
    // data and the loop would hang.
    close(pipeEnds[1]);
    std::string problem;
    char buffer[256];
    // Read to the end before waiting: a long text could fill the pipe, and the child would block
    // in write while the parent waited for it to finish.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) problem.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A crash in the body may leave the pipe empty, so the exit status has to be checked as well.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) problem += " (the child did not end well)";
    return problem;
}

std::set<std::string> FontDirs(FcConfig* config) {
    // A set makes the comparison independent of the order in which the folders are listed. The
    // names are copied before the list is released.
    std::set<std::string> dirs;
    FcStrList* list = FcConfigGetFontDirs(config);
    while (FcChar8* dir = FcStrListNext(list)) dirs.insert(reinterpret_cast<const char*>(dir));
    FcStrListDone(list);
    return dirs;
}

std::string MatchedFile(FcConfig* config, const char* family) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    // FcFontMatch needs a pattern that has gone through both substitutions, the configuration's
    // rules first and the defaults after them.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    // file points into match, so the name is copied before match is destroyed. Without a match the
    // name is empty.
    std::string name = match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch
                           ? reinterpret_cast<const char*>(file)
                           : "";
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return name;
}

int FontCount(FcConfig* config) {
    FcFontSet* set = FcConfigGetFonts(config, FcSetSystem);
    // -1 tells a missing font set from an empty one.
    return set ? set->nfont : -1;
}

TEST(FontPreparationTest, SystemConfigurationIsTheOneFcInitLoads) {
    EXPECT_EQ(InChild([] {
                  unsetenv("FONTCONFIG_FILE");
                  if (!lab::LoadFontConfiguration()) return std::string("FcInit did the work");
                  FcConfig* ours = FcConfigGetCurrent();
                  // This builds a second configuration without making it the current one, so the
                  // two can be compared side by side. The caller owns it and destroys it below,
                  // while ours stays with fontconfig.
                  FcConfig* theirs = FcInitLoadConfigAndFonts();
                  std::string problem;
                  if (FontDirs(ours) != FontDirs(theirs)) problem += "font folders differ; ";
                  // The last condition keeps two empty font sets from passing as equal.
                  if (FontCount(ours) != FontCount(theirs) || FontCount(ours) <= 0)
                      problem += "font counts differ; ";
                  // Generic names such as sans-serif are resolved by the configuration's rules, so
                  // a difference in the rules shows here even when the folders agree.
                  for (const char* family : {"Arial", "sans-serif", "monospace", "Times"})
                      if (MatchedFile(ours, family) != MatchedFile(theirs, family))
                          problem += std::string(family) + " matches another file; ";
                  FcConfigDestroy(theirs);
                  return problem;
              }),
              "");
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

struct OwnFileCase {
    const char* name;
    const char* body;  // inside <fontconfig>; @ stands for the test's folder
    bool loadedHere;   // false: left to FcInit
};

// A configuration file of the user's own (FONTCONFIG_FILE) is the one read, and one that would
// need FcInit's fallbacks is left to it, which still leaves a configuration for Qt.
TEST(FontPreparationTest, OwnConfigurationFileIsReadOrLeftToFcInit) {
    // Only the first file is complete. The second names no cache folder and the third breaks off
    // inside a tag, and both are expected to give false.
    const OwnFileCase cases[] = {
        {"fonts and cache", "<dir>@/fonts</dir><cachedir>@/cache</cachedir>", true},
        {"no cache folder", "<dir>@/fonts</dir>", false},
        {"damaged", "<dir>@/fonts</di", false},
    };
    for (const OwnFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = labtest::TempDir();
        std::string body = c.body;
        // The search starts from the front after each replacement, so the folder's path itself
        // must contain no @.
        for (std::size_t at; (at = body.find('@')) != std::string::npos;) body.replace(at, 1, dir);
        std::filesystem::create_directories(dir + "/fonts");
        WriteFile(dir + "/fonts.conf",
                  "<?xml version=\"1.0\"?>\n<fontconfig>" + body + "</fontconfig>\n");
        EXPECT_EQ(InChild([&] {
                      // Set before loading, because fontconfig reads the variable when it looks
                      // for its file. It changes only the child's environment, so the next case is
                      // not affected.
                      setenv("FONTCONFIG_FILE", (dir + "/fonts.conf").c_str(), 1);
                      std::fclose(stderr);  // fontconfig's complaint about the damaged file
                      const bool here = lab::LoadFontConfiguration();
                      std::string problem;
                      if (here != c.loadedHere) problem += "loaded by the wrong path; ";
                      // Asked for in every case, since a configuration must be there even when the
                      // loading was left to FcInit.
                      FcConfig* current = FcConfigGetCurrent();
                      if (!current) return problem + "no configuration";
                      const std::set<std::string> dirs = FontDirs(current);
                      // The folders are compared only when the file was loaded here, because
                      // fallbacks may add folders of their own.
                      if (c.loadedHere && dirs != std::set<std::string>{dir + "/fonts"})
                          problem += "not the file's folders; ";
                      return problem;
                  }),
                  "");
    }
}

}  // namespace
