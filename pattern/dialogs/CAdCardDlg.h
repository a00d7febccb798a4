#pragma once

#include <memory>
#include <string>

#include "shared/ui/framework/CDialog.h"

namespace lab {
class CEurosmart;
}

namespace goniax {

class CVexApp;

// "Carte analogique/numérique": channel, range and averaging of the A/D card for the scan,
// with a live reading.
class CAdCardDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int TIMER_READ = 1;
    static constexpr int READ_PERIOD_MS = 50;

    explicit CAdCardDlg(CVexApp& app, QWidget* parent = nullptr);
    ~CAdCardDlg() override;

    void OnInitDialog() override;
    void OnTimer(int id) override;
    void OnCancel() override;
    void OnRead();  // "&Lire" / "&Arrêter"

    int16_t m_channel = 0;
    int16_t m_avgIndex = 0;
    int16_t m_sampleCount = 1;
    int m_mode = 0;
    std::string m_result;
    bool m_reading = false;

    lab::CEurosmart* Card() const { return m_card.get(); }

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    // Takes the channel and the averaging from the two lists.
    void TakeChoices();
    void LockChoices(bool locked);

    CVexApp& m_app;
    std::unique_ptr<lab::CEurosmart> m_card;
    // Whether the entry shown in each list was picked from it (rather than typed).
    bool m_channelPicked = false;
    bool m_countPicked = false;
};

}  // namespace goniax
