#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shared/instruments/MeterQueryCycle.h"
#include "shared/ui/dialogs/LabmasterTexts.h"
#include "shared/ui/dialogs/MeterSettings.h"
#include "shared/ui/framework/CDialog.h"
#include "shared/ui/framework/DialogTimerControl.h"

namespace lab {

class CLabmasterLink;

// "Connexion du Labmaster": chooses the meter's model and port and shows its readings until
// the user stops, so the connection can be checked before measuring.
class CLabmasterDlg : public CDialog {
    Q_OBJECT
public:
    static constexpr int ID_CLOSE = 2;
    static constexpr int ID_COM1 = 109;
    static constexpr int ID_COM2 = 110;
    static constexpr int ID_LABMASTER = 111;
    static constexpr int ID_ULTIMA = 112;
    static constexpr int ID_RESULT = 1003;
    // The two programs number the "&Lire" button differently.
    static int ReadButtonId(LabmasterTextStyle style) {
        return style == LabmasterTextStyle::Bench ? 5 : 3;
    }

    CLabmasterDlg(MeterSettings& settings, LabmasterTextStyle style, QWidget* parent = nullptr);
    ~CLabmasterDlg() override;

    void OnInitDialog() override;
    // "&Lire" / "&Arrêter".
    void OnRead();
    void OnTimer(int id) override;
    // "&Fermer", Escape and the window's close command.
    void OnCancel() override;
    void OnOK() override { OnCancel(); }

    int m_port = 0;
    int m_model = 0;
    std::string m_result;
    bool m_reading = false;
    int16_t m_queryCount = 0;
    std::unique_ptr<CLabmasterLink> m_link;

    const MeterQueryCycle& Cycle() const { return m_cycle; }
    int ReadButtonId() const { return ReadButtonId(m_style); }

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    void StoreSettings();
    void StopReading();
    MeterQueryCycle::Rules Rules();

    MeterSettings& m_settings;
    LabmasterTextStyle m_style;
    DialogTimerControl m_timerControl{*this};
    MeterQueryCycle m_cycle;
};

}  // namespace lab
