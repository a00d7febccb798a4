/*
 * Lets the user choose the channel, range and averaging of the A/D card and try them with a
 * repeated reading. Opening the dialog copies usable settings from the application into members
 * and creates the card object; a timer then reads the card with those members while a reading
 * runs. The choices go back to the application only when the dialog closes, which also releases
 * the card.
 */
#include "pattern/dialogs/CAdCardDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdio>

#include "pattern/document/AdSettings.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/instruments/CEurosmart.h"
#include "shared/ui/dialogs/FocusHandOver.h"

namespace goniax {
namespace {

constexpr int ID_READ = 3;
constexpr int ID_CLOSE = 2;
constexpr int ID_RESULT = 1001;
constexpr int ID_UNIPOLAR = 1004;
constexpr int ID_BIPOLAR = 1005;
constexpr int ID_CHANNEL = 1006;
constexpr int ID_AVERAGE = 1007;

// The flag tells a picked entry from typed text, which the combo's current index alone can't do:
// typing may leave the old index in place. The flag is captured by reference, so it must outlive
// the combo; both flags are members of the dialog.
QComboBox* EditableList(int id, bool& picked) {
    auto* combo = lab::WithId(new QComboBox, id);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(combo, &QComboBox::activated, combo, [&picked] { picked = true; });
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                     [&picked] { picked = false; });
    return combo;
}

}  // namespace

CAdCardDlg::CAdCardDlg(CVexApp& app, QWidget* parent) : CDialog(parent), m_app(app) {
    setWindowTitle(tr("Carte analogique/numérique"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto* channel = EditableList(ID_CHANNEL, m_channelPicked);
    auto* average = EditableList(ID_AVERAGE, m_countPicked);
    auto* channelLabel = new QLabel(tr("&N° voie :"));
    channelLabel->setBuddy(channel);
    auto* averageLabel = new QLabel(tr("&Moy :"));
    averageLabel->setBuddy(average);
    grid->addWidget(channelLabel, 0, 0);
    grid->addWidget(channel, 0, 1);
    grid->addWidget(averageLabel, 1, 0);
    grid->addWidget(average, 1, 1);
    layout->addLayout(grid);

    auto* type = new QGroupBox(tr("Type conversion"));
    auto* typeLayout = new QHBoxLayout(type);
    typeLayout->addWidget(lab::WithId(new QRadioButton(tr("&Unipolaire")), ID_UNIPOLAR));
    typeLayout->addWidget(lab::WithId(new QRadioButton(tr("&Bipolaire")), ID_BIPOLAR));
    layout->addWidget(type);

    auto* resultFrame = new QGroupBox;
    auto* resultLayout = new QVBoxLayout(resultFrame);
    auto* result = lab::WithId(new QLabel, ID_RESULT);
    result->setAlignment(Qt::AlignCenter);
    resultLayout->addWidget(result);
    layout->addWidget(resultFrame);

    auto* buttons = new QHBoxLayout;
    auto* read = lab::WithId(new QPushButton(tr("&Lire")), ID_READ);
    auto* close = lab::WithId(new QPushButton(tr("&Fermer")), ID_CLOSE);
    buttons->addWidget(read);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(read, &QPushButton::clicked, this, [this] { OnRead(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
}

CAdCardDlg::~CAdCardDlg() = default;

void CAdCardDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.Radio({ID_UNIPOLAR, ID_BIPOLAR}, m_mode);
    dx.Text(ID_RESULT, m_result);
}

void CAdCardDlg::OnInitDialog() {
    auto* channel = Control<QComboBox>(ID_CHANNEL);
    auto* average = Control<QComboBox>(ID_AVERAGE);
    channel->clear();
    average->clear();
    for (int i = 0; i < 8; ++i) channel->addItem(tr("Voie %1").arg(i));
    // The entries are the powers of four 1, 4, 16, 64, 256 and 1024, which TakeChoices recomputes
    // from the index alone.
    for (int i = 0, n = 1; i < 6; ++i, n *= 4)
        average->addItem(QString::fromStdString(lab::CrtFormat("%d", n)));

    const AdSettings settings = UsableAdSettings(m_app);
    m_channel = settings.channel;
    m_avgIndex = settings.avgIndex;
    m_sampleCount = settings.avgCount;
    m_mode = settings.bipolar;
    channel->setCurrentIndex(m_channel);
    // Setting the index in code doesn't emit activated, so the flag is set by hand.
    m_channelPicked = true;
    // The count may be one that was typed earlier and is not in the list, so it is shown as text
    // with no entry selected and treated as typed.
    average->setCurrentIndex(-1);
    average->setEditText(QString::fromStdString(lab::CrtFormat("%d", m_sampleCount)));
    m_countPicked = false;

    m_reading = false;
    m_card = std::make_unique<lab::CEurosmart>(m_app.m_instruments.Cards());
    if (!m_card->m_connected) {
        EnableControl(ID_READ, false);
        m_result = tr("Erreur de connexion à DriverX !").toStdString();
    }
    CDialog::OnInitDialog();
}

// A picked average gives both index and count; a typed one changes only the count and leaves
// m_avgIndex as it was. Input that can't be used keeps the previous values.
void CAdCardDlg::TakeChoices() {
    auto* channel = Control<QComboBox>(ID_CHANNEL);
    auto* average = Control<QComboBox>(ID_AVERAGE);
    if (m_channelPicked && channel->currentIndex() >= 0)
        m_channel = int16_t(channel->currentIndex());
    if (m_countPicked && average->currentIndex() >= 0) {
        m_avgIndex = int16_t(average->currentIndex());
        // Index 3 gives 1 << 6 = 64, the fourth entry of the list.
        m_sampleCount = int16_t(1 << (2 * m_avgIndex));
        return;
    }
    unsigned typed = 0;
    // Trailing text is ignored, so "12x" gives 12. A small negative number wraps to a huge
    // unsigned one and fails the upper bound.
    if (std::sscanf(average->currentText().toStdString().c_str(), "%u", &typed) == 1 &&
        typed >= 2 && typed <= 2048)
        m_sampleCount = int16_t(typed);
}

// OnTimer rewrites the controls from the members at each tick, so the choices stay disabled during
// a reading and can't drift from what is being measured.
void CAdCardDlg::LockChoices(bool locked) {
    for (int id : {ID_CLOSE, ID_UNIPOLAR, ID_BIPOLAR, ID_CHANNEL, ID_AVERAGE})
        EnableControl(id, !locked);
}

// One button starts and stops the reading. The choices are taken before the timer starts, so each
// tick can use the members without looking at the lists.
void CAdCardDlg::OnRead() {
    UpdateData(true);
    TakeChoices();
    auto* read = Control<QPushButton>(ID_READ);
    if (m_reading) {
        KillTimer(TIMER_READ);
        LockChoices(false);
        read->setText(tr("&Lire"));
    } else {
        read->setText(tr("&Arrêter"));
        // The focus moves to the button before the other controls are disabled, since Qt would
        // otherwise move it away from a disabled control by itself.
        lab::HandFocusOver(this, {ID_CLOSE, ID_UNIPOLAR, ID_BIPOLAR, ID_CHANNEL, ID_AVERAGE}, read);
        LockChoices(true);
        SetTimer(TIMER_READ, READ_PERIOD_MS);
    }
    m_reading = !m_reading;
}

void CAdCardDlg::OnTimer(int id) {
    // OnCancel releases the card, so a tick without one does nothing.
    if (id != TIMER_READ || !m_card) return;
    const float x = m_card->ReadVolts(m_channel, m_mode, m_sampleCount);
    m_result = x != lab::NO_VALUE
                   ? lab::CrtFormat("U[%d][%d](V): %1.3f", m_channel, m_sampleCount, double(x))
                   : tr("U: ? (Carte non trouvée !)").toStdString();
    UpdateData(false);
}

// Closing keeps the choices even if no reading was made; there is no way out of this method that
// discards them.
void CAdCardDlg::OnCancel() {
    UpdateData(true);
    TakeChoices();
    m_app.m_adChannel = m_channel;
    m_app.m_adAvgIndex = m_avgIndex;
    m_app.m_adAvgCount = m_sampleCount;
    m_app.m_adBipolar = int16_t(m_mode);
    m_card.reset();
    EndDialog(lab::IDCANCEL);
}

}  // namespace goniax
