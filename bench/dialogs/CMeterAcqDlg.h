#pragma once

#include <memory>
#include <string>

#include "shared/core/NoValue.h"
#include "shared/instruments/MeterQueryCycle.h"
#include "shared/ui/framework/CDialog.h"
#include "shared/ui/framework/DialogTimerControl.h"

class QGroupBox;

namespace lab {
class CEurosmart;
class CLabmasterLink;
}  // namespace lab

namespace vex {

class CVexApp;
class CVexDoc;

// What the two measuring dialogs share: the Eurosmart card read for the laser, the power meter
// polled through one query cycle, and the status text under the controls. The dialog is modal
// to the program's windows only, so the simulated bench panel and the serial window stay
// usable while measuring.
class CMeterAcqDlg : public lab::CDialog {
    Q_OBJECT
public:
    static constexpr int ID_CLOSE = 2;
    static constexpr int ID_ACQUIRE = 3;

    ~CMeterAcqDlg() override;

    std::string m_status;
    float m_power = lab::NO_VALUE;
    std::unique_ptr<lab::CEurosmart> m_card;
    std::unique_ptr<lab::CLabmasterLink> m_link;

    const lab::MeterQueryCycle& Cycle() const { return m_cycle; }

protected:
    CMeterAcqDlg(CVexApp& app, QWidget* parent);

    // The meter's accepted power in mW, and a query given up.
    virtual void OnPowerAccepted(float milliwatts) = 0;
    virtual void OnPowerMissing() = 0;

    // The framed status label, under the dialog's own controls.
    static QGroupBox* StatusFrame(int statusId);
    // Opens the card and shows its state with the dialog's welcome text; "&Acquérir" is
    // enabled when the card answers and there is a document.
    void OpenCard(const char* welcome);
    // Reads one A/D channel with the application's averaging; NO_VALUE without a card.
    float ReadCardVolts(int channel);
    void LinkMeter();
    // Ends the query cycle and lets the meter go.
    void UnlinkMeter();

    CVexApp& m_app;
    CVexDoc* m_doc = nullptr;
    lab::DialogTimerControl m_timerControl{*this};
    lab::MeterQueryCycle m_cycle;
};

}  // namespace vex
