/*
 * Formats the messages of the acquisition dialogs from measured values. Formats passed in may be
 * translations, so each must keep the number, order and types of the conversions in its default.
 */
#include "bench/dialogs/AcqTexts.h"

#include "shared/core/CrtFormat.h"

namespace vex::texts {

// Expects three integers and then three floating-point conversions; series 0 and row 5 read as
// series 1, point 5.
std::string SeriesPoint(int series, int row, int rowCapacity, float currentMa, float voltage,
                        float powerMw, const char* format) {
    return lab::CrtFormat(format, series + 1, row, rowCapacity, static_cast<double>(currentMa),
                          static_cast<double>(voltage), static_cast<double>(powerMw));
}

std::string SeriesCleared(int series, const char* format) {
    return lab::CrtFormat(format, series + 1);
}

std::string SeriesCountText(int count, const char* format) {
    return lab::CrtFormat(format, count);
}

std::string SeriesSorting(int series, const char* format) {
    return lab::CrtFormat(format, series + 1);
}

// Point index 4 at an interval of 10 shows as point 5 at 50 s, so the first point is at one
// interval, not at zero.
std::string TimedPoint(int pointIndex, int rowCapacity, int interval, float currentMa,
                       float powerMw) {
    return lab::CrtFormat("%d/%d\nt(s): %d\nILaser(mA): %1.2f\nP(mW): %11.3e", pointIndex + 1,
                          rowCapacity, (pointIndex + 1) * interval, static_cast<double>(currentMa),
                          static_cast<double>(powerMw));
}

std::string ParamsReading(float currentMa, float voltage) {
    return lab::CrtFormat("Ilaser(mA): %6.2f\nVlaser(V): %6.2f", static_cast<double>(currentMa),
                          static_cast<double>(voltage));
}

std::string ParamsConversionError(int samples, const char* format) {
    return lab::CrtFormat(format, samples);
}

}  // namespace vex::texts
