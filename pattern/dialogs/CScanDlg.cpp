#include "pattern/dialogs/CScanDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "pattern/document/AdSettings.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/document/ScanSubstitute.h"
#include "pattern/instruments/C832DX.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/MdiWindows.h"
#include "shared/core/Clock.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CEurosmart.h"
#include "shared/instruments/CLabmasterLink.h"
#include "shared/ui/dialogs/FocusHandOver.h"
#include "shared/ui/framework/DialogControls.h"
#include "shared/ui/framework/Prompt.h"
#include "shared/ui/shell/DocumentHistory.h"

namespace goniax {
namespace {

constexpr int ID_START = 3;
constexpr int ID_CLOSE = 2;
constexpr int ID_STATUS = 1002;
constexpr int ID_CURVE = 1023;
constexpr int ID_PHOTODIODE = 1024;
constexpr int ID_METER = 1025;
constexpr int ID_HALF_ANGLE = 1026;
constexpr int ID_PROGRESS = 1027;
constexpr int ID_POINTS = 1028;

}  // namespace

CScanDlg::CScanDlg(CVexApp& app, CVexDoc& doc, QWidget* parent)
    : CDialog(parent),
      m_app(app),
      m_doc(doc),
      m_cycle(m_timerControl, {.accept = [](float v) { return v < 0.03f; },
                               .onAccepted =
                                   [this](float v) {
                                       m_value = v * 1000.0f;
                                       m_status =
                                           lab::CrtFormat("(%d)(%d)\tP(mW): %1.3e", m_pointIndex,
                                                          m_cycle.Attempts(), double(m_value));
                                       m_doc.m_unitLabel = "P(mW)";
                                       StorePoint();
                                       Advance();
                                   },
                               .onMissing =
                                   [this] {
                                       m_status = lab::CrtFormat("(%d)(%d)\tP(mW): ?", m_pointIndex,
                                                                 m_cycle.Attempts());
                                       m_doc.m_unitLabel = "(?)";
                                       m_value = ScanSubstituteValue(m_angle);
                                       StorePoint();
                                       Advance();
                                   },
                               .restartQuery = false,
                               // Each point must be read at its own angle.
                               .freshReadingsOnly = true,
                               .awaitLateReply = true,
                               .onLateReply =
                                   [this] {
                                       m_status = lab::CrtFormat(
                                           tr("Ang(°):%1.2f\nLabmaster en retard : attente de "
                                              "sa réponse précédente")
                                               .toUtf8()
                                               .constData(),
                                           double(m_angle));
                                   }}) {
    setWindowTitle(tr("Acquisition diagramme"));
    auto* layout = new QVBoxLayout(this);
    auto* progress = lab::WithId(new QProgressBar, ID_PROGRESS);
    progress->setTextVisible(false);
    layout->addWidget(progress);
    auto* statusFrame = new QGroupBox;
    auto* statusLayout = new QVBoxLayout(statusFrame);
    auto* status = lab::WithId(new QLabel, ID_STATUS);
    status->setMinimumHeight(36);
    statusLayout->addWidget(status);
    layout->addWidget(statusFrame);

    auto* detector = new QGroupBox(tr("Détecteur"));
    auto* detectorLayout = new QVBoxLayout(detector);
    detectorLayout->addWidget(
        lab::WithId(new QRadioButton(tr("&Photodiode && ampli via carte A/N")), ID_PHOTODIODE));
    detectorLayout->addWidget(lab::WithId(new QRadioButton(tr("&LM2 && Labmaster")), ID_METER));
    layout->addWidget(detector);

    auto* grid = new QGridLayout;
    auto* curve = lab::WithId(new QComboBox, ID_CURVE);
    auto* halfAngle = lab::WithId(new QLineEdit, ID_HALF_ANGLE);
    auto* points = lab::WithId(new QLineEdit, ID_POINTS);
    const auto label = [](const char* text, QWidget* buddy) {
        auto* l = new QLabel(tr(text));
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(QT_TR_NOOP("&Courbe à acquérir :"), curve), 0, 0);
    grid->addWidget(curve, 0, 1);
    grid->addWidget(label(QT_TR_NOOP("&Demi-angle d'acq.(°) :"), halfAngle), 1, 0);
    grid->addWidget(halfAngle, 1, 1);
    grid->addWidget(label(QT_TR_NOOP("&Nb. pts. de mesure :"), points), 2, 0);
    grid->addWidget(points, 2, 1);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* start = lab::WithId(new QPushButton(tr("&Démarrer")), ID_START);
    auto* close = lab::WithId(new QPushButton(tr("&Fermer")), ID_CLOSE);
    buttons->addWidget(start);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(start, &QPushButton::clicked, this, [this] { OnStart(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
}

CScanDlg::~CScanDlg() {
    // A scan cut short by the dialog going away keeps its step, and undo comes back.
    if (!m_step) return;
    m_step->Stored();
    if (lab::DocumentHistory* history = HistoryOf(m_doc)) history->SetLocked(false);
}

void CScanDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.Radio({ID_PHOTODIODE, ID_METER}, m_detector);
    dx.Float(ID_HALF_ANGLE, m_halfAngle);
    dx.Int(ID_POINTS, m_pointCount);
    dx.ComboIndex(ID_CURVE, m_curve);
    dx.Text(ID_STATUS, m_status);
}

void CScanDlg::OnInitDialog() {
    // Settings from a file are used within their ranges: an unknown detector is the photodiode,
    // a half-angle that is not a number the default one.
    m_detector = m_app.m_detector == 1 ? 1 : 0;
    m_halfAngle = std::isfinite(m_app.m_scanHalfAngle) ? m_app.m_scanHalfAngle
                                                       : CVexApp::DEFAULT_SCAN_HALF_ANGLE;
    m_pointCount = m_app.m_scanPoints;

    m_motor = std::make_unique<C832DX>(COUNTS_PER_DEGREE, m_app.m_instruments.Cards());
    m_motorUsable = false;
    if (m_motor->IsConnected()) {
        m_motor->InitAxis(1);
        m_motorUsable = m_motor->Check(1);
        if (!m_motorUsable) lab::MessageBox(tr("Carte P.I. C-832 non trouvée !"));
    }

    m_card = std::make_unique<lab::CEurosmart>(m_app.m_instruments.Cards());
    if (!m_card->m_present) {
        m_detector = 1;
        EnableControl(ID_PHOTODIODE, false);
        m_status = tr("Carte A/N Eurosmart non trouvée !").toStdString();
    } else if (m_card->ReadVolts(0, 0, 1) == lab::NO_VALUE) {
        m_detector = 1;
        EnableControl(ID_PHOTODIODE, false);
        m_status = tr("Carte A/N Eurosmart non détectée !").toStdString();
    }

    auto* curve = Control<QComboBox>(ID_CURVE);
    curve->clear();
    curve->addItems({"1", "2", "3", "4"});
    m_curve = 0;
    SetProgress(m_pointCount, 0);
    m_running = false;
    CDialog::OnInitDialog();
}

void CScanDlg::SetProgress(int maximum, int position) {
    auto* progress = Control<QProgressBar>(ID_PROGRESS);
    progress->setRange(0, std::max(maximum, 0));
    progress->setValue(position);
}

void CScanDlg::LockControls(bool running) {
    for (int id : {ID_CLOSE, ID_PHOTODIODE, ID_METER, ID_HALF_ANGLE, ID_POINTS, ID_CURVE})
        EnableControl(id, !running);
}

void CScanDlg::OnStart() {
    if (m_running) {
        Stop();
        return;
    }
    if (!UpdateData(true)) return;
    m_running = true;
    m_halfAngle = std::clamp(std::fabs(m_halfAngle), 3.0f, 90.0f);
    m_pointCount = std::clamp(m_pointCount, 3, 200);
    SetProgress(m_pointCount, 0);
    if (m_curve < 0 || m_curve > 3) m_curve = 0;
    UpdateData(false);

    Control<QPushButton>(ID_START)->setText(tr("&Arrêter"));
    lab::HandFocusOver(this,
                       {ID_CLOSE, ID_PHOTODIODE, ID_METER, ID_HALF_ANGLE, ID_POINTS, ID_CURVE},
                       Control(ID_START));
    LockControls(true);

    if (m_detector == 1) {
        m_link = std::make_unique<lab::CLabmasterLink>(
            m_app.m_instruments.Meter(m_app.m_meterType, m_app.m_meterPort));
        m_cycle.SetLink(m_link.get());
    }
    m_step.emplace(m_doc, m_curve);
    // Undo and redo would pull the curve from under the scan.
    if (lab::DocumentHistory* history = HistoryOf(m_doc)) history->SetLocked(true);
    for (int row = 0; row < m_doc.m_rowCapacity; ++row) {
        m_doc.Cell(row, 2 * m_curve) = lab::NO_VALUE;
        m_doc.Cell(row, 2 * m_curve + 1) = lab::NO_VALUE;
    }
    m_angle = -m_halfAngle;
    m_pointIndex = 0;
    if (m_motorUsable) {
        m_motor->SetSpeed(1, UsableAxisSpeed(m_app.m_axisSpeed));
        // Where the stage stands is not asked (no command more on the card): half a turn bounds
        // the way to the first angle.
        MoveToAngle(m_angle + 180.0f);
        // The way to the first angle can take seconds: say so, with a busy bar.
        m_travelling = true;
        m_status = tr("Déplacement vers %1°…").arg(QString::number(double(m_angle))).toStdString();
        SetProgress(0, 0);
        UpdateData(false);
    }
    SetTimer(TIMER_STEP, STEP_PERIOD_MS);
}

void CScanDlg::EndTravel() {
    if (!m_travelling) return;
    m_travelling = false;
    SetProgress(m_pointCount, m_pointIndex);
}

void CScanDlg::OnTimer(int id) {
    if (m_cycle.OnTimer(id)) {
        UpdateData(false);
        return;
    }
    if (id != TIMER_STEP || !m_running) return;
    if (!m_motorUsable) {
        KillTimer(TIMER_STEP);
        m_value = ScanSubstituteValue(m_angle);
        const bool volts = m_detector == 0;
        m_status = lab::CrtFormat(volts ? "Ang(°):%1.2f\nU(V):%1.2f" : "Ang(°):%1.2f\nP(mW):%1.2f",
                                  double(m_angle), double(m_value));
        m_doc.m_unitLabel = volts ? "U(V)" : "P(mW)";
        StorePoint();
        Advance();
        UpdateData(false);
        return;
    }
    if (!m_motor->IsMotionComplete(1)) {
        if (lab::Clock::Current().NowMs() > m_moveDeadlineMs) GiveUpMove();
        return;
    }
    KillTimer(TIMER_STEP);
    EndTravel();
    m_status = lab::CrtFormat("Ang(°):%1.2f", double(m_angle));
    if (m_detector == 1) {
        SetTimer(lab::MeterQueryCycle::QUERY_TIMER, lab::MeterQueryCycle::QUERY_DELAY_MS);
        UpdateData(false);
        return;
    }
    const AdSettings ad = UsableAdSettings(m_app);
    m_value = m_card->ReadVolts(ad.channel, ad.bipolar, ad.avgCount);
    if (m_value == lab::NO_VALUE) m_value = ScanSubstituteValue(m_angle);
    m_status = lab::CrtFormat("Ang(°):%1.2f\nU(V):%1.2f", double(m_angle), double(m_value));
    m_doc.m_unitLabel = "U(V)";
    StorePoint();
    Advance();
    UpdateData(false);
}

void CScanDlg::MoveToAngle(float from) {
    const double minutes =
        std::fabs(double(m_angle - from)) / double(UsableAxisSpeed(m_app.m_axisSpeed));
    m_moveDeadlineMs = lab::Clock::Current().NowMs() + int64_t(2.0 * minutes * 60000.0) +
                       C832DX::MOTION_END_LIMIT_MS;
    m_motor->MoveAbsolute(1, m_angle);
}

void CScanDlg::GiveUpMove() {
    m_motor->StopSmooth(1);
    Stop();
    m_status = lab::CrtFormat(
        tr("La platine n'a pas signalé la fin de son déplacement vers %1.2f° : acquisition "
           "arrêtée, %d point(s) gardé(s).")
            .toUtf8()
            .constData(),
        double(m_angle), int(m_pointIndex));
    UpdateData(false);
}

void CScanDlg::StorePoint() {
    if (m_pointIndex < m_doc.m_rowCapacity) {
        m_doc.Cell(m_pointIndex, 2 * m_curve) = m_angle + 90.0f * float(m_curve);
        m_doc.Cell(m_pointIndex, 2 * m_curve + 1) = m_value;
    }
    ++m_pointIndex;
    SetProgress(m_pointCount, m_pointIndex);
    ShowCurveSoFar();
    if (m_step) m_step->Stored();
    if (onPointStored) onPointStored(m_pointIndex - 1);
}

void CScanDlg::ShowCurveSoFar() {
    const int16_t bit = int16_t(1 << m_curve);
    m_doc.m_acquiredMask = int16_t(m_doc.m_acquiredMask | bit);
    const int shown = std::abs(m_doc.m_shownMask) | bit;
    // A document showing nothing yet gets the cartesian form the end of the scan leaves.
    m_doc.m_shownMask = int16_t(m_doc.m_shownMask < 0 ? -shown : shown);
    const int rows = std::min<int>(m_pointIndex, m_doc.m_rowCapacity);
    m_doc.m_rowCount = int16_t(std::max<int>(m_doc.m_rowCount, rows));
}

void CScanDlg::Advance() {
    if (m_pointIndex >= m_pointCount) {
        Stop();
        return;
    }
    const float from = m_angle;
    m_angle = m_angle + 2.0f * m_halfAngle / float(m_pointCount - 1);
    if (m_motorUsable) MoveToAngle(from);
    SetTimer(TIMER_STEP, STEP_PERIOD_MS);
}

void CScanDlg::Stop() {
    m_cycle.Stop();
    KillTimer(TIMER_STEP);
    EndTravel();
    if (m_detector == 1) {
        m_cycle.SetLink(nullptr);
        m_link.reset();
    }
    Control<QPushButton>(ID_START)->setText(tr("&Demarrer"));
    LockControls(false);
    m_running = false;

    const int16_t bit = int16_t(1 << m_curve);
    m_doc.m_acquiredMask = int16_t(m_doc.m_acquiredMask | bit);
    m_doc.m_shownMask = int16_t(std::abs(m_doc.m_shownMask) | bit);
    m_doc.m_rowCount = m_doc.m_rowCapacity;
    for (int32_t& shown : m_doc.m_pFits->m_fitShown) shown = 0;
    m_doc.m_window.m_refX = 0;
    m_doc.m_window.m_refY = 0;
    if (m_step) m_step->Stored();
    m_step.reset();
    if (lab::DocumentHistory* history = HistoryOf(m_doc)) history->SetLocked(false);
    if (onScanEnded) onScanEnded();
}

void CScanDlg::OnCancel() {
    if (m_running) Stop();
    if (!UpdateData(true)) return;
    m_card.reset();
    m_motor.reset();
    m_app.m_detector = int16_t(m_detector);
    m_app.m_scanHalfAngle = m_halfAngle;
    m_app.m_scanPoints = int16_t(std::clamp(m_pointCount, -32768, 32767));
    EndDialog(lab::IDCANCEL);
}

}  // namespace goniax
