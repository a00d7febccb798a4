/*
 * Runs the dialog that measures laser power against current and voltage, one point per click, into
 * one of three series. OnAcquire reads current and voltage from the card and parks them in
 * m_pending; the power comes later from the meter, through OnPowerAccepted or OnPowerMissing, and
 * FinishPoint ends the wait either way. The document's undo history stays locked from OnInitDialog
 * until closing. OnCancel then stops the instruments, sorts the series and unlocks the history.
 */
#include "bench/dialogs/CAcqSeriesDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "bench/dialogs/AcqTexts.h"
#include "bench/document/AcqRules.h"
#include "bench/document/AcquisitionTable.h"
#include "bench/document/BenchChange.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "bench/shell/DocumentViews.h"
#include "shared/core/Clock.h"
#include "shared/core/CrtFormat.h"
#include "shared/instruments/CEurosmart.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/ui/dialogs/FocusHandOver.h"
#include "shared/ui/framework/DialogControls.h"

namespace vex {

CAcqSeriesDlg::CAcqSeriesDlg(CVexApp& app, QWidget* parent) : CMeterAcqDlg(app, parent) {
    setWindowTitle(tr("Acq. P=f(Ilaser) et P=f(Vlaser)"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    auto* group = new QGroupBox(tr("Choix série"));
    auto* groupLayout = new QVBoxLayout(group);
    const char* captions[] = {QT_TR_NOOP("Série &1"), QT_TR_NOOP("Série &2"),
                              QT_TR_NOOP("Série &3")};
    for (int i = 0; i < 3; ++i) {
        // The ids must be consecutive from ID_SERIES1, in the order DoDataExchange lists them, for
        // the selected button to match the series index.
        auto* radio = lab::WithId(new QRadioButton(tr(captions[i])), ID_SERIES1 + i);
        groupLayout->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this] { OnSeriesButton(); });
    }
    left->addWidget(group);
    left->addWidget(StatusFrame(ID_STATUS));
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

// Releases the history lock even if the dialog goes away without passing through OnCancel.
CAcqSeriesDlg::~CAcqSeriesDlg() {
    if (m_doc) LockHistory(*m_doc, false);
}

void CAcqSeriesDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.Radio({ID_SERIES1, ID_SERIES2, ID_SERIES3}, m_series);
    dx.Text(ID_STATUS, m_status);
}

// Brings the selected button into m_series; handlers call it before they use the series.
void CAcqSeriesDlg::ReadSeries() {
    UpdateData(true);
    m_series = table::SeriesForCurve(m_series);
}

void CAcqSeriesDlg::OnInitDialog() {
    m_doc = m_app.CurrentDoc();
    // Starts on the series of the curve the document has selected, or on the one for curve 0
    // without a document.
    m_series = table::SeriesForCurve(m_doc ? m_doc->m_curve : 0);

    OpenCard(texts::SERIES_WELCOME);
    LinkMeter();
    m_cycle.Start();

    if (!m_doc || table::SeriesCount(m_doc->m_values, m_doc->m_rowCapacity, m_series) == 0)
        EnableControl(ID_CLEAR_SERIES, false);
    if (m_doc) {
        // Switches the document to the P(I) graph, the one this dialog measures.
        m_doc->m_graphType = GRAPH_P_I;
        // The meter is read all the time the dialog is open: no undo meanwhile.
        LockHistory(*m_doc, true);
    }
    CDialog::OnInitDialog();
}

// Starts a point, and ignores the click while an earlier one still waits for its power. The card,
// a free row and the meter are checked in that order, and the first failure sets the status and
// ends the attempt.
void CAcqSeriesDlg::OnAcquire() {
    ReadSeries();
    if (!m_doc || m_pending) return;
    // Which channel carries the current and which the voltage depends on the configured channel
    // order.
    const float currentVolts = ReadCardVolts(CurrentChannel(m_app.m_channelOrder));
    const float voltage = ReadCardVolts(VoltageChannel(m_app.m_channelOrder));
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
    // Checked before the point is parked, so that the dialog does not start waiting for a meter
    // that cannot answer.
    if (!m_link || !m_link->Reachable()) {
        m_status = lab::Translated("vex::texts", texts::METER_READ_ERROR);
        FinishPoint();
        return;
    }
    // The series is kept with the readings, so selecting another one during the wait does not move
    // the point.
    m_pending = PendingPoint{m_series, CurrentMaFromVolts(currentVolts), voltage};
    // While the point waits the dialog holds the keys: Return must not reach "&Fermer".
    lab::HandFocusOver(Control(ID_ACQUIRE), nullptr);
    EnableControl(ID_ACQUIRE, false);
    m_cycle.QueryNow();
}

// The meter keeps delivering while the dialog is open; a reading that no click is waiting for is
// dropped here.
void CAcqSeriesDlg::OnPowerAccepted(float milliwatts) {
    if (!m_pending || !m_doc) return;
    const PendingPoint point = *m_pending;
    // The row is looked up now rather than carried over from the click, so the point goes to the
    // first row free at the time of storing.
    const int row = table::FirstFreeRow(m_doc->m_values, m_doc->m_rowCapacity, point.series);
    if (row < 0) {
        m_status = lab::Translated("vex::texts", texts::SERIES_FULL);
    } else {
        BenchChange change(
            *m_doc,
            lab::CrtFormat(QT_TRANSLATE_NOOP("lab::UndoStep", "Acquisition série %d, ligne %d"),
                           point.series + 1, row));
        // The cells are named before they are overwritten and recorded afterwards. For series
        // index 1 they are columns 3 to 5 of the row.
        change.Cells(row, 1, 3 * point.series, 3);
        table::StoreSeriesPoint(m_doc->m_values, row, point.series, point.currentMa, point.voltage,
                                milliwatts);
        // FinishPoint marks the measurement, so that its recovery copy is written at once.
        change.Record();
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

// Common end of an attempt, whether stored or failed. It requires m_doc, which its callers ensure;
// the button and focus are restored only if a point was waiting, since failures before that never
// disabled them.
void CAcqSeriesDlg::FinishPoint() {
    if (m_pending) {
        m_pending.reset();
        EnableControl(ID_ACQUIRE, true);
        lab::TakeFocusBack(Control(ID_ACQUIRE));
    }
    UpdateData(false);
    // Every click marks the document, a failed one too; a stored point is already a step.
    m_doc->MarkWithinStep(lab::DocumentBase::Change::Measured);
}

void CAcqSeriesDlg::OnClearSeries() {
    ReadSeries();
    if (!m_doc) return;
    BenchChange change(*m_doc,
                       lab::CrtFormat(QT_TRANSLATE_NOOP("lab::UndoStep", "Initialiser la série %d"),
                                      m_series + 1));
    // Covers all rows of the series' three columns, so clearing it is a single undo step.
    change.Cells(0, TABLE_ROWS, 3 * m_series, 3);
    table::ClearSeries(m_doc->m_values, m_doc->m_rowCapacity, m_series);
    change.Record();
    m_status = texts::SeriesCleared(
        m_series, lab::Translated("vex::texts", texts::SERIES_CLEARED_FORMAT).c_str());
    UpdateData(false);
    EnableControl(ID_CLEAR_SERIES, false);
}

// Shows how many points the newly chosen series holds and allows clearing only if there are some.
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
    // Repaints directly because the sorting loop in OnCancel does not return to the event loop
    // between messages.
    if (QWidget* status = Control(ID_STATUS); status && status->isVisible()) status->repaint();
}

void CAcqSeriesDlg::OnCancel() {
    // Disconnected first, so that no reading arrives while the table is being sorted.
    UnlinkMeter();
    m_pending.reset();
    ReadSeries();
    m_card.reset();
    if (m_doc) {
        // Sorting moves points that earlier steps name by their row: it is a step of its own,
        // taking the chosen series with it. A table already in order is left unrecorded.
        BenchChange sorting(*m_doc, QT_TRANSLATE_NOOP("lab::UndoStep", "Classer les séries"));
        const int series = sorting.Cells(0, TABLE_ROWS, 0, 3 * table::SERIES_COUNT);
        sorting.GraphAndCurve();
        m_doc->m_curve = static_cast<int16_t>(m_series);
        for (int s = 0; s < table::SERIES_COUNT; ++s) {
            m_status = texts::SeriesSorting(
                s, lab::Translated("vex::texts", texts::SERIES_SORTING_FORMAT).c_str());
            ShowStatusNow();
            // Leaves each sorting message on screen long enough to be read.
            lab::Clock::Current().SleepMs(200);
            table::SortSeries(m_doc->m_values, m_doc->m_rowCapacity, s);
        }
        // Only the cells decide: a different selected curve over an already sorted table makes no
        // undo step.
        if (sorting.Changed(series)) sorting.Record();
        // The lock is lifted after the sorting step is recorded and before the views refresh.
        LockHistory(*m_doc, false);
        UpdateAllViews(*m_doc);
    }
    CDialog::OnCancel();
}

}  // namespace vex
