/*
 * Lets the user pick a graph type and the series drawn on it, then writes both to the document as
 * one undo step. A click on a type runs OnGraphRadio and UpdateBoxes, which uses CountValues to
 * offer only series that have values. The document stays untouched until OnOK calls Apply. The
 * radio index doubles as the graph type, so the order of the buttons must agree with the GRAPH_
 * constants.
 */
#include "bench/dialogs/CCurveSelectDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "bench/document/BenchChange.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "bench/shell/DocumentViews.h"
#include "shared/core/NoValue.h"

namespace vex {

namespace {

// The position in this list is the value stored as graph type. DoDataExchange repeats the same ids
// in the same order, so the two have to change together.
constexpr int RADIO_IDS[] = {1008, 1009, 1010, 1011, 1012};
constexpr int SERIES_IDS[] = {1004, 1006, 1007};

}  // namespace

// The document is looked up once, here; m_curDoc must be a valid index, and a later change of
// current document is not followed.
CCurveSelectDlg::CCurveSelectDlg(CVexApp& app, QWidget* parent)
    : lab::CDialog(parent), m_app(app), m_docIndex(app.m_curDoc), m_pDoc(app.m_docs[app.m_curDoc]) {
    setWindowTitle(tr("Sélection des courbes à visualiser"));
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    layout->addLayout(groups);

    auto* typeBox = new QGroupBox(tr("Type de graphe"));
    auto* typeLayout = new QVBoxLayout(typeBox);
    const char* radioTexts[] = {"P=f(Il&aser)", "&P=f(Vlaser)", "&V=f(Ilaser)", "P=f(&t)",
                                "&Ilaser=f(t)"};
    for (int i = 0; i < 5; ++i) {
        auto* radio = lab::WithId(new QRadioButton(QString::fromUtf8(radioTexts[i])), RADIO_IDS[i]);
        typeLayout->addWidget(radio);
        // clicked is not emitted when code sets a button, so the UpdateData(false) in UpdateBoxes
        // cannot lead back here.
        connect(radio, &QRadioButton::clicked, this, [this] { OnGraphRadio(); });
    }
    groups->addWidget(typeBox);

    auto* seriesBox = new QGroupBox(tr("N° de la série"));
    auto* seriesLayout = new QVBoxLayout(seriesBox);
    const char* seriesTexts[] = {QT_TR_NOOP("Série &1"), QT_TR_NOOP("&Série &2"),
                                 QT_TR_NOOP("Série &3")};
    for (int s = 0; s < 3; ++s)
        seriesLayout->addWidget(lab::WithId(new QCheckBox(tr(seriesTexts[s])), SERIES_IDS[s]));
    seriesLayout->addStretch();
    groups->addWidget(seriesBox);

    auto* buttons = new QHBoxLayout;
    auto* ok = lab::WithId(new QPushButton(tr("&OK")), lab::IDOK);
    auto* quit = lab::WithId(new QPushButton(tr("&Quitter")), lab::IDCANCEL);
    ok->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(quit);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(quit, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void CCurveSelectDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.Radio({1008, 1009, 1010, 1011, 1012}, m_graphRadio);
    for (int s = 0; s < 3; ++s) dx.Check(SERIES_IDS[s], m_showSeries[s]);
}

void CCurveSelectDlg::OnInitDialog() {
    lab::CDialog::OnInitDialog();
    // Without a document CountValues returns 0 for each series, which leaves the three boxes
    // unticked and disabled.
    m_graphRadio = m_pDoc ? m_pDoc->m_graphType : -1;
    UpdateBoxes();
}

void CCurveSelectDlg::OnGraphRadio() {
    if (!UpdateData(true)) return;
    UpdateBoxes();
}

int CCurveSelectDlg::CountValues(int graph, int s) const {
    if (!m_pDoc) return 0;
    int column;
    switch (graph) {
        case GRAPH_P_I:
        case GRAPH_V_I:
            // Each series takes three neighbouring columns. For s = 2 the current is in column 6
            // and the voltage in column 7. Only the column of the horizontal axis is counted, so a
            // row without its other value counts too.
            column = 3 * s;
            break;
        case GRAPH_P_V:
            column = 3 * s + 1;
            break;
        case GRAPH_P_T:
        case GRAPH_I_T:
            column = COL_T;
            break;
        default:
            return 0;
    }
    // Catches a series number outside the table, before any cell is read.
    if (column < 0 || column >= TABLE_COLS) return 0;
    const int rows = std::min<int>(m_pDoc->m_rowCapacity, TABLE_ROWS);
    int count = 0;
    for (int r = 0; r < rows; ++r)
        if (m_pDoc->Cell(r, column) != lab::NO_VALUE) ++count;
    return count;
}

void CCurveSelectDlg::UpdateBoxes() {
    for (int id : SERIES_IDS) EnableControl(id, true);
    if (m_graphRadio == GRAPH_P_T || m_graphRadio == GRAPH_I_T) {
        // A graph over time has a single curve, kept at index 0, so the series boxes offer no
        // choice.
        m_showSeries[0] = 1;
        m_showSeries[1] = m_showSeries[2] = 0;
        for (int id : SERIES_IDS) EnableControl(id, false);
    } else {
        for (int s = 0; s < 3; ++s) {
            const bool has = CountValues(m_graphRadio, s) != 0;
            // Ticks follow the data, so those the user changed by hand are lost when another graph
            // type is chosen.
            m_showSeries[s] = has ? 1 : 0;
            EnableControl(SERIES_IDS[s], has);
        }
    }
    UpdateData(false);
}

bool CCurveSelectDlg::Apply() {
    if (!UpdateData(true) || !m_pDoc) return false;
    BenchChange change(*m_pDoc, QT_TRANSLATE_NOOP("lab::UndoStep", "Sélection des courbes"));
    change.GraphAndCurve();
    // The graph type and the flags of curves 0 to 2 are announced to the step before they are
    // altered, and Record closes it after the last change.
    change.Flags(m_graphRadio, 0, 3);
    m_pDoc->m_graphType = static_cast<int16_t>(m_graphRadio);
    const int16_t graph = m_pDoc->m_graphType;
    // With no button chosen the index is -1: there are no flags to set, and it must not reach
    // GetFlag.
    if (graph >= 0 && graph < GRAPHS) {
        CGraphSet& graphs = *m_pDoc->m_pGraphs;
        // The document and its graph set each have their own row count; the smaller one keeps both
        // within bounds.
        const int16_t rows = std::min<int16_t>(m_pDoc->m_rowCapacity, graphs.m_nRows);
        for (int16_t r = 0; r < rows; ++r) {
            for (int16_t c = 0; c < 3; ++c) {
                const uint8_t flag = graphs.GetFlag(graph, c, r);
                // Only the hidden bit changes, and the point's other flags survive: an unticked
                // series gets it by OR, a ticked one loses it by AND with the complement.
                graphs.SetFlag(
                    graph, c, r,
                    static_cast<uint8_t>(m_showSeries[c] ? flag & ~PF_HIDDEN : flag | PF_HIDDEN));
            }
        }
    }
    change.Record();
    UpdateAllViews(*m_pDoc);
    return true;
}

// When Apply fails, the dialog stays open with the user's choices in it.
void CCurveSelectDlg::OnOK() {
    if (Apply()) EndDialog(lab::IDOK);
}

}  // namespace vex
