/*
 * Lets the user pick two points for one of several regressions, choose its type, compute it and
 * draw it. The state belongs to the active document's CFitSet, which the dialog asks for again in
 * each action, because it is modeless and the active document can change while it is open.
 * StartPick leaves a request in that set, Compute uses the picked points, and ShowDocument brings
 * the controls in line with the set. Selecting a regression, changing its type or drawing, and
 * computing each record an undo step built from a copy of the set made beforehand.
 */
#include "pattern/dialogs/CFitDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "pattern/document/CFitSet.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/document/ComputeFit.h"
#include "pattern/document/FitSetStep.h"
#include "pattern/document/PatternTable.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/Clock.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/fit/FitStatisticsText.h"
#include "shared/ui/framework/DialogControls.h"
#include "shared/ui/framework/FitCoefficientsBox.h"
#include "shared/ui/framework/FitTypeCombo.h"

namespace goniax {

namespace {

// The status text keeps its computing message on screen this long before the result.
constexpr int COMPUTE_MESSAGE_MS = 300;

}  // namespace

CFitDlg::CFitDlg(CVexApp& app, ActiveDocument activeDocument, QWidget* parent)
    : lab::CDialog(parent), m_app(app), m_activeDocument(std::move(activeDocument)) {
    setWindowTitle(tr("Tracé de régressions"));
    // The graph has to stay usable while the dialog is open, since the two points are clicked
    // there.
    setModal(false);

    auto* point1 = lab::Button(tr("Point &1"), ID_POINT1);
    auto* point2 = lab::Button(tr("Point &2"), ID_POINT2);

    auto* fitBox = new QGroupBox(tr("N° régres."));
    auto* fitLayout = new QVBoxLayout(fitBox);
    for (int f = 0; f < 3; ++f) {
        // The captured f is a copy, so each button keeps its own regression number, from 0 to 2.
        auto* radio = lab::WithId(new QRadioButton(tr("Régr. &%1").arg(f)), FIT_IDS[f]);
        fitLayout->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this, f] { SelectFit(f); });
    }

    auto* drawFit =
        lab::WithId(new QCheckBox(tr("&Tracer la régression sur le graphe")), ID_DRAW_FIT);
    auto* tolerance = lab::WithId(new QLineEdit, ID_TOLERANCE);
    auto* toleranceLabel = new QLabel(tr("&Ecart(mm):"));
    toleranceLabel->setBuddy(tolerance);
    QComboBox* type = lab::NewFitTypeCombo(ID_TYPE);
    auto* typeLabel = new QLabel(tr("&Type:"));
    typeLabel->setBuddy(type);

    QGroupBox* coefBox = lab::NewFitCoefficientsBox(COEF_IDS, ID_STATISTICS);
    auto* status = lab::WithId(new QLabel, ID_STATUS);
    // Room for three lines is reserved in advance, so the two-line picking prompts do not resize
    // the dialog.
    status->setMinimumHeight(3 * status->fontMetrics().height());
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status->setWordWrap(true);

    auto* compute = lab::Button(tr("&Calculer"), ID_COMPUTE);
    auto* close = lab::Button(tr("&Fermer"), lab::IDCANCEL);

    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(point1);
    pickRow->addWidget(point2);
    auto* settings = new QGridLayout;
    settings->addWidget(toleranceLabel, 0, 0);
    settings->addWidget(tolerance, 0, 1);
    settings->addWidget(typeLabel, 1, 0);
    settings->addWidget(type, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(compute);
    buttons->addWidget(close);

    auto* grid = new QGridLayout(this);
    grid->addLayout(pickRow, 0, 0);
    grid->addWidget(fitBox, 1, 0);
    grid->addWidget(drawFit, 2, 0);
    grid->addLayout(settings, 3, 0);
    grid->addWidget(coefBox, 0, 1, 4, 1);
    grid->addWidget(status, 4, 0, 1, 2);
    grid->addLayout(buttons, 5, 0, 1, 2);

    connect(point1, &QPushButton::clicked, this, [this] { StartPick(1); });
    connect(point2, &QPushButton::clicked, this, [this] { StartPick(2); });
    connect(compute, &QPushButton::clicked, this, [this] { Compute(); });
    connect(close, &QPushButton::clicked, this, [this] { Close(); });
    // The clicked and activated signals come from the user and not from values set by code.
    // Showing another regression therefore does not call these handlers or record false undo
    // steps.
    connect(drawFit, &QCheckBox::clicked, this, [this] { OnDrawFit(); });
    connect(type, &QComboBox::activated, this, [this] { OnTypeChange(); });
}

// The type list is not exchanged here. ShowFitType sets it and OnTypeChange reads its index
// directly.
void CFitDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.Radio({FIT_IDS[0], FIT_IDS[1], FIT_IDS[2]}, m_fitRadio);
    dx.Text(ID_STATUS, m_status);
    dx.Check(ID_DRAW_FIT, m_drawFit);
    for (int k = 0; k < 8; ++k) dx.Text(COEF_IDS[k], m_coefText[k]);
    dx.Text(ID_STATISTICS, m_statisticsText);
    dx.Float(ID_TOLERANCE, m_tolerance);
}

// Returns a usable regression index. If no button is checked, it takes the document's current
// regression, clamped to the valid range, and stores it in m_fitRadio, so the call can change the
// dialog's state.
int CFitDlg::Fit(const CFitSet& fits) {
    if (m_fitRadio < 0 || m_fitRadio >= FITS) m_fitRadio = std::clamp(fits.m_curFit, 0, FITS - 1);
    return m_fitRadio;
}

// Fills the texts but not the controls; the callers do that with UpdateData(false). A coefficient
// without a value is shown as, for example, "a3=?".
void CFitDlg::ShowCoefficients(const CFitSet& fits, int f) {
    for (int k = 0; k < COEFS; ++k) {
        const double a = fits.m_coef[f][k];
        m_coefText[k] = lab::IsNoValue(a) ? lab::Utf8(lab::CrtFormat("a%d=?", k))
                                          : lab::Utf8(lab::CrtFormat("a%d:%9.3e", k, a));
    }
}

void CFitDlg::ShowFitType(const CFitSet& fits, int f) {
    lab::ShowFitType(Control<QComboBox>(ID_TYPE), fits.m_fitType[f]);
}

void CFitDlg::ApplyToleranceFloor() {
    // The negated comparison also catches NaN, for which >= is false. The second test catches
    // infinity. Both are replaced by MIN_TOLERANCE, like a value that is too small.
    if (!(m_tolerance >= MIN_TOLERANCE) || !std::isfinite(m_tolerance)) m_tolerance = MIN_TOLERANCE;
}

void CFitDlg::SetStatus(const QString& text) {
    m_status = text;
    // Writes straight to the label, so a message can appear without transferring the other
    // controls. The prompts contain "\r\n", and the carriage returns are removed for the label
    // while m_status keeps them.
    if (auto* status = Control<QLabel>(ID_STATUS)) status->setText(QString(text).remove('\r'));
}

// The prompt is set before ShowDocument, whose final UpdateData(false) puts it on screen. Without
// an active document, no prompt is set.
void CFitDlg::OnInitDialog() {
    lab::CDialog::OnInitDialog();
    if (m_activeDocument())
        m_status = tr(
            "Cliquez sur Point1 et Point2 pour sélectioner 2 points appartenant à la même courbe");
    ShowDocument();
}

void CFitDlg::ShowDocument() {
    // Without a document the members keep their values and are simply shown again.
    if (CVexDoc* doc = m_activeDocument()) {
        const CFitSet& fits = *doc->m_pFits;
        m_fitRadio = std::clamp(fits.m_curFit, 0, FITS - 1);
        const int f = m_fitRadio;
        m_drawFit = fits.m_fitShown[f] ? 1 : 0;
        ShowCoefficients(fits, f);
        // Figures of a computation that may just have been taken back.
        m_statisticsText.clear();
        ShowFitType(fits, f);
        // One picked point is enough to enable the button. Compute makes the stricter test and
        // returns if PickedSpan yields no span.
        EnableCompute(fits.m_picked[f][0] || fits.m_picked[f][1]);
        m_tolerance = fits.m_pickTolerance;
    }
    UpdateData(false);
}

void CFitDlg::StartPick(int n) {
    if (n != 1 && n != 2) return;
    if (!UpdateData(true)) return;
    ApplyToleranceFloor();
    // Shows the corrected tolerance in the edit field. This comes before the document test, so the
    // field is corrected even when there is nothing to pick on.
    UpdateData(false);
    CVexDoc* doc = m_activeDocument();
    if (!doc) return;
    CFitSet& fits = *doc->m_pFits;
    const int f = Fit(fits);
    fits.m_pickTolerance = m_tolerance;
    // The request is stored per regression: n is 1 or 2 for the point awaited. The tolerance is
    // stored along with it, so the pick can use the value just typed.
    fits.m_picking[f] = n;
    fits.m_curFit = f;
    SetStatus(n == 1 ? tr("Placer le curseur de la souris sur le 1er point de la régression.\r\n"
                          "Cliquez sur le bouton gauche.")
                     : tr("Placer le curseur de la souris sur le 2ème point de la régression.\r\n"
                          "Cliquez sur le bouton gauche."));
    UpdateData(false);
}

void CFitDlg::SelectFit(int n) {
    if (n < 0 || n >= FITS) return;
    m_fitRadio = n;
    CVexDoc* doc = m_activeDocument();
    if (!doc) return;
    CFitSet& fits = *doc->m_pFits;
    // Clicking the regression that is already current records no step, but the display below is
    // still refreshed.
    if (fits.m_curFit != n) {
        // This has to be a copy: fits is a reference to the document's set, so it would show the
        // new values once they are changed.
        const CFitSet before = fits;
        fits.m_curFit = n;
        doc->RecordChange(FitSetStep(
            lab::CrtFormat(QT_TRANSLATE_NOOP("lab::UndoStep", "Choisir la régression %d"), n), *doc,
            before));
    }
    ShowCoefficients(fits, n);
    m_statisticsText.clear();
    m_drawFit = fits.m_fitShown[n] ? 1 : 0;
    ShowFitType(fits, n);
    EnableCompute(fits.m_picked[n][0] || fits.m_picked[n][1]);
    UpdateData(false);
}

void CFitDlg::OnTypeChange() {
    if (!UpdateData(true)) return;
    CVexDoc* doc = m_activeDocument();
    if (!doc) return;
    const int index = Control<QComboBox>(ID_TYPE)->currentIndex();
    // Index -1, when the list has no selection, is rejected, while MAX_FIT_TYPE itself is valid.
    if (index >= 0 && index <= MAX_FIT_TYPE) {
        const CFitSet before = *doc->m_pFits;
        const int f = Fit(*doc->m_pFits);
        doc->m_pFits->m_fitType[f] = index;
        doc->RecordChange(FitSetStep(
            lab::CrtFormat(
                QT_TRANSLATE_NOOP("lab::UndoStep", "Changer le type de la régression %d"), f),
            *doc, before));
    }
}

void CFitDlg::OnDrawFit() {
    if (!UpdateData(true)) return;
    CVexDoc* doc = m_activeDocument();
    if (!doc) return;
    // The whole set is copied before the flag changes. The step's name then depends on the new
    // value, so undo tells drawing from erasing.
    const CFitSet before = *doc->m_pFits;
    const int f = Fit(*doc->m_pFits);
    doc->m_pFits->m_fitShown[f] = m_drawFit ? 1 : 0;
    doc->RecordChange(FitSetStep(
        lab::CrtFormat(
            m_drawFit ? QT_TRANSLATE_NOOP("lab::UndoStep", "Tracer la régression %d")
                      : QT_TRANSLATE_NOOP("lab::UndoStep", "Effacer le tracé de la régression %d"),
            f),
        *doc, before));
}

void CFitDlg::Compute() {
    CVexDoc* doc = m_activeDocument();
    if (!doc) return;
    CFitSet& fits = *doc->m_pFits;
    const int f = Fit(fits);
    const auto span = PickedSpan(fits, f);
    if (!span) return;
    // The type index counts from 0 and the order from 1, so type 0 is announced as order 1. The
    // temporary byte array holding the format lives until the end of the full statement, which
    // keeps constData valid during formatting.
    SetStatus(lab::Utf8(lab::CrtFormat(
        tr("Calcul de la régression d'ordre %d en cours sur %d valeurs...\n[%d][%d]")
            .toUtf8()
            .constData(),
        std::clamp(fits.m_fitType[f], 0, MAX_FIT_TYPE) + 1, span->Rows(), span->xCol, span->yCol)));
    // An immediate repaint is needed because the sleep and the calculation block the event loop; a
    // queued update would show the message too late.
    if (auto* status = Control<QLabel>(ID_STATUS)) status->repaint();
    lab::Clock::Current().SleepMs(COMPUTE_MESSAGE_MS);
    const CFitSet before = fits;
    lab::FitStatistics statistics;
    const bool ok = ComputeFit(*doc, f, &statistics);
    // A step is recorded whether or not the calculation succeeded, after ComputeFit has worked on
    // the document.
    doc->RecordChange(FitSetStep(
        lab::CrtFormat(QT_TRANSLATE_NOOP("lab::UndoStep", "Calculer la régression %d"), f), *doc,
        before));
    m_status = ok ? tr("Cliquer sur Fermer pour visualiser la courbe de régression")
                  : tr("Le calcul de la régression a échoué !");
    // Uses the same clamped order as the message above. After a failure the figures are emptied,
    // so those of an earlier run do not remain.
    m_statisticsText = ok ? lab::Utf8(lab::FitStatisticsText(
                                statistics, std::clamp(fits.m_fitType[f], 0, MAX_FIT_TYPE) + 1))
                          : QString();
    ShowCoefficients(fits, f);
    UpdateData(false);
}

void CFitDlg::Close() {
    // An unreadable field keeps the dialog open, and nothing is stored.
    if (!UpdateData(true)) return;
    ApplyToleranceFloor();
    if (CVexDoc* doc = m_activeDocument()) {
        CFitSet& fits = *doc->m_pFits;
        fits.m_pickTolerance = m_tolerance;
        // Stores the displayed regression without an undo step. This precedes the signal, so the
        // views redraw with the final settings.
        fits.m_curFit = Fit(fits);
        emit RedrawViews(doc);
    }
    // The application's pointer is cleared before the dialog goes away, so it does not refer to a
    // deleted object. The comparison leaves it alone if it already points to another dialog.
    if (m_app.m_pFitDlg == this) m_app.m_pFitDlg = nullptr;
    EndDialog(lab::IDCANCEL);
    // Deletion is deferred because this runs inside the click of a button that the dialog owns;
    // deleting at once would destroy the sender during its own signal.
    deleteLater();
}

}  // namespace goniax
