#pragma once

#include <string>

#include "shared/core/TranslationMarker.h"

// Texts shown by the bench acquisition dialogs (UTF-8).
namespace vex::texts {

inline constexpr const char* DRIVER_X_ERROR =
    QT_TRANSLATE_NOOP("vex::texts", "Erreur de connexion à Driver X !");
inline constexpr const char* CARD_NOT_FOUND =
    QT_TRANSLATE_NOOP("vex::texts", "Carte Eurosmart non trouvée !");
inline constexpr const char* METER_READ_ERROR =
    QT_TRANSLATE_NOOP("vex::texts", "Erreur de lecture Labmaster !");
inline constexpr const char* CARD_READ_ERROR =
    QT_TRANSLATE_NOOP("vex::texts", "Erreur de lecture carte Eurosmart !");
inline constexpr const char* SERIES_FULL =
    QT_TRANSLATE_NOOP("vex::texts", "Acq. terminées pour cette série !");
inline constexpr const char* SERIES_WELCOME =
    QT_TRANSLATE_NOOP("vex::texts",
                      "Pour chaque température, choisir une autre série.\n"
                      "Cliquer sur Acquérir pour prendre UNE mesure.");
inline constexpr const char* TIMED_WELCOME = QT_TRANSLATE_NOOP(
    "vex::texts",
    "Spécifier l'intervalle de temps entre les acquisitions et cliquer sur Acquérir...");
inline constexpr const char* PARAMS_WELCOME =
    QT_TRANSLATE_NOOP("vex::texts", "Ilaser(mA): ?\nVlaser(V): ?");

// The printf formats of the texts below; the windows pass them translated.
inline constexpr const char* SERIES_POINT_FORMAT = QT_TRANSLATE_NOOP(
    "vex::texts", "Série %d: %d/%d\nILaser(mA):%1.2f\nVLaser(V) :%1.2f\nP(mW) :%11.3e");
inline constexpr const char* SERIES_CLEARED_FORMAT =
    QT_TRANSLATE_NOOP("vex::texts", "Série %d initialisée !");
inline constexpr const char* SERIES_COUNT_FORMAT =
    QT_TRANSLATE_NOOP("vex::texts", "Nb. de mesures dans la série: %d");
inline constexpr const char* SERIES_SORTING_FORMAT =
    QT_TRANSLATE_NOOP("vex::texts", "Classement série %d");
inline constexpr const char* CONVERSION_ERROR_FORMAT =
    QT_TRANSLATE_NOOP("vex::texts", "(%d)\nErreur de conversion A/N !");

// series and row counted from 0; shown as the user counts them (series + 1, row as is).
std::string SeriesPoint(int series, int row, int rowCapacity, float currentMa, float voltage,
                        float powerMw, const char* format = SERIES_POINT_FORMAT);
std::string SeriesCleared(int series, const char* format = SERIES_CLEARED_FORMAT);
std::string SeriesCountText(int count, const char* format = SERIES_COUNT_FORMAT);
std::string SeriesSorting(int series, const char* format = SERIES_SORTING_FORMAT);

// pointIndex is the row just written; the elapsed time shown is (pointIndex + 1) x interval.
std::string TimedPoint(int pointIndex, int rowCapacity, int interval, float currentMa,
                       float powerMw);

std::string ParamsReading(float currentMa, float voltage);
std::string ParamsConversionError(int samples, const char* format = CONVERSION_ERROR_FORMAT);

}  // namespace vex::texts
