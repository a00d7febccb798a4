/*
 * Shows the laser current and voltage read from the card while the user picks the channel order
 * and the averaging. OnInitDialog opens the card and copies the application's settings into
 * members, and DoDataExchange carries them between members and controls. OnRead and OnStop start
 * and end the timer, and its ticks reach OnTimer. OnCancel is the way out that writes the settings
 * back to the application.
 */
#include "bench/dialogs/CEurosmartDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bench/dialogs/AcqTexts.h"
#include "bench/document/AcqRules.h"
#include "bench/shell/CVexApp.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CEurosmart.h"
#include "shared/ui/dialogs/FocusHandOver.h"
#include "shared/ui/framework/DialogControls.h"

namespace vex {

CEurosmartDlg::CEurosmartDlg(CVexApp& app, QWidget* parent) : CDialog(parent), m_app(app) {
    setWindowTitle(tr("Lecture paramètres carte Eurosmart"));
    // Modal to the program's windows only: the simulated bench panel and the serial window
    // stay usable while measuring.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    auto* channels = new QGroupBox(tr("Voies d'acquisition"));
    auto* channelsLayout = new QVBoxLayout(channels);
    channelsLayout->addWidget(
        lab::WithId(new QRadioButton(tr("&Ilaser voie 0, Vlaser voie 1")), ID_ORDER0));
    channelsLayout->addWidget(
        lab::WithId(new QRadioButton(tr("Ilaser voie 1, &Vlaser voie 0")), ID_ORDER1));
    left->addWidget(channels);
    auto* frame = new QGroupBox;
    auto* frameLayout = new QVBoxLayout(frame);
    auto* result = lab::WithId(new QLabel, ID_RESULT);
    result->setMinimumSize(200, 50);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frameLayout->addWidget(result);
    left->addWidget(frame);
    auto* average = new QGroupBox(QStringLiteral("Moyenne"));
    auto* averageLayout = new QHBoxLayout(average);
    const char* counts[] = {"&8", "&16", "&32", "&64", "1&28"};
    // The ids run on from ID_AVG8 (1006) to ID_AVG128 (1010), so the index of the checked button
    // is the setting itself: "&8" gives 0 and "1&28", at 1006 + 4, gives 4.
    for (int i = 0; i < 5; ++i)
        averageLayout->addWidget(lab::WithId(new QRadioButton(counts[i]), ID_AVG8 + i));
    left->addWidget(average);
    layout->addLayout(left);

    auto* buttons = new QVBoxLayout;
    auto* read = lab::WithId(new QPushButton(tr("&Lire")), ID_READ);
    auto* stop = lab::WithId(new QPushButton(tr("&Arrêter")), ID_STOP);
    auto* close = lab::WithId(new QPushButton(tr("&Fermer")), ID_CLOSE);
    connect(read, &QPushButton::clicked, this, [this] { OnRead(); });
    connect(stop, &QPushButton::clicked, this, [this] { OnStop(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    buttons->addWidget(read);
    buttons->addWidget(stop);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

// Defined here, where CEurosmart is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete the card.
CEurosmartDlg::~CEurosmartDlg() = default;

void CEurosmartDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.Radio({ID_ORDER0, ID_ORDER1}, m_channelOrder);
    dx.Text(ID_RESULT, m_result);
    dx.Radio({ID_AVG8, ID_AVG8 + 1, ID_AVG8 + 2, ID_AVG8 + 3, ID_AVG128}, m_averaging);
}

void CEurosmartDlg::OnInitDialog() {
    m_card = std::make_unique<lab::CEurosmart>(m_app.m_instruments.Cards());
    m_result = lab::Translated("vex::texts", CardOpenStatus(m_card->m_connected, m_card->m_present,
                                                            texts::PARAMS_WELCOME));
    EnableControl(ID_READ, m_card->m_connected && m_card->m_present);
    EnableControl(ID_STOP, false);
    // Show the settings the acquisitions actually apply, whatever a file held.
    m_channelOrder = m_app.m_channelOrder == 0 ? 0 : 1;
    // The setting is an index among five buttons, so a stored 9 shows as 4 and a stored -3 as 0.
    m_averaging = std::clamp<int>(m_app.m_averaging, 0, 4);
    CDialog::OnInitDialog();
}

void CEurosmartDlg::EnableSettings(bool enabled) {
    EnableControl(ID_READ, enabled);
    EnableControl(ID_CLOSE, enabled);
    EnableControl(ID_ORDER0, enabled);
    EnableControl(ID_ORDER1, enabled);
    for (int id = ID_AVG8; id <= ID_AVG128; ++id) EnableControl(id, enabled);
}

void CEurosmartDlg::OnRead() {
    EnableControl(ID_STOP, true);
    // Arrêter is enabled before it is handed the focus, because Qt gives none to a disabled
    // widget; Lire is disabled only afterwards.
    lab::HandFocusOver(Control(ID_READ), Control(ID_STOP));
    EnableSettings(false);
    // The choices are read once, with the radio buttons already disabled, so the ticks keep using
    // them until OnStop.
    UpdateData(true);
    SetTimer(READING_TIMER, 50);
}

void CEurosmartDlg::OnStop() {
    // Mirrors OnRead: Lire is enabled again before it takes the focus, and Arrêter is disabled
    // last.
    KillTimer(READING_TIMER);
    EnableSettings(true);
    lab::HandFocusOver(Control(ID_STOP), Control(ID_READ));
    EnableControl(ID_STOP, false);
}

void CEurosmartDlg::OnTimer(int id) {
    if (id != READING_TIMER || !m_card) return;
    const int samples = SamplesForAveraging(m_averaging);
    const float currentVolts = m_card->ReadVolts(CurrentChannel(m_channelOrder), 0, samples);
    const float voltage = m_card->ReadVolts(VoltageChannel(m_channelOrder), 0, samples);
    // One failed conversion rejects the pair, so a fresh current is not shown beside a missing
    // voltage.
    if (currentVolts == lab::NO_VALUE || voltage == lab::NO_VALUE) {
        m_result = texts::ParamsConversionError(
            samples, lab::Translated("vex::texts", texts::CONVERSION_ERROR_FORMAT).c_str());
    } else {
        // The current channel also delivers volts and is converted to mA here; the laser voltage
        // is shown as read.
        m_result = texts::ParamsReading(CurrentMaFromVolts(currentVolts), voltage);
    }
    UpdateData(false);
}

void CEurosmartDlg::OnCancel() {
    // The timer stops before the card it reads is released. UpdateData then picks up buttons
    // changed since the last Lire, which the members do not hold yet.
    KillTimer(READING_TIMER);
    m_card.reset();
    UpdateData(true);
    // A radio group read with no button checked leaves the setting as it was.
    if (m_channelOrder >= 0) m_app.m_channelOrder = static_cast<int16_t>(m_channelOrder);
    if (m_averaging >= 0) m_app.m_averaging = static_cast<int16_t>(m_averaging);
    CDialog::OnCancel();
}

}  // namespace vex
