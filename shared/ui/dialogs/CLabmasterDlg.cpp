#include "shared/ui/dialogs/CLabmasterDlg.h"
#include "shared/ui/framework/DialogControls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextOption>
#include <QVBoxLayout>

#include "shared/core/NoValue.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/instruments/InstrumentSet.h"
#include "shared/ui/dialogs/FocusHandOver.h"

namespace lab {

namespace {

// The result line separates the line settings from the counters with a tab, which a plain
// label would draw as nothing; this one lays tabs out at tab stops.
class TabStopLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        // Stops every eight average characters, as the system's static texts have them.
        QTextOption option(alignment());
        option.setTabStopDistance(8.0 * fontMetrics().averageCharWidth());
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        painter.drawText(QRectF(contentsRect()), text(), option);
    }
};

}  // namespace

CLabmasterDlg::CLabmasterDlg(MeterSettings& settings, LabmasterTextStyle style, QWidget* parent)
    : CDialog(parent), m_settings(settings), m_style(style), m_cycle(m_timerControl, Rules()) {
    setWindowTitle(tr("Connexion du Labmaster"));
    // Modal to the program's windows only: the simulated bench panel and the serial window
    // stay usable while measuring.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    auto* type = new QGroupBox(tr("Type appareil"));
    auto* typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(WithId(new QRadioButton(QStringLiteral("&Labmaster")), ID_LABMASTER));
    typeLayout->addWidget(WithId(new QRadioButton(QStringLiteral("Labmaster &Ultima")), ID_ULTIMA));
    typeLayout->addWidget(new QLabel(tr("(Sur CHANNEL A)")));
    left->addWidget(type);
    auto* port = new QGroupBox(tr("N° du port"));
    auto* portLayout = new QHBoxLayout(port);
    portLayout->addWidget(WithId(new QRadioButton(QStringLiteral("COM&1")), ID_COM1));
    portLayout->addWidget(WithId(new QRadioButton(QStringLiteral("COM&2")), ID_COM2));
    left->addWidget(port);
    auto* frame = new QGroupBox;
    auto* frameLayout = new QVBoxLayout(frame);
    auto* result = WithId(new TabStopLabel, ID_RESULT);
    result->setMinimumSize(320, 40);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frameLayout->addWidget(result);
    left->addWidget(frame);
    layout->addLayout(left);

    auto* buttons = new QVBoxLayout;
    auto* read = WithId(new QPushButton(tr("&Lire")), ReadButtonId());
    auto* close = WithId(new QPushButton(tr("&Fermer")), ID_CLOSE);
    connect(read, &QPushButton::clicked, this, [this] { OnRead(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    buttons->addWidget(read);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

CLabmasterDlg::~CLabmasterDlg() = default;

MeterQueryCycle::Rules CLabmasterDlg::Rules() {
    MeterQueryCycle::Rules rules;
    rules.beforeQuery = [this] { ++m_queryCount; };
    rules.accept = [](float watts) { return watts < 0.03f; };
    rules.onAccepted = [this](float watts) {
        m_result = LabmasterResultText(m_style, m_port, m_model, m_queryCount, m_cycle.Attempts(),
                                       watts * 1000.0f);
    };
    rules.onMissing = [this] {
        m_result = LabmasterResultText(m_style, m_port, m_model, m_queryCount, m_cycle.Attempts(),
                                       NO_VALUE);
    };
    // A meter that stops answering must not go on showing its last reading.
    rules.freshReadingsOnly = true;
    return rules;
}

void CLabmasterDlg::DoDataExchange(DataExchange& dx) {
    dx.Radio({ID_COM1, ID_COM2}, m_port);
    dx.Radio({ID_LABMASTER, ID_ULTIMA}, m_model);
    dx.Text(ID_RESULT, m_result);
}

void CLabmasterDlg::OnInitDialog() {
    // Any value but 1 means COM1 and the Labmaster for the serial link too.
    m_port = m_settings.MeterPort() == 1 ? 1 : 0;
    m_model = m_settings.MeterType() == 1 ? 1 : 0;
    m_reading = false;
    if (auto* read = Control<QPushButton>(ReadButtonId())) read->setText(tr("&Lire"));
    m_result = Translated("lab::LabmasterTexts", LABMASTER_WELCOME);
    CDialog::OnInitDialog();
}

void CLabmasterDlg::StoreSettings() {
    UpdateData(true);
    // A group read with no button checked keeps the choice shown at opening.
    if (m_port < 0) m_port = m_settings.MeterPort() == 1 ? 1 : 0;
    if (m_model < 0) m_model = m_settings.MeterType() == 1 ? 1 : 0;
    m_settings.SetMeter(m_port, m_model);
}

void CLabmasterDlg::StopReading() {
    m_cycle.Stop();
    m_cycle.SetLink(nullptr);
    m_link.reset();
    m_reading = false;
}

void CLabmasterDlg::OnRead() {
    StoreSettings();
    auto* read = Control<QPushButton>(ReadButtonId());
    if (m_reading) {
        StopReading();
        if (read) read->setText(tr("&Lire"));
        EnableControl(ID_CLOSE, true);
        EnableControl(ID_COM1, true);
        EnableControl(ID_COM2, true);
        return;
    }
    if (read) read->setText(tr("&Arrêter"));
    HandFocusOver(this, {ID_CLOSE, ID_COM1, ID_COM2}, read);
    EnableControl(ID_CLOSE, false);
    EnableControl(ID_COM1, false);
    EnableControl(ID_COM2, false);
    m_queryCount = 0;
    m_link = std::make_unique<CLabmasterLink>(m_settings.Instruments().Meter(m_model, m_port));
    m_cycle.SetLink(m_link.get());
    m_cycle.Start();
    m_reading = true;
}

void CLabmasterDlg::OnTimer(int id) {
    if (!m_cycle.OnTimer(id)) return;
    // A hung-up port will bring nothing more: say so at once rather than after the cycle.
    if (m_link && m_link->LineLost())
        m_result = LabmasterResultText(m_style, m_port, m_model, m_queryCount, m_cycle.Attempts(),
                                       NO_VALUE);
    UpdateData(false);
}

void CLabmasterDlg::OnCancel() {
    if (m_reading) StopReading();
    StoreSettings();
    CDialog::OnCancel();
}

}  // namespace lab
