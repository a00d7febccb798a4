/*
 * Fills the document's timed columns with (t, laser current, power) rows while a run is on. Start
 * clears the columns, locks the undo history and starts both the meter's query cycle and the
 * reading timer. Each tick goes to TakeReading, which leaves the current in m_pendingCurrentMa;
 * OnPowerAccepted then stores the row, or OnPowerMissing drops it. A run ends through Stop,
 * OnCancel or the destructor, and each of them has to unlock the history again.
 */
#include "bench/dialogs/CAcqTimeDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bench/dialogs/AcqTexts.h"
#include "bench/document/AcqRules.h"
#include "bench/document/AcquisitionTable.h"
#include "bench/document/BenchChange.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "bench/shell/DocumentViews.h"
#include "shared/instruments/CEurosmart.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/ui/dialogs/FocusHandOver.h"
#include "shared/ui/framework/DialogControls.h"

namespace vex {

CAcqTimeDlg::CAcqTimeDlg(CVexApp& app, QWidget* parent) : CMeterAcqDlg(app, parent) {
    setWindowTitle(tr("Acq. P=f(t) et ILaser=f(t)"));
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    auto* intervalRow = new QHBoxLayout;
    intervalRow->addWidget(new QLabel(tr("Intervalle entre les acq.(s):")));
    auto* interval = lab::WithId(new QLineEdit, ID_INTERVAL);
    interval->setMaximumWidth(60);
    // textEdited reports only the user's typing, so the corrected number that OnIntervalChanged
    // writes back does not call it again.
    connect(interval, &QLineEdit::textEdited, this, [this] { OnIntervalChanged(); });
    intervalRow->addWidget(interval);
    left->addLayout(intervalRow);
    left->addWidget(StatusFrame(ID_STATUS));
    layout->addLayout(left);

    auto* buttons = new QVBoxLayout;
    auto* acquire = lab::WithId(new QPushButton(tr("&Acquérir")), ID_ACQUIRE);
    auto* close = lab::WithId(new QPushButton(tr("&Fermer")), ID_CLOSE);
    auto* hidden = lab::WithId(new QPushButton(QStringLiteral("OK")), ID_HIDDEN_DEFAULT);
    hidden->setDefault(true);
    hidden->hide();
    connect(acquire, &QPushButton::clicked, this, [this] { OnAcquire(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(hidden, &QPushButton::clicked, this, [this] { OnOK(); });
    buttons->addWidget(acquire);
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addWidget(hidden);
    layout->addLayout(buttons);
}

CAcqTimeDlg::~CAcqTimeDlg() {
    // A dialog destroyed in mid-run would otherwise leave the document's history locked.
    if (m_running && m_doc) LockHistory(*m_doc, false);
}

void CAcqTimeDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.Int(ID_INTERVAL, m_interval);
    dx.Text(ID_STATUS, m_status);
}

void CAcqTimeDlg::OnInitDialog() {
    m_doc = m_app.CurrentDoc();
    m_interval = ClampInterval(m_app.m_acqInterval);
    m_running = false;
    m_started = false;

    OpenCard(texts::TIMED_WELCOME);
    CDialog::OnInitDialog();
    if (m_doc) m_doc->m_graphType = GRAPH_P_T;
}

bool CAcqTimeDlg::ReadInterval() {
    const bool read = UpdateData(true);
    // Clamped even when the text was refused, so m_interval is in range whatever the return value.
    m_interval = ClampInterval(m_interval);
    return read;
}

void CAcqTimeDlg::OnIntervalChanged() {
    // An emptied field is a step of typing, not a wrong number.
    auto* edit = Control<QLineEdit>(ID_INTERVAL);
    if (edit && edit->text().trimmed().isEmpty()) return;
    if (!ReadInterval()) return;
    UpdateData(false);
}

void CAcqTimeDlg::OnOK() {
    OnIntervalChanged();
}

void CAcqTimeDlg::OnAcquire() {
    if (m_running) {
        Stop();
    } else {
        Start();
    }
}

void CAcqTimeDlg::Start() {
    // Tested before anything changes: a refused interval leaves the old columns, the buttons and
    // the history as they were.
    if (!m_doc || !ReadInterval()) return;
    if (auto* acquire = Control<QPushButton>(ID_ACQUIRE)) acquire->setText(tr("&Arrêter"));
    // The keys go to "&Arrêter", so that Space or Return stops the run.
    lab::HandFocusOver(this, {ID_CLOSE, ID_INTERVAL}, Control(ID_ACQUIRE));
    EnableControl(ID_CLOSE, false);
    // The interval must not change during a run, because the time of a point is m_interval times
    // its index.
    EnableControl(ID_INTERVAL, false);

    LinkMeter();
    m_power = lab::NO_VALUE;

    // The whole run is one step: what the timed columns held before it, and what they hold
    // when it is undone (the history is locked until the run stops).
    BenchChange run(*m_doc, QT_TRANSLATE_NOOP("lab::UndoStep", "Acquisition P=f(t)"));
    // Has to come before ClearTimedColumns; afterwards the old values that undo must bring back
    // would be gone.
    run.Cells(0, TABLE_ROWS, table::FIRST_TIMED_COLUMN, 3);
    table::ClearTimedColumns(m_doc->m_values, m_doc->m_rowCapacity);
    run.RecordOngoing();
    LockHistory(*m_doc, true);
    m_pointIndex = 0;

    m_cycle.Start();
    // The timer counts in milliseconds, so 5 s gives 5000. The first tick comes one interval after
    // the start, but its point has index 0 and is stored with t = 0.
    SetTimer(READING_TIMER, m_interval * 1000);
    m_running = true;
    m_started = true;
    UpdateData(false);
}

void CAcqTimeDlg::Stop() {
    ReadInterval();
    UnlinkMeter();
    // A power that arrives after the stop then stores nothing, since OnPowerAccepted returns when
    // no current is pending.
    m_pendingCurrentMa.reset();
    KillTimer(READING_TIMER);
    if (auto* acquire = Control<QPushButton>(ID_ACQUIRE)) acquire->setText(tr("&Acquérir"));
    EnableControl(ID_CLOSE, true);
    EnableControl(ID_INTERVAL, true);
    if (m_doc) {
        LockHistory(*m_doc, false);
        UpdateAllViews(*m_doc);
    }
    m_running = false;
    UpdateData(false);
}

void CAcqTimeDlg::OnTimer(int id) {
    // The query cycle sees each timer first; only an id it does not claim can be the reading
    // timer.
    if (m_cycle.OnTimer(id)) return;
    if (id == READING_TIMER) TakeReading();
}

void CAcqTimeDlg::TakeReading() {
    if (!m_doc) return;
    // A tick that came before the previous one's power: that point is given up.
    if (m_pendingCurrentMa) OnPowerMissing();
    const float volts = ReadCardVolts(CurrentChannel(m_app.m_channelOrder));
    if (volts == lab::NO_VALUE) {
        m_status = lab::Translated("vex::texts", texts::CARD_READ_ERROR);
    } else if (!m_link || !m_link->Reachable()) {
        m_status = lab::Translated("vex::texts", texts::METER_READ_ERROR);
    } else if (m_pointIndex < table::UsableRows(m_doc->m_values, m_doc->m_rowCapacity)) {
        // Set before the query goes out, because a power that finds no pending current is ignored.
        // The status is left alone until that power arrives or is given up.
        m_pendingCurrentMa = CurrentMaFromVolts(volts);
        m_cycle.QueryNow();
        return;
    }
    // Reached on a card error, a meter error or a full table: no point is pending and m_pointIndex
    // stays.
    UpdateData(false);
}

void CAcqTimeDlg::OnPowerAccepted(float milliwatts) {
    if (!m_pendingCurrentMa || !m_doc) return;
    const float currentMa = *m_pendingCurrentMa;
    // Emptied at once, so that one tick can never store two rows.
    m_pendingCurrentMa.reset();
    const int rows = table::UsableRows(m_doc->m_values, m_doc->m_rowCapacity);
    if (m_pointIndex >= rows) return;
    // Only stored points advance the time. With an interval of 5, points 0 and 1 get t = 0 and 5;
    // if the next tick fails, the one after it is still stored as point 2 with t = 10.
    table::StoreTimedPoint(m_doc->m_values, m_pointIndex,
                           static_cast<float>(m_interval * m_pointIndex), currentMa, milliwatts);
    m_status = texts::TimedPoint(m_pointIndex, rows, m_interval, currentMa, milliwatts);
    ++m_pointIndex;
    // The point belongs to the run's step; its recovery copy is due at once.
    m_doc->MarkWithinStep(lab::DocumentBase::Change::Measured);
    UpdateData(false);
    // The index has already moved on, so the row just stored is one below it.
    RedrawDocumentGraphs(*m_doc, m_pointIndex - 1);
}

void CAcqTimeDlg::OnPowerMissing() {
    // Without a waiting tick a missing power is ignored and the status text stays.
    if (!m_pendingCurrentMa) return;
    m_pendingCurrentMa.reset();
    m_status = lab::Translated("vex::texts", texts::METER_READ_ERROR);
    UpdateData(false);
}

// Can come in mid-run, so it ends the run as Stop does, but without restoring the buttons of a
// dialog that is closing. Clearing m_running keeps the destructor from unlocking a second time.
void CAcqTimeDlg::OnCancel() {
    if (m_running) {
        UnlinkMeter();
        m_pendingCurrentMa.reset();
        KillTimer(READING_TIMER);
        m_running = false;
        if (m_doc) {
            LockHistory(*m_doc, false);
            UpdateAllViews(*m_doc);
        }
    }
    m_card.reset();
    CDialog::OnCancel();
}

}  // namespace vex
