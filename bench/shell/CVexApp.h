#pragma once

#include <cstdint>

#include "shared/instruments/InstrumentSet.h"

namespace vex {

class CVexDoc;

// The bench program's application object: the instrument settings that every .ban file
// carries, and the table of open documents.
class CVexApp {
public:
    static constexpr int16_t DOC_SLOTS = 8;

    CVexApp() = default;
    CVexApp(const CVexApp&) = delete;
    CVexApp& operator=(const CVexApp&) = delete;
    virtual ~CVexApp() = default;

    // The active document (m_docs[m_curDoc]), or nullptr when that slot is free.
    CVexDoc* CurrentDoc() const;
    // True while another document may be opened.
    bool CanOpenDocument() const;

    // Saved settings.
    int16_t m_meterType = 0;     // 0 Labmaster, 1 Labmaster Ultima
    int16_t m_meterPort = 0;     // 0 COM1, 1 COM2
    int16_t m_channelOrder = 1;  // 0: Ilaser on channel 0; 1: Ilaser on channel 1
    int16_t m_averaging = 2;     // 2^(m_averaging + 3) samples per reading
    int16_t m_acqInterval = 5;   // seconds between timed readings

    // Document table; a free slot is null. Documents register and unregister themselves.
    CVexDoc* m_docs[DOC_SLOTS] = {};
    int16_t m_maxDocs = DOC_SLOTS;
    int16_t m_nDocs = 0;
    int16_t m_curDoc = 0;

    // The modeless regression dialog and point editor are open.
    int32_t m_fitDlgOpen = 0;
    int32_t m_editDlgOpen = 0;

    // The program's instruments: every card object gets its transport from them, every meter
    // link its serial line.
    lab::InstrumentSet m_instruments;
};

}  // namespace vex
