#include "bench/dialogs/CAcqSeriesDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "bench/dialogs/AcqTexts.h"
#include "bench/document/AcqRules.h"
#include "bench/document/AcquisitionTable.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "bench/shell/DocumentViews.h"
#include "shared/core/Clock.h"
#include "shared/instruments/CEurosmart.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/ui/dialogs/FocusHandOver.h"
#include "shared/ui/framework/DialogControls.h"

namespace vex {

CAcqSeriesDlg::CAcqSeriesDlg(CVexApp& app, QWidget* parent)
    : CDialog(parent),
      m_app(app),
      m_cycle(m_timerControl,
              BenchPowerRules(
                  m_power, [this](float milliwatts) { OnPowerAccepted(milliwatts); },
                  [this] { OnPowerMissing(); })) {
    setWindowTitle(tr("Acq. P=f(Ilaser) et P=f(Vlaser)"));
    // Modal to the program's windows only: the simulated bench panel and the serial window
    // stay usable while measuring.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    auto* group = new QGroupBox(tr("Choix série"));
    auto* groupLayout = new QVBoxLayout(group);
    const char* captions[] = {QT_TR_NOOP("Série &1"), QT_TR_NOOP("Série &2"),
                              QT_TR_NOOP("Série &3")};
    for (int i = 0; i < 3; ++i) {
        auto* radio = lab::WithId(new QRadioButton(tr(captions[i])), ID_SERIES1 + i);
        groupLayout->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this] { OnSeriesButton(); });
    }
    left->addWidget(group);
    auto* frame = new QGroupBox;
    auto* frameLayout = new QVBoxLayout(frame);
    auto* status = lab::WithId(new QLabel, ID_STATUS);
    status->setMinimumSize(260, 90);
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frameLayout->addWidget(status);
    left->addWidget(frame);
    layout->addLayout(left);

    auto* buttons = new QVBoxLayout;
    auto* acquire = lab::WithId(new QPushButton(tr("&Acquérir")), ID_ACQUIRE);
    acquire->setDefault(true);
    auto* clear = lab::WithId(new QPushButton(tr("&Initialiser série")), ID_CLEAR_SERIES);
    auto* close = lab::WithId(new QPushButton(tr("&Fermer")), ID_CLOSE);
    connect(acquire, &QPushButton::clicked, this, [this] { OnAcquire(); });
    connect(clear, &QPushButton::clicked, this, [this] { OnClearSeries(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    buttons->addWidget(acquire);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

CAcqSeriesDlg::~CAcqSeriesDlg() = default;

void CAcqSeriesDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.Radio({ID_SERIES1, ID_SERIES2, ID_SERIES3}, m_series);
    dx.Text(ID_STATUS, m_status);
}

void CAcqSeriesDlg::ReadSeries() {
    UpdateData(true);
    m_series = table::SeriesForCurve(m_series);
}

void CAcqSeriesDlg::OnInitDialog() {
    m_doc = m_app.CurrentDoc();
    m_series = table::SeriesForCurve(m_doc ? m_doc->m_curve : 0);

    m_card = std::make_unique<lab::CEurosmart>(m_app.m_instruments.Cards());
    m_status = lab::Translated("vex::texts", CardOpenStatus(m_card->m_connected, m_card->m_present,
                                                            texts::SERIES_WELCOME));
    const bool canAcquire = m_card->m_connected && m_card->m_present && m_doc;
    EnableControl(ID_ACQUIRE, canAcquire);

    m_link = std::make_unique<lab::CLabmasterLink>(
        m_app.m_instruments.Meter(m_app.m_meterType, m_app.m_meterPort));
    m_cycle.SetLink(m_link.get());
    m_cycle.Start();

    if (!m_doc || table::SeriesCount(m_doc->m_values, m_doc->m_rowCapacity, m_series) == 0)
        EnableControl(ID_CLEAR_SERIES, false);
    if (m_doc) m_doc->m_graphType = GRAPH_P_I;
    CDialog::OnInitDialog();
}

void CAcqSeriesDlg::OnAcquire() {
    ReadSeries();
    if (!m_doc || m_pending) return;
    const int samples = SamplesForAveraging(m_app.m_averaging);
    const float currentVolts =
        m_card ? m_card->ReadVolts(CurrentChannel(m_app.m_channelOrder), 0, samples)
               : lab::NO_VALUE;
    const float voltage = m_card
                              ? m_card->ReadVolts(VoltageChannel(m_app.m_channelOrder), 0, samples)
                              : lab::NO_VALUE;
    if (currentVolts == lab::NO_VALUE || voltage == lab::NO_VALUE) {
        m_status = lab::Translated("vex::texts", texts::CARD_READ_ERROR);
        FinishPoint();
        return;
    }
    if (table::FirstFreeRow(m_doc->m_values, m_doc->m_rowCapacity, m_series) < 0) {
        m_status = lab::Translated("vex::texts", texts::SERIES_FULL);
        FinishPoint();
        return;
    }
    if (!m_link || !m_link->Reachable()) {
        m_status = lab::Translated("vex::texts", texts::METER_READ_ERROR);
        FinishPoint();
        return;
    }
    m_pending = PendingPoint{m_series, CurrentMaFromVolts(currentVolts), voltage};
    // While the point waits the dialog holds the keys: Return must not reach "&Fermer".
    lab::HandFocusOver(Control(ID_ACQUIRE), nullptr);
    EnableControl(ID_ACQUIRE, false);
    m_cycle.QueryNow();
}

void CAcqSeriesDlg::OnPowerAccepted(float milliwatts) {
    if (!m_pending || !m_doc) return;
    const PendingPoint point = *m_pending;
    const int row = table::FirstFreeRow(m_doc->m_values, m_doc->m_rowCapacity, point.series);
    if (row < 0) {
        m_status = lab::Translated("vex::texts", texts::SERIES_FULL);
    } else {
        table::StoreSeriesPoint(m_doc->m_values, row, point.series, point.currentMa, point.voltage,
                                milliwatts);
        m_status = texts::SeriesPoint(
            point.series, row, table::UsableRows(m_doc->m_values, m_doc->m_rowCapacity),
            point.currentMa, point.voltage, milliwatts,
            lab::Translated("vex::texts", texts::SERIES_POINT_FORMAT).c_str());
    }
    FinishPoint();
    RedrawDocumentGraphs(*m_doc, row);
}

void CAcqSeriesDlg::OnPowerMissing() {
    if (!m_pending) return;
    m_status = lab::Translated("vex::texts", texts::METER_READ_ERROR);
    FinishPoint();
}

void CAcqSeriesDlg::FinishPoint() {
    if (m_pending) {
        m_pending.reset();
        EnableControl(ID_ACQUIRE, true);
        lab::TakeFocusBack(Control(ID_ACQUIRE));
    }
    UpdateData(false);
    m_doc->NoteMeasurement();
}

void CAcqSeriesDlg::OnClearSeries() {
    ReadSeries();
    if (!m_doc) return;
    table::ClearSeries(m_doc->m_values, m_doc->m_rowCapacity, m_series);
    m_doc->SetModifiedFlag();
    m_status = texts::SeriesCleared(
        m_series, lab::Translated("vex::texts", texts::SERIES_CLEARED_FORMAT).c_str());
    UpdateData(false);
    EnableControl(ID_CLEAR_SERIES, false);
}

void CAcqSeriesDlg::OnSeriesButton() {
    ReadSeries();
    const int count =
        m_doc ? table::SeriesCount(m_doc->m_values, m_doc->m_rowCapacity, m_series) : 0;
    EnableControl(ID_CLEAR_SERIES, count > 0);
    m_status = texts::SeriesCountText(
        count, lab::Translated("vex::texts", texts::SERIES_COUNT_FORMAT).c_str());
    UpdateData(false);
}

void CAcqSeriesDlg::OnTimer(int id) {
    m_cycle.OnTimer(id);
}

void CAcqSeriesDlg::ShowStatusNow() {
    UpdateData(false);
    if (QWidget* status = Control(ID_STATUS); status && status->isVisible()) status->repaint();
}

void CAcqSeriesDlg::OnCancel() {
    m_cycle.Stop();
    m_pending.reset();
    ReadSeries();
    m_cycle.SetLink(nullptr);
    m_link.reset();
    m_card.reset();
    if (m_doc) {
        m_doc->m_curve = static_cast<int16_t>(m_series);
        for (int s = 0; s < table::SERIES_COUNT; ++s) {
            m_status = texts::SeriesSorting(
                s, lab::Translated("vex::texts", texts::SERIES_SORTING_FORMAT).c_str());
            ShowStatusNow();
            lab::Clock::Current().SleepMs(200);
            table::SortSeries(m_doc->m_values, m_doc->m_rowCapacity, s);
        }
        UpdateAllViews(*m_doc);
    }
    CDialog::OnCancel();
}

}  // namespace vex
