/*
 * Fits a polynomial through the selected rows of one curve and keeps the coefficients, fit type
 * and drawn flag in the document's graph set, indexed by graph and curve. The view's picking reads
 * m_pickMode and reports through UpdateCount; Compute then turns the flagged rows into
 * coefficients. Edits are made between the building of a BenchChange and its Record, which names
 * them as an undo step. Reload rebuilds the display from the document. Finish clears m_pDoc, after
 * which Reload, UpdateCount and the editing handlers return at once.
 */
#include "bench/dialogs/CFitDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "bench/document/BenchChange.h"
#include "bench/document/CGraphSet.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/fit/FitStatistics.h"
#include "shared/fit/FitStatisticsText.h"
#include "shared/plot/CellValue.h"
#include "shared/ui/framework/DialogControls.h"
#include "shared/ui/framework/FitCoefficientsBox.h"
#include "shared/ui/framework/FitTypeCombo.h"

namespace vex {

CFitDlg::CFitDlg(CVexApp& app, QWidget* owner)
    : lab::CDialog(owner), m_pDoc(app.m_docs[app.m_curDoc]), m_docIndex(app.m_curDoc), m_app(app) {
    setWindowTitle(tr("Régressions linéaires et polynomiales"));
    setModal(false);

    QGroupBox* coefBox = lab::NewFitCoefficientsBox(COEF_IDS, ID_STATISTICS);

    auto* curveBox = new QGroupBox(tr("N° du graphe"));
    auto* curveLayout = new QVBoxLayout(curveBox);
    for (int c = 0; c < 4; ++c) {
        auto* radio = lab::WithId(new QRadioButton(tr("Courbe &%1").arg(c)), CURVE_IDS[c]);
        curveLayout->addWidget(radio);
        // Connected to clicked, which Qt does not emit when code checks a button, so
        // UpdateData(false) cannot start a curve change.
        connect(radio, &QRadioButton::clicked, this, [this, c] { SelectCurve(c); });
    }

    auto* status = lab::WithId(new QLabel, ID_STATUS);
    // Room for three lines, the longest status text that UpdateCount builds.
    status->setMinimumHeight(3 * status->fontMetrics().height());
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* drawFit =
        lab::WithId(new QCheckBox(tr("&Tracer la régression sur le graphe")), ID_DRAW_FIT);
    QComboBox* type = lab::NewFitTypeCombo(ID_TYPE);
    auto* typeLabel = new QLabel(tr("&Type:"));
    typeLabel->setBuddy(type);

    auto* add = lab::Button(tr("&Ajouter"), ID_ADD);
    auto* remove = lab::Button(tr("&Retirer"), ID_REMOVE);
    auto* compute = lab::Button(tr("&Calculer"), ID_COMPUTE);
    auto* close = lab::Button(tr("&Fermer"), lab::IDCANCEL);

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(type, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {add, remove, compute, close}) buttons->addWidget(b);

    auto* grid = new QGridLayout(this);
    grid->addWidget(coefBox, 0, 0, 3, 1);
    grid->addWidget(curveBox, 0, 1);
    grid->addWidget(status, 1, 1);
    grid->addWidget(drawFit, 2, 1);
    grid->addLayout(typeRow, 3, 0, 1, 2);
    grid->addLayout(buttons, 4, 0, 1, 2);

    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnRemove(); });
    connect(compute, &QPushButton::clicked, this, [this] { Compute(); });
    connect(close, &QPushButton::clicked, this, [this] { Close(); });
    connect(drawFit, &QCheckBox::clicked, this, [this] { OnDrawFit(); });
    // The activated signal comes from a user's choice only, so ShowFitType can set the list
    // without recording an undo step.
    connect(type, &QComboBox::activated, this, [this] { OnTypeChange(); });
}

// The type list is not exchanged here: ShowFitType fills it and OnTypeChange reads it directly.
void CFitDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.Text(ID_STATUS, m_status);
    dx.Radio({CURVE_IDS[0], CURVE_IDS[1], CURVE_IDS[2], CURVE_IDS[3]}, m_curveRadio);
    for (int k = 0; k < 8; ++k) dx.Text(COEF_IDS[k], m_coefText[k]);
    dx.Text(ID_STATISTICS, m_statisticsText);
    dx.Check(ID_DRAW_FIT, m_drawFit);
}

CGraphSet& CFitDlg::Graphs() const {
    return *m_pDoc->m_pGraphs;
}

// The result is used as a subscript into the graph set's arrays, so a document value out of range
// is brought to the nearest graph.
int16_t CFitDlg::Graph() const {
    return std::clamp<int16_t>(m_pDoc->m_graphType, 0, GRAPHS - 1);
}

// With no button checked m_curveRadio is -1, which becomes curve 0, so the result can be used as a
// subscript.
int16_t CFitDlg::Curve() const {
    return static_cast<int16_t>(std::clamp<int32_t>(m_curveRadio, 0, CURVES - 1));
}

// Counts flagged rows even if their cells are empty. Compute skips those, so it may fit fewer
// points than the count shown.
int16_t CFitDlg::CountSelected(int16_t curve) const {
    int16_t count = 0;
    for (int16_t r = 0; r < m_pDoc->m_rowCount; ++r)
        if (Graphs().GetFlag(Graph(), curve, r) & PF_SELECTED) ++count;
    return count;
}

void CFitDlg::ShowCoefficients() {
    const double* coef = Graphs().m_coef[Graph()][Curve()];
    for (int k = 0; k < 8; ++k) {
        m_coefText[k] = lab::IsNoValue(coef[k])
                            ? QString()
                            : lab::Utf8(lab::CrtFormat("a%d:%9.3e", k, coef[k]));
    }
}

void CFitDlg::ShowFitType() {
    lab::ShowFitType(Control<QComboBox>(ID_TYPE), Graphs().m_fitType[Graph()][Curve()]);
}

void CFitDlg::OnInitDialog() {
    lab::CDialog::OnInitDialog();
    if (!m_pDoc) return;
    m_pickMode = 1;
    Reload();
}

void CFitDlg::Reload() {
    if (!m_pDoc) return;
    // Set first, because Curve() is derived from m_curveRadio and the lines below all depend on
    // it.
    m_curveRadio = std::clamp<int32_t>(m_pDoc->m_curve, 0, CURVES - 1);
    m_selCount = CountSelected(Curve());
    m_status = tr("Courbe %1:\n%2 élément(s) sélectionné(s)").arg(Curve()).arg(m_selCount);
    EnableControl(ID_COMPUTE, m_selCount != 0);
    m_drawFit = Graphs().m_fitShown[Graph()][Curve()] ? 1 : 0;
    // The statistics are not kept in the graph set, so after an undo or a redo there is nothing to
    // restore them from.
    m_statisticsText.clear();
    ShowFitType();
    ShowCoefficients();
    for (int16_t c = 0; c < CURVES; ++c) {
        // A column number of TABLE_COLS or more means the curve has no such column, and its button
        // cannot be chosen.
        const bool defined = Graphs().GetXColumn(Graph(), c) < TABLE_COLS &&
                             Graphs().GetYColumn(Graph(), c) < TABLE_COLS;
        EnableControl(CURVE_IDS[c], defined);
    }
    UpdateData(false);
}

// Only the mode changes here; the rows are flagged by the view, which reports them through
// UpdateCount.
void CFitDlg::OnAdd() {
    m_pickMode = 1;
    m_status = tr("Sélectionner les segments à ajouter...");
    UpdateData(false);
}

void CFitDlg::OnRemove() {
    m_pickMode = 0;
    m_status = tr("Sélectionner les segments à retirer...");
    UpdateData(false);
}

// The count is adjusted, not recounted, so change must match the flags the caller has altered.
// From 5 rows, a change of -2 shows 3 selected and 2 removed; 0 just refreshes the text.
void CFitDlg::UpdateCount(int16_t change) {
    if (!m_pDoc) return;
    m_lastChange = change;
    m_selCount = static_cast<int16_t>(m_selCount + change);
    EnableControl(ID_COMPUTE, m_selCount >= 2);
    m_status = change >= 0 ? tr("Courbe %1:\n%2 élément(s) sélectionné(s)\n%3 élément(s) ajouté(s)")
                                 .arg(Curve())
                                 .arg(m_selCount)
                                 .arg(change)
                           : tr("Courbe %1:\n%2 élément(s) sélectionné(s)\n%3 élément(s) retiré(s)")
                                 .arg(Curve())
                                 .arg(m_selCount)
                                 .arg(-change);
    UpdateData(false);
}

void CFitDlg::SelectCurve(int curve) {
    if (!m_pDoc || curve < 0 || curve >= CURVES) return;
    // Taken before UpdateData, which overwrites m_curveRadio with the button just clicked.
    const int16_t previous = Curve();
    UpdateData(true);
    BenchChange change(
        *m_pDoc, lab::CrtFormat(QT_TRANSLATE_NOOP("lab::UndoStep", "Choisir la courbe %d"), curve));
    change.GraphAndCurve();
    // The curve being left is covered by the undo step too, since its drawn flag is written below.
    change.Fit(Graph(), previous);
    m_curveRadio = curve;
    // At this point m_drawFit still holds the check box as set for the previous curve. It must be
    // stored there before the next line loads the new curve's flag, or the new curve would receive
    // the old one's state.
    Graphs().m_fitShown[Graph()][previous] = m_drawFit;
    m_drawFit = Graphs().m_fitShown[Graph()][Curve()] ? 1 : 0;
    m_pDoc->m_curve = Curve();
    change.Record();
    m_selCount = CountSelected(Curve());
    if (m_selCount == 0) EnableControl(ID_COMPUTE, false);
    // Rebuilds the status text from the count taken just above, so the recount has to come first.
    UpdateCount(0);
    ShowCoefficients();
    m_statisticsText.clear();
    ShowFitType();
    UpdateData(false);
    emit RedrawViews();
}

void CFitDlg::OnTypeChange() {
    if (!m_pDoc) return;
    UpdateData(true);
    const int index = Control<QComboBox>(ID_TYPE)->currentIndex();
    // Qt gives -1 when the list has no current entry; nothing is recorded then. A new type leaves
    // the coefficients alone until Compute runs.
    if (index >= 0 && index <= MAX_FIT_TYPE) {
        BenchChange change(
            *m_pDoc,
            lab::CrtFormat(QT_TRANSLATE_NOOP("lab::UndoStep", "Type de régression de la courbe %d"),
                           Curve()));
        change.Fit(Graph(), Curve());
        Graphs().m_fitType[Graph()][Curve()] = static_cast<uint8_t>(index);
        change.Record();
    }
}

void CFitDlg::OnDrawFit() {
    if (!m_pDoc) return;
    // The box is read before the step is built, because the step's name depends on whether the fit
    // is now drawn or hidden.
    UpdateData(true);
    BenchChange change(
        *m_pDoc,
        lab::CrtFormat(
            m_drawFit ? QT_TRANSLATE_NOOP("lab::UndoStep", "Tracer la régression de la courbe %d")
                      : QT_TRANSLATE_NOOP("lab::UndoStep", "Cacher la régression de la courbe %d"),
            Curve()));
    change.Fit(Graph(), Curve());
    Graphs().m_fitShown[Graph()][Curve()] = m_drawFit;
    change.Record();
    emit RedrawViews();
}

void CFitDlg::Compute() {
    if (!m_pDoc) return;
    UpdateData(true);
    CGraphSet& graphs = Graphs();
    const int16_t g = Graph();
    const int16_t c = Curve();
    BenchChange change(
        *m_pDoc,
        lab::CrtFormat(QT_TRANSLATE_NOOP("lab::UndoStep", "Calculer la régression de la courbe %d"),
                       c));
    change.Fit(g, c);
    const uint8_t xc = graphs.GetXColumn(g, c);
    const uint8_t yc = graphs.GetYColumn(g, c);
    if (xc < TABLE_COLS && yc < TABLE_COLS) {
        std::vector<lab::FitPoint> points;
        for (int16_t r = 0; r < m_pDoc->m_rowCount && r < TABLE_ROWS; ++r) {
            // A point needs the selected flag and a defined value in both columns; other rows are
            // passed over.
            if (!(graphs.GetFlag(g, c, r) & PF_SELECTED)) continue;
            const float x = m_pDoc->Cell(r, xc);
            const float y = m_pDoc->Cell(r, yc);
            if (lab::IsDefinedCell(x) && lab::IsDefinedCell(y)) points.push_back({x, y});
        }
        // Types count from 0 and orders from 1: type 0 is a straight line, type 2 is order 3. A
        // stored type above MAX_FIT_TYPE is treated as MAX_FIT_TYPE.
        const int order = std::min<int>(graphs.m_fitType[g][c], MAX_FIT_TYPE) + 1;
        double result[lab::FIT_COEF_COUNT];
        lab::FitStatistics statistics;
        m_statisticsText.clear();
        if (lab::FitPolynomialWithStatistics(points.data(), static_cast<int>(points.size()), order,
                                             result, statistics)) {
            // The fit works in a local array, and the document's coefficients are replaced only
            // once it has succeeded.
            std::copy(result, result + lab::FIT_COEF_COUNT, graphs.m_coef[g][c]);
            m_statisticsText = lab::Utf8(lab::FitStatisticsText(statistics, order));
            m_status = tr("Calcul régression d'ordre %1 OK !").arg(order);
            graphs.m_fitShown[g][c] = m_drawFit;
        } else {
            m_status = tr("Le calcul de la régression a échoué !");
            // A failed fit also removes the previous one: it is no longer marked as drawn, and its
            // coefficients become NO_VALUE, which ShowCoefficients turns into blank fields.
            graphs.m_fitShown[g][c] = 0;
            std::fill(graphs.m_coef[g][c], graphs.m_coef[g][c] + COEFS, lab::NO_VALUE);
        }
    }
    change.Record();
    ShowCoefficients();
    UpdateData(false);
    emit RedrawViews();
}

void CFitDlg::Close() {
    Finish(true);
}

void CFitDlg::CloseWithView() {
    Finish(false);
}

// Common end of both ways to close. Close resets the reference point to 0 and asks for a redraw;
// CloseWithView does neither, as its view is going away.
void CFitDlg::Finish(bool resetReference) {
    if (m_pDoc && resetReference) {
        m_pDoc->m_window.m_refX = 0;
        m_pDoc->m_window.m_refY = 0;
        emit RedrawViews();
    }
    m_app.m_fitDlgOpen = 0;
    emit Closed();
    // The object lives on until the event loop deletes it, so a late call must find no document.
    // Deletion is deferred because this can run inside a click on the dialog's own button.
    m_pDoc = nullptr;
    EndDialog(lab::IDCANCEL);
    deleteLater();
}

}  // namespace vex
