/*
 * Applies a set of operations to one curve of the document that was active when the dialog opened.
 * The settings live in the document's CurveRecord for that curve: LoadCurve copies them into the
 * members, and OnApply writes them back. OnApply then passes them as a CurveOperation to
 * ApplyCurveOperation, which works on the document's values, and records one undo step for the
 * whole. The edit fields follow their check boxes through EnableEdits, which has to run again
 * after each transfer from members to controls.
 */
#include "pattern/dialogs/CCurveOpsDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "pattern/document/CVexDoc.h"
#include "pattern/document/CurveOperation.h"
#include "pattern/document/CurveSnapshot.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/CVexView.h"
#include "pattern/shell/MdiWindows.h"
#include "shared/core/CrtFormat.h"
#include "shared/ui/framework/DialogControls.h"

namespace goniax {
namespace {

// The operation's name in the undo entries: what was done when it was one thing, otherwise
// the operations as a whole.
std::string OperationName(const CurveOperation& op, bool retitled, NormaliseOutcome outcome,
                          int curve) {
    // Normalisation is judged by its outcome and not by the ticked box: a curve of zeros counts as
    // not normalised, and a restored one gets its own name.
    const bool normalised = outcome == NormaliseOutcome::Normalised;
    const bool restored = outcome == NormaliseOutcome::Restored;
    // Counts what was done. Invert with an offset gives 2 and keeps the general text, as does a
    // count of 0. A count of 1 means that exactly one of the tests below holds, so their order
    // does not matter.
    const int done = int(op.invert) + int(op.addOffset) + int(op.shift) + int(retitled) +
                     int(normalised) + int(restored);
    const char* format = QT_TRANSLATE_NOOP("lab::UndoStep", "Opérations sur la courbe %d");
    if (done == 1) {
        if (op.invert) format = QT_TRANSLATE_NOOP("lab::UndoStep", "Inverser la courbe %d");
        if (op.addOffset)
            format = QT_TRANSLATE_NOOP("lab::UndoStep", "Ajouter un offset à la courbe %d");
        if (op.shift) format = QT_TRANSLATE_NOOP("lab::UndoStep", "Décaler la courbe %d");
        if (retitled)
            format = QT_TRANSLATE_NOOP("lab::UndoStep", "Changer l'intitulé de la courbe %d");
        if (normalised) format = QT_TRANSLATE_NOOP("lab::UndoStep", "Normaliser la courbe %d");
        if (restored) format = QT_TRANSLATE_NOOP("lab::UndoStep", "Dénormaliser la courbe %d");
    }
    // Curves are numbered from 0 in the code and from 1 on screen, so index 0 is named "courbe 1".
    return lab::CrtFormat(format, curve + 1);
}

}  // namespace

CCurveOpsDlg::CCurveOpsDlg(CVexApp& app, QWidget* parent) : CDialog(parent), m_app(app) {
    setWindowTitle(tr("Opérations sur les courbes"));
    auto* layout = new QVBoxLayout(this);

    auto* row = new QHBoxLayout;
    auto* listLabel = new QLabel(tr("&N° courbe à modifier :"));
    auto* list = lab::WithId(new QComboBox, ID_CURVE);
    listLabel->setBuddy(list);
    row->addWidget(listLabel);
    for (int k = 1; k <= CURVES; ++k) list->addItem(QString::number(k));
    row->addWidget(list);
    layout->addLayout(row);

    auto* group = new QGroupBox(tr("Type d'opération"));
    auto* grid = new QGridLayout(group);
    auto* invert = lab::WithId(new QCheckBox(tr("&Inverser")), ID_INVERT);
    auto* offset = lab::WithId(new QCheckBox(tr("&Ajouter offset :")), ID_ADD_OFFSET);
    auto* normalise = lab::WithId(new QCheckBox(tr("&Normaliser")), ID_NORMALISE);
    auto* shift = lab::WithId(new QCheckBox(tr("&Décaler angulairement (°):")), ID_DO_SHIFT);
    auto* retitle = lab::WithId(new QCheckBox(tr("&Changer intitulé :")), ID_RETITLE);
    grid->addWidget(invert, 0, 0);
    grid->addWidget(offset, 1, 0);
    grid->addWidget(lab::WithId(new QLineEdit, ID_OFFSET), 1, 1);
    grid->addWidget(normalise, 2, 0);
    grid->addWidget(shift, 3, 0);
    grid->addWidget(lab::WithId(new QLineEdit, ID_SHIFT), 3, 1);
    grid->addWidget(retitle, 4, 0);
    grid->addWidget(lab::WithId(new QLineEdit, ID_TITLE), 4, 1);
    layout->addWidget(group);

    auto* status = lab::WithId(new QLabel, ID_STATUS);
    status->setWordWrap(true);
    layout->addWidget(status);

    auto* buttons = new QHBoxLayout;
    auto* apply = lab::Button(tr("&Appliquer"), ID_APPLY);
    auto* close = lab::Button(tr("&Fermer"), ID_CLOSE);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Qt emits activated for a user's choice but not when the index is set by code, so writing
    // m_curve back with UpdateData(false) does not load the settings again.
    connect(list, &QComboBox::activated, this, [this] { OnSelectCurve(); });
    // The clicked signal is likewise not emitted by setChecked. Handlers that fill the boxes from
    // the members therefore call EnableEdits themselves.
    for (QCheckBox* box : {offset, shift, retitle})
        connect(box, &QCheckBox::clicked, this, [this] { OnClickEditBox(); });
    connect(apply, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void CCurveOpsDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.ComboIndex(ID_CURVE, m_curve);
    dx.Check(ID_INVERT, m_invert);
    dx.Check(ID_ADD_OFFSET, m_addOffset);
    dx.Float(ID_OFFSET, m_offset);
    dx.Check(ID_NORMALISE, m_normalise);
    dx.Check(ID_DO_SHIFT, m_doShift);
    dx.Float(ID_SHIFT, m_shift);
    dx.Check(ID_RETITLE, m_retitle);
    dx.Text(ID_TITLE, m_title);
    dx.Text(ID_STATUS, m_status);
}

void CCurveOpsDlg::OnInitDialog() {
    // The document is looked up once, so later changes of the active window do not redirect the
    // dialog.
    m_pDoc = ActiveDocument(parentWidget());
    m_curve = 0;
    // Loading comes before the base call and EnableEdits comes last, because EnableEdits looks at
    // the check boxes themselves and not at the members.
    LoadCurve(0);
    CDialog::OnInitDialog();
    EnableEdits();
}

void CCurveOpsDlg::LoadCurve(int index) {
    // The list reports -1 when nothing is selected. In that case, or without a document, the
    // members keep their previous values.
    if (!m_pDoc || index < 0 || index >= CURVES) return;
    const CurveRecord& curve = m_pDoc->m_curves[index];
    m_offset = curve.m_offset;
    m_shift = curve.m_shift;
    m_title = curve.m_curveTitle;
    m_retitle = curve.m_doRetitle;
    m_invert = curve.m_doInvert;
    m_doShift = curve.m_doShift;
    m_addOffset = curve.m_doOffset;
    m_normalise = curve.m_doNormalise;
}

void CCurveOpsDlg::EnableEdits() {
    auto ticked = [this](int id) {
        auto* box = Control<QCheckBox>(id);
        return box && box->isChecked();
    };
    EnableControl(ID_OFFSET, ticked(ID_ADD_OFFSET));
    EnableControl(ID_SHIFT, ticked(ID_DO_SHIFT));
    EnableControl(ID_TITLE, ticked(ID_RETITLE));
}

void CCurveOpsDlg::OnSelectCurve() {
    auto* list = Control<QComboBox>(ID_CURVE);
    m_curve = list ? list->currentIndex() : 0;
    LoadCurve(m_curve);
    // The message concerned the curve that was shown before.
    m_status.clear();
    UpdateData(false);
    EnableEdits();
}

void CCurveOpsDlg::OnClickEditBox() {
    EnableEdits();
}

void CCurveOpsDlg::OnApply() {
    // If the controls cannot be read, nothing is stored or applied and no undo step is made.
    if (!UpdateData(true)) return;
    if (!m_pDoc) return;
    // An index outside the curve range falls back to the first curve. The code below uses c and
    // not m_curve, so the snapshot, the record, the values and the messages concern the same
    // curve.
    const int c = m_curve >= 0 && m_curve < CURVES ? m_curve : 0;
    // Taken before the settings are stored and the values are transformed, so that undo gets the
    // state before both.
    CurveSnapshot before = CurveSnapshot::Of(*m_pDoc, c);
    CurveRecord& curve = m_pDoc->m_curves[c];
    curve.m_offset = m_offset;
    curve.m_shift = m_shift;
    curve.m_curveTitle = m_title;
    curve.m_doRetitle = m_retitle;
    curve.m_doInvert = m_invert;
    curve.m_doShift = m_doShift;
    curve.m_doOffset = m_addOffset;
    curve.m_doNormalise = m_normalise;

    CurveOperation op;
    op.invert = m_invert != 0;
    op.addOffset = m_addOffset != 0;
    op.shift = m_doShift != 0;
    op.normalise = m_normalise != 0;
    op.offset = m_offset;
    op.shiftDegrees = m_shift;
    const NormaliseOutcome outcome =
        ApplyCurveOperation(m_pDoc->m_values, m_pDoc->m_rowCapacity, c, op, curve.m_normFactor);
    // The other outcomes clear the text, so an earlier failure message does not outlive a
    // successful run. The curve number is again shown from 1.
    m_status = outcome == NormaliseOutcome::AllZero
                   ? tr("Normalisation impossible : toutes les intensités de la courbe %1 sont "
                        "nulles.")
                         .arg(c + 1)
                         .toStdString()
                   : std::string();
    // The step is built once the document holds its new state, and receives the old one through
    // the moved snapshot, which must not be used after this.
    m_pDoc->RecordChange(
        CurveStep(OperationName(op, m_retitle != 0, outcome, c), *m_pDoc, std::move(before)));
    UpdateData(false);
    EnableEdits();
    UpdateAllViews(*m_pDoc);
}

}  // namespace goniax
