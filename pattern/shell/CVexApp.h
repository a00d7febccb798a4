#pragma once

#include <cstdint>

#include "shared/instruments/InstrumentSet.h"

class QDialog;

namespace goniax {

// The pattern program's application object: the instrument and scan settings that every .dia
// file carries, and the count of open documents.
class CVexApp {
public:
    // The scan's half-angle of a new program, in degrees.
    static constexpr float DEFAULT_SCAN_HALF_ANGLE = 30.0f;

    CVexApp() = default;
    CVexApp(const CVexApp&) = delete;
    CVexApp& operator=(const CVexApp&) = delete;
    virtual ~CVexApp() = default;

    // True while another document may be opened.
    bool CanOpenDocument() const;

    int16_t m_docCounter = 0;  // number of the next document; never goes back
    int16_t m_maxDocs = 4;
    int16_t m_nDocs = 0;
    QDialog* m_pFitDlg = nullptr;  // the open modeless regression dialog

    // The program's instruments: every card object gets its transport from them, every meter
    // link its serial line.
    lab::InstrumentSet m_instruments;

    // Settings saved in every .dia file.
    float m_axisSpeed = 360.0f;  // degrees per minute
    int16_t m_meterPort = 0;     // 0 COM1, 1 COM2
    int16_t m_meterType = 0;     // 0 Labmaster, 1 Labmaster Ultima
    int16_t m_adChannel = 0;     // 0..7
    int16_t m_adAvgIndex = 3;    // samples = 4^index
    int16_t m_adAvgCount = 64;
    int16_t m_adBipolar = 0;  // 0 unipolar, 1 bipolar
    int16_t m_scanPoints = 61;
    int16_t m_detector = 0;  // 0 photodiode on the A/D card, 1 LM2 head on the Labmaster
    float m_scanHalfAngle = DEFAULT_SCAN_HALF_ANGLE;  // degrees
};

}  // namespace goniax
