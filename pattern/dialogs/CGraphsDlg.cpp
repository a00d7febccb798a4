#include "pattern/dialogs/CGraphsDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <utility>

#include "pattern/document/CVexDoc.h"
#include "pattern/document/CosModel.h"
#include "pattern/document/CurveSnapshot.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/CVexView.h"
#include "pattern/shell/MdiWindows.h"
#include "shared/ui/framework/DialogControls.h"
#include "shared/ui/framework/Prompt.h"

namespace goniax {
namespace {

constexpr int GRAPH_BOXES[4] = {1028, 1029, 1030, 1031};
constexpr int MODEL_BIT = 16;

std::string ShownExponent(float theta3dB) {
    return IsValidTheta3dB(theta3dB) ? ExponentText(ModelExponent(theta3dB)) : "m: ?";
}

}  // namespace

CGraphsDlg::CGraphsDlg(CVexApp& app, QWidget* parent) : CDialog(parent), m_app(app) {
    setWindowTitle(tr("Graphes à visualiser"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;

    auto* graphs = new QGroupBox(tr("N° graphe"));
    auto* graphsLayout = new QVBoxLayout(graphs);
    for (int k = 0; k < 4; ++k)
        graphsLayout->addWidget(
            lab::WithId(new QCheckBox(tr("&Graphe%1").arg(k + 1)), GRAPH_BOXES[k]));
    top->addWidget(graphs);

    auto* type = new QGroupBox(QString::fromUtf8("Type"));
    auto* typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(lab::WithId(new QRadioButton(tr("Coord. &cartésiennes")), ID_CARTESIAN));
    typeLayout->addWidget(lab::WithId(new QRadioButton(tr("Coord. &polaires")), ID_POLAR));
    top->addWidget(type);
    layout->addLayout(top);

    auto* model = new QGridLayout;
    auto* modelRow = new QHBoxLayout;
    modelRow->setSpacing(0);
    modelRow->addWidget(lab::WithId(new QCheckBox(tr("&I=I0.cos(a)")), ID_MODEL));
    modelRow->addWidget(new QLabel(tr("<sup>m</sup>")));
    modelRow->addStretch();
    model->addLayout(modelRow, 0, 0, 1, 2);
    model->addWidget(new QLabel(tr("teta-3dB (°) :")), 1, 0);
    model->addWidget(lab::WithId(new QLineEdit, ID_THETA_3DB), 1, 1);
    auto* i0Label = new QLabel(QString::fromUtf8("&I0 :"));
    auto* i0 = lab::WithId(new QLineEdit, ID_I0);
    i0Label->setBuddy(i0);
    model->addWidget(i0Label, 2, 0);
    model->addWidget(i0, 2, 1);
    model->addWidget(lab::WithId(new QLabel, ID_EXPONENT), 3, 0, 1, 2);
    layout->addLayout(model);

    auto* buttons = new QHBoxLayout;
    auto* apply = lab::Button(tr("&Appliquer"), ID_APPLY);
    auto* close = lab::Button(tr("Appliquer et &fermer"), ID_APPLY_CLOSE);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(apply, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(close, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void CGraphsDlg::DoDataExchange(lab::DataExchange& dx) {
    for (int k = 0; k < 4; ++k) dx.Check(GRAPH_BOXES[k], m_graph[k]);
    dx.Radio({ID_CARTESIAN, ID_POLAR}, m_polar);
    dx.Check(ID_MODEL, m_model);
    dx.Float(ID_THETA_3DB, m_theta3dB);
    dx.Float(ID_I0, m_i0);
    dx.Text(ID_EXPONENT, m_exponentText);
}

void CGraphsDlg::OnInitDialog() {
    m_pDoc = ActiveDocument(parentWidget());
    if (m_pDoc) {
        const int shown = std::abs(m_pDoc->m_shownMask);
        for (int k = 0; k < 4; ++k)
            m_graph[k] = ((m_pDoc->m_acquiredMask >> k) & 1) && ((shown >> k) & 1);
        m_model = (shown & MODEL_BIT) != 0;
        m_polar = m_pDoc->m_shownMask < 0 ? 1 : 0;
        m_theta3dB = m_pDoc->m_theta3dB;
        m_i0 = m_pDoc->m_i0;
        m_exponentText = ShownExponent(m_theta3dB);
    }
    CDialog::OnInitDialog();
    for (int k = 0; k < 4; ++k)
        EnableControl(GRAPH_BOXES[k], m_pDoc && ((m_pDoc->m_acquiredMask >> k) & 1));
}

bool CGraphsDlg::OnApply() {
    if (!UpdateData(true)) return false;
    if (!m_pDoc) return true;
    if (!IsValidTheta3dB(m_theta3dB)) {
        lab::MessageBox(tr("La valeur de teta-3dB doit être comprise entre 0 et 180° (bornes "
                           "exclues)."),
                        lab::Buttons::Ok, lab::Icon::Warning, this);
        return false;
    }
    // Only the model curve's cells change; the part carries the masks and parameters too.
    CurveSnapshot before = CurveSnapshot::Of(*m_pDoc, CURVES - 1);
    m_pDoc->m_theta3dB = m_theta3dB;
    m_pDoc->m_i0 = m_i0;
    int mask = 0;
    for (int k = 0; k < 4; ++k)
        if (m_graph[k]) mask += 1 << k;
    if (m_model) {
        mask += MODEL_BIT;
        const double m = ModelExponent(m_theta3dB);
        m_exponentText = ExponentText(m);
        UpdateData(false);
        FillModelCurve(m_pDoc->m_values, m_i0, m);
        m_pDoc->m_rowCount = m_pDoc->m_rowCapacity;
    }
    if (m_polar == 1) mask = -mask;
    m_pDoc->m_shownMask = static_cast<int16_t>(mask);
    for (int f = 0; f < FITS; ++f) m_pDoc->m_pFits->m_fitShown[f] = 0;
    m_pDoc->m_window.m_refX = 0;
    m_pDoc->m_window.m_refY = 0;
    m_pDoc->RecordChange(
        CurveStep(QT_TRANSLATE_NOOP("lab::UndoStep", "Choisir les graphes à tracer"), *m_pDoc,
                  std::move(before)));
    if (CVexView* view = ActiveView(parentWidget())) view->OnZoomAll();
    UpdateAllViews(*m_pDoc);
    return true;
}

void CGraphsDlg::OnOK() {
    OnApply();
}

void CGraphsDlg::OnCancel() {
    if (OnApply()) EndDialog(lab::IDCANCEL);
}

}  // namespace goniax
