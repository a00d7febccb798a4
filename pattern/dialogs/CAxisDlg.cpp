/*
 * Drives the motorised axis by hand: jogs, moves to the origin or to a typed position, and changes
 * of speed. Starting a movement swaps the movement buttons for the stop button and starts a timer,
 * which shows the position until the motor reports the end. m_mode holds the movement in progress,
 * or IDLE, and decides whether a stop or a speed change must act on the motor. The motor object is
 * created when the dialog is initialised and released when it closes, so the handlers that use it
 * must run between the two.
 */
#include "pattern/dialogs/CAxisDlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "pattern/instruments/C832DX.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/Clock.h"
#include "shared/core/CrtFormat.h"
#include "shared/ui/dialogs/FocusHandOver.h"
#include "shared/ui/dialogs/ScreenPlacement.h"
#include "shared/ui/framework/DataExchange.h"
#include "shared/ui/framework/DialogControls.h"
#include "shared/ui/framework/Prompt.h"

namespace goniax {
namespace {

constexpr int ID_POSITION = 101;
constexpr int ID_STOP = 107;
constexpr int ID_PLUS = 110;
constexpr int ID_MINUS = 113;
constexpr int ID_DEFINE_ORIGIN = 114;
constexpr int ID_GO_ORIGIN = 116;
constexpr int ID_GO_TARGET = 118;
constexpr int ID_INIT = 23;
constexpr int ID_CLOSE = 2;
constexpr int ID_SLIDER = 1004;
constexpr int ID_SPEED = 1008;
constexpr int ID_STATUS = 1040;
constexpr int MOVEMENT_BUTTONS[] = {ID_PLUS, ID_MINUS, ID_DEFINE_ORIGIN, ID_GO_ORIGIN,
                                    ID_GO_TARGET};

}  // namespace

CAxisDlg::CAxisDlg(CVexApp& app, QWidget* parent) : CDialog(parent), m_app(app) {
    setWindowTitle(tr("Déplacement manuel de l'axe motorisé"));
    auto* layout = new QVBoxLayout(this);
    // The texts arrive marked with QT_TR_NOOP, so that the translation tools find them, and are
    // translated here when the button is made.
    const auto button = [this](const char* text, int id, void (CAxisDlg::*handler)()) {
        auto* b = lab::WithId(new QPushButton(tr(text)), id);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };

    auto* moves = new QGroupBox(tr("Déplacement de l'axe"));
    auto* movesLayout = new QHBoxLayout(moves);
    movesLayout->addWidget(button(QT_TR_NOOP("Alpha&-"), ID_MINUS, &CAxisDlg::OnAlphaMinus));
    auto* stop = button(QT_TR_NOOP("&STOP"), ID_STOP, &CAxisDlg::OnStop);
    // The stop button is usable only during a movement; StartMovement enables it.
    stop->setEnabled(false);
    movesLayout->addWidget(stop);
    movesLayout->addWidget(button(QT_TR_NOOP("Alpha&+"), ID_PLUS, &CAxisDlg::OnAlphaPlus));
    layout->addWidget(moves);

    auto* speed = new QGroupBox(tr("Vitesse de l'axe (°/min)"));
    auto* speedLayout = new QHBoxLayout(speed);
    auto* slider = lab::WithId(new QSlider(Qt::Horizontal), ID_SLIDER);
    slider->setRange(int(MIN_AXIS_SPEED), int(MAX_AXIS_SPEED));
    speedLayout->addWidget(slider);
    speedLayout->addWidget(lab::WithId(new QLabel, ID_SPEED));
    layout->addWidget(speed);
    connect(slider, &QSlider::valueChanged, this, [this](int value) { OnSpeedChanged(value); });

    auto* position = new QGroupBox(tr("Position de l'axe (mm)"));
    auto* positionLayout = new QGridLayout(position);
    auto* edit = lab::WithId(new QLineEdit, ID_POSITION);
    edit->setAlignment(Qt::AlignRight);
    auto* alpha = new QLabel(tr("&Alpha :"));
    alpha->setBuddy(edit);
    positionLayout->addWidget(alpha, 0, 0);
    positionLayout->addWidget(edit, 0, 1);
    positionLayout->addWidget(
        button(QT_TR_NOOP("&Aller à cette position"), ID_GO_TARGET, &CAxisDlg::OnGoTarget), 1, 0, 1,
        2);
    positionLayout->addWidget(lab::WithId(new QLabel, ID_STATUS), 2, 0, 1, 2);
    layout->addWidget(position);

    auto* origin = new QGroupBox;
    auto* originLayout = new QHBoxLayout(origin);
    originLayout->addWidget(
        button(QT_TR_NOOP("Définir &origine"), ID_DEFINE_ORIGIN, &CAxisDlg::OnDefineOrigin));
    originLayout->addWidget(
        button(QT_TR_NOOP("&Revenir origine"), ID_GO_ORIGIN, &CAxisDlg::OnGoOrigin));
    originLayout->addWidget(
        button(QT_TR_NOOP("&Initialiser carte"), ID_INIT, &CAxisDlg::OnInitCard));
    layout->addWidget(origin);
    layout->addWidget(button(QT_TR_NOOP("&Fermer"), ID_CLOSE, &CAxisDlg::OnCancel));
}

CAxisDlg::~CAxisDlg() = default;

void CAxisDlg::showEvent(QShowEvent* event) {
    CDialog::showEvent(event);
    // At its final size, beside the diagram rather than over it.
    lab::PlaceInScreenCorner(this, lab::ScreenCorner::TopRight, parentWidget());
}

void CAxisDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.Text(ID_SPEED, m_speedText);
    dx.Text(ID_POSITION, m_positionText);
    dx.Text(ID_STATUS, m_status);
}

// The stop button is not in this list, because its state is the opposite of the others during a
// movement.
void CAxisDlg::EnableMovements(bool enabled) {
    for (int id : MOVEMENT_BUTTONS) EnableControl(id, enabled);
}

void CAxisDlg::ShowPosition() {
    m_positionText = lab::CrtFormat("%9.4f", double(m_motor->ReadPosition(1)));
}

void CAxisDlg::OnInitDialog() {
    m_mode = IDLE;
    m_speed = UsableAxisSpeed(m_app.m_axisSpeed);
    m_speedText = lab::CrtFormat("(%3.0f)", double(m_speed));
    auto* slider = Control<QSlider>(ID_SLIDER);
    {
        // Without the blocker, setValue would run OnSpeedChanged and replace m_speed by the
        // slider's whole number: a stored speed of 37.5 would become 37.
        const QSignalBlocker quiet(slider);
        slider->setValue(int(m_speed));
    }
    m_motor = std::make_unique<C832DX>(COUNTS_PER_DEGREE, m_app.m_instruments.Cards());
    if (m_motor->IsConnected() && m_motor->Check(1)) {
        m_motor->SetCountsPerUnit(1, COUNTS_PER_DEGREE);
        m_motor->SetSpeed(1, m_speed);
        for (int id : {ID_PLUS, ID_MINUS, ID_GO_TARGET}) EnableControl(id, true);
        EnableControl(ID_STOP, false);
        ShowPosition();
        m_status = tr("Axe OK...").toStdString();
    } else {
        // Without a working axis the movements are disabled, but the card can still be
        // initialised; OnInitCard enables them again if the axis then answers.
        EnableMovements(false);
        EnableControl(ID_STOP, false);
        m_positionText.assign(1, '?');  // assign(): GCC 12 warns wrongly on "= \"?\""
        if (m_motor->IsConnected()) m_status = tr("Axe non OK !").toStdString();
    }
    CDialog::OnInitDialog();
}

// Only sends the command for a mode and leaves m_mode and the timer alone, so OnSpeedChanged can
// use it to send a running movement again.
void CAxisDlg::Move(Mode mode) {
    switch (mode) {
        case JOG_PLUS:
            m_motor->MoveRelative(1, JOG_DEGREES);
            break;
        case JOG_MINUS:
            m_motor->MoveRelative(1, -JOG_DEGREES);
            break;
        case TO_ORIGIN:
            m_motor->MoveAbsolute(1, 0.0f);
            break;
        case TO_TARGET:
            m_motor->MoveAbsolute(1, m_target);
            break;
        case IDLE:
            break;
    }
}

// The order matters: the stop button must be enabled before it can take the focus, and the focus
// must leave the starting button before that button is disabled. The speed is set before the move
// command, and the timer starts last, once m_mode tells OnTimer that there is something to follow.
void CAxisDlg::StartMovement(Mode mode) {
    // "&STOP" takes the keys from the button that started the movement, and gives them back.
    EnableControl(ID_STOP, true);
    m_startedFrom = nullptr;
    // Stays null when the focus was elsewhere, for example in the position field.
    for (int id : MOVEMENT_BUTTONS)
        if (QWidget* b = Control(id); b && focusWidget() == b) m_startedFrom = b;
    lab::HandFocusOver(m_startedFrom, Control(ID_STOP));
    EnableMovements(false);
    m_motor->SetSpeed(1, m_speed);
    Move(mode);
    m_mode = mode;
    SetTimer(TIMER_FOLLOW, FOLLOW_PERIOD_MS);
}

void CAxisDlg::OnAlphaPlus() {
    if (m_motor->Check(1)) StartMovement(JOG_PLUS);
}

void CAxisDlg::OnAlphaMinus() {
    if (m_motor->Check(1)) StartMovement(JOG_MINUS);
}

void CAxisDlg::OnGoOrigin() {
    if (!m_motor->Check(1)) return;
    StartMovement(TO_ORIGIN);
    UpdateData(false);
}

// Reads the typed position, checks it and starts an absolute move. Text that doesn't begin with a
// number is ignored without a message, while a number out of range is refused with the allowed
// limits.
void CAxisDlg::OnGoTarget() {
    UpdateData(true);
    // The typed position always uses a decimal point, whatever the desktop's language.
    char* end = nullptr;
    const double typed = lab::CrtStrtod(m_positionText.c_str(), &end);
    // The parser leaves end at the start of the text when it finds no number, which tells "abc"
    // from a real 0.
    const bool number = end != m_positionText.c_str();
    if (!number) return;
    // "inf", "nan" or a position beyond the counter would send the stage to its limit switch.
    if (!PositionInRange(typed, COUNTS_PER_DEGREE)) {
        // Rounding down keeps the limit shown within the real one: a limit of 1234.7 would be
        // shown as 1234, not 1235.
        const double limit = std::floor(PositionLimit(COUNTS_PER_DEGREE));
        lab::RefuseControl(
            this, Control<QLineEdit>(ID_POSITION),
            lab::Utf8(lab::CrtFormat(
                tr("Tapez un nombre compris entre %.0f et %.0f.").toUtf8().constData(), -limit,
                limit)));
        return;
    }
    if (!m_motor->Check(1)) return;
    // Stored in a member because a speed change during the movement sends the same target again.
    m_target = static_cast<float>(typed);
    StartMovement(TO_TARGET);
    UpdateData(false);
}

void CAxisDlg::OnTimer(int id) {
    // A tick already queued when the movement ended is ignored.
    if (id != TIMER_FOLLOW || m_mode == IDLE) return;
    if (m_motor->CheckOvertravel(1)) {
        KillTimer(TIMER_FOLLOW);
        EnableControl(ID_STOP, false);
        m_mode = IDLE;
        lab::MessageBox(tr("Surcourse axe 1 détectée !"));
    } else {
        ShowPosition();
        UpdateData(false);
    }
    if (m_motor->IsMotionComplete(1)) {
        KillTimer(TIMER_FOLLOW);
        EndMovement();
        m_mode = IDLE;
    }
}

// Mirrors StartMovement: the movement buttons are enabled first so that the one that started the
// movement can take the focus back, and only then is the stop button disabled.
void CAxisDlg::EndMovement() {
    EnableMovements(true);
    lab::HandFocusOver(Control(ID_STOP), m_startedFrom);
    EnableControl(ID_STOP, false);
    lab::TakeFocusBack(m_startedFrom);
}

void CAxisDlg::OnStop() {
    // The timer stops first, so that no tick handles the end of the movement while this method
    // waits for it.
    KillTimer(TIMER_FOLLOW);
    if (m_mode != IDLE) {
        // The wait comes before ShowPosition, so the position shown is the one after the slowdown.
        // If the wait fails, the status says so and the buttons are still given back.
        m_motor->StopSmooth(1);
        // A card that never reports the end of the stop is given C832DX's time limit.
        if (!m_motor->WaitMotionEnd(1))
            m_status = tr("Fin de mouvement non signalée par la carte !").toStdString();
        ShowPosition();
        m_motor->ClearInterrupts(1);
        EndMovement();
        UpdateData(false);
    }
    m_mode = IDLE;
}

// Runs for each new slider value. During a movement the axis is stopped, given the new speed and
// sent its command again, with m_mode unchanged so that the timer goes on following it.
void CAxisDlg::OnSpeedChanged(int position) {
    m_speed = float(position);
    m_speedText = lab::CrtFormat("(%3.0f)", double(m_speed));
    if (m_mode != IDLE) {
        m_motor->StopSmooth(1);
        m_motor->SetSpeed(1, m_speed);
        // A move to the origin or to a target keeps its end point, but a jog is relative and
        // starts its full JOG_DEGREES again from the current place.
        Move(Mode(m_mode));
    }
    UpdateData(false);
}

void CAxisDlg::OnDefineOrigin() {
    if (!m_motor->Check(1)) return;
    m_motor->DefineOrigin(1);
    // Shows zero directly, without reading the counter back from the card.
    m_positionText = lab::CrtFormat("%9.4f", 0.0);
    UpdateData(false);
}

void CAxisDlg::OnInitCard() {
    m_status = tr("Reset...").toStdString();
    UpdateData(false);
    m_motor->Reset(1);
    m_motor->InitAxis(1);
    // Leaves the card 300 ms after the reset and the axis setup before Check asks whether the axis
    // answers.
    lab::Clock::Current().SleepMs(300);
    if (m_motor->Check(1)) {
        EnableMovements(true);
        EnableControl(ID_STOP, false);
        ShowPosition();
        m_status = tr("Axe OK...").toStdString();
    } else {
        m_status = tr("Axe non OK !").toStdString();
    }
    UpdateData(false);
}

// A running movement is told to stop before the motor object is released, since nothing here would
// follow it afterwards. The speed returns to the application, and OnInitDialog starts from it next
// time.
void CAxisDlg::OnCancel() {
    if (m_mode != IDLE) m_motor->StopSmooth(1);
    KillTimer(TIMER_FOLLOW);
    UpdateData(true);
    m_app.m_axisSpeed = m_speed;
    m_motor.reset();
    EndDialog(lab::IDCANCEL);
}

}  // namespace goniax
