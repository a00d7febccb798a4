#pragma once

#include <memory>
#include <string>

#include "shared/ui/framework/CDialog.h"

namespace lab {
class CEurosmart;
}

namespace vex {

class CVexApp;

// "Lecture paramètres carte Eurosmart": chooses which channel carries Ilaser and how many
// conversions are averaged, and shows both readings live every 50 ms.
class CEurosmartDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int ID_CLOSE = 2;
    static constexpr int ID_READ = 3;
    static constexpr int ID_STOP = 4;
    static constexpr int ID_ORDER0 = 110;
    static constexpr int ID_ORDER1 = 111;
    static constexpr int ID_RESULT = 1003;
    static constexpr int ID_AVG8 = 1006;
    static constexpr int ID_AVG128 = 1010;
    static constexpr int READING_TIMER = 1;

    explicit CEurosmartDlg(CVexApp& app, QWidget* parent = nullptr);
    ~CEurosmartDlg() override;

    void OnInitDialog() override;
    void OnRead();
    void OnStop();
    void OnTimer(int id) override;
    // "&Fermer", Escape and the window's close command: the settings are written in every case.
    void OnCancel() override;
    void OnOK() override { OnCancel(); }

    int m_channelOrder = 1;
    int m_averaging = 2;
    std::string m_result;
    std::unique_ptr<lab::CEurosmart> m_card;

protected:
    void DoDataExchange(lab::DataExchange& dx) override;

private:
    void EnableSettings(bool enabled);

    CVexApp& m_app;
};

}  // namespace vex
