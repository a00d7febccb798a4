/*
 * Stores the series temperatures as text beside the document, the position of a line telling which
 * series it belongs to. Reading tolerates a missing file, while writing reports its failures. The
 * threshold method and the construction flag are not stored.
 */
#include "bench/document/DiodeAnalysis.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "shared/core/CrtFormat.h"

namespace vex {

bool DiodeAnalysis::HasTemperature() const {
    for (double c : celsius)
        if (!lab::IsNoValue(c)) return true;
    return false;
}

std::string TemperatureFilePath(const std::string& documentPath) {
    return documentPath + ".temp";
}

void ReadTemperatures(const std::string& documentPath, DiodeAnalysis& analysis) {
    // Cleared first, so that a missing or short file cannot leave earlier temperatures in place.
    for (double& c : analysis.celsius) c = lab::NO_VALUE;
    std::ifstream in(TemperatureFilePath(documentPath));
    std::string line;
    for (double& c : analysis.celsius) {
        if (!std::getline(in, line)) break;
        char* end = nullptr;
        const double value = std::strtod(line.c_str(), &end);
        // The whole line must be a finite number: "25.5" is taken, while "25 C", "nan" and an
        // empty line are not.
        if (end != line.c_str() && *end == '\0' && std::isfinite(value)) c = value;
    }
}

lab::FileResult WriteTemperatures(const std::string& documentPath, const DiodeAnalysis& analysis) {
    const std::string path = TemperatureFilePath(documentPath);
    if (!analysis.HasTemperature()) {
        // A side file left from an earlier save would give the series back temperatures the
        // user has cleared.
        if (std::remove(path.c_str()) != 0 && errno != ENOENT)
            return lab::FileResult::FileFailure(lab::MSG_SAVE_FAILED, path, std::strerror(errno));
        return lab::FileResult::Success();
    }
    std::string text;
    for (double c : analysis.celsius) {
        // Seventeen significant digits are enough to read the same double back. Temperatures of
        // 25, none and 30 give "25", an empty line and "30", so the third stays third.
        if (!lab::IsNoValue(c)) text += lab::CrtFormat("%.17g", c);
        text += '\n';
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    return lab::WriteExportFile(path, {bytes, text.size()});
}

}  // namespace vex
