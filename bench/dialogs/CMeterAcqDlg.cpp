/*
 * Holds the card, the meter link and the status text for the measuring dialogs derived from it.
 * OpenCard creates the card that ReadCardVolts reads, and LinkMeter attaches the meter that
 * m_cycle queries. Powers accepted or given up reach the derived dialog through its two virtual
 * callbacks.
 */
#include "bench/dialogs/CMeterAcqDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "bench/document/AcqRules.h"
#include "bench/shell/CVexApp.h"
#include "shared/instruments/CEurosmart.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/ui/framework/DialogControls.h"

namespace vex {

CMeterAcqDlg::CMeterAcqDlg(CVexApp& app, QWidget* parent)
    : CDialog(parent),
      m_app(app),
      m_cycle(m_timerControl,
              BenchPowerRules(
                  m_power, [this](float milliwatts) { OnPowerAccepted(milliwatts); },
                  [this] { OnPowerMissing(); })) {
    setWindowModality(Qt::WindowModal);
}

CMeterAcqDlg::~CMeterAcqDlg() = default;

QGroupBox* CMeterAcqDlg::StatusFrame(int statusId) {
    auto* frame = new QGroupBox;
    auto* frameLayout = new QVBoxLayout(frame);
    auto* status = lab::WithId(new QLabel, statusId);
    status->setMinimumSize(260, 90);
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frameLayout->addWidget(status);
    return frame;
}

void CMeterAcqDlg::OpenCard(const char* welcome) {
    m_card = std::make_unique<lab::CEurosmart>(m_app.m_instruments.Cards());
    m_status = lab::Translated("vex::texts",
                               CardOpenStatus(m_card->m_connected, m_card->m_present, welcome));
    // The document is tested here, so a derived dialog has to set m_doc before calling OpenCard.
    EnableControl(ID_ACQUIRE, m_card->m_connected && m_card->m_present && m_doc);
}

float CMeterAcqDlg::ReadCardVolts(int channel) {
    return m_card ? m_card->ReadVolts(channel, 0, SamplesForAveraging(m_app.m_averaging))
                  : lab::NO_VALUE;
}

void CMeterAcqDlg::LinkMeter() {
    m_link = std::make_unique<lab::CLabmasterLink>(
        m_app.m_instruments.Meter(m_app.m_meterType, m_app.m_meterPort));
    m_cycle.SetLink(m_link.get());
}

void CMeterAcqDlg::UnlinkMeter() {
    // The cycle holds a plain pointer to the link, so it is stopped and detached before the link
    // is destroyed.
    m_cycle.Stop();
    m_cycle.SetLink(nullptr);
    m_link.reset();
}

}  // namespace vex
