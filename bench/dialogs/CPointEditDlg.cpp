/*
 * Edits the table of one document a row at a time, with the row in the middle line editable and
 * two other rows shown around it. Moving, clearing and storing all end in ShowRow, which copies
 * cells from the document to the members and then to the controls. OnStore and OnClearRow work the
 * other way: they read the controls, change the cells within a BenchChange and refresh the views.
 * The owning view and the dialog point at each other until OnClose or DetachFromView breaks the
 * tie.
 */
#include "bench/dialogs/CPointEditDlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "bench/document/BenchChange.h"
#include "bench/document/CVexDoc.h"
#include "bench/document/PointEditRows.h"
#include "bench/shell/CVexApp.h"
#include "bench/shell/CVexView.h"
#include "bench/shell/DocumentViews.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/NoValue.h"
#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/DataExchange.h"
#include "shared/ui/framework/DialogControls.h"
#include "shared/ui/framework/Prompt.h"

namespace vex {

namespace {

// Column headings, in table column order.
constexpr const char* HEADINGS[12] = {"Ilaser1(mA)", "Vlaser1(V)", "P1(mW)",      "Ilaser2(mA)",
                                      "Vlaser2(V)",  "P2(mW)",     "Ilaser3(mA)", "Vlaser3(V)",
                                      "P3(mW)",      "t(s)",       "Ilaser(mA)",  "P(mW)"};

}  // namespace

CPointEditDlg::CPointEditDlg(CVexApp& app, CVexView* owner, QWidget* parent)
    : lab::CDialog(parent),
      m_app(app),
      m_docIndex(app.m_curDoc),
      m_pDoc(app.m_docs[app.m_curDoc]),
      m_pView(owner) {
    setWindowTitle(tr("Edition des points du graphe"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(tr("Valeurs contenues dans le tableau:")));
    head->addStretch();
    head->addWidget(lab::WithId(new QLabel(QStringLiteral("?")), ID_DOC_LABEL));
    layout->addLayout(head);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QString::fromUtf8("N°")), 0, 0);
    // Shifted by one because grid column 0 holds the row numbers.
    for (int c = 0; c < 12; ++c) grid->addWidget(new QLabel(HEADINGS[c]), 0, c + 1);
    const int* lineIds[3] = {TOP_IDS, MIDDLE_IDS, BOTTOM_IDS};
    for (int line = 0; line < 3; ++line) {
        auto* number = lab::WithId(new QLineEdit, ROW_NUMBER_IDS[line]);
        number->setEnabled(false);
        number->setMaximumWidth(40);
        grid->addWidget(number, line + 1, 0);
        for (int c = 0; c < 12; ++c) {
            auto* edit = lab::WithId(new QLineEdit, lineIds[line][c]);
            // Only the middle line accepts typing, and it is the one OnStore reads.
            edit->setEnabled(line == 1);
            edit->setMinimumWidth(70);
            grid->addWidget(edit, line + 1, c + 1);
        }
    }
    layout->addLayout(grid);

    auto* rowLine = new QHBoxLayout;
    auto* rowLabel = new QLabel(tr("&N° de ligne:"));
    auto* rowEdit = lab::WithId(new QLineEdit, ID_ROW);
    rowEdit->setMaximumWidth(60);
    rowLabel->setBuddy(rowEdit);
    rowLine->addWidget(rowLabel);
    rowLine->addWidget(rowEdit);
    rowLine->addStretch();
    layout->addLayout(rowLine);

    auto* buttons = new QHBoxLayout;
    auto* store = lab::Button(tr("&Mémoriser"), ID_STORE);
    auto* clear = lab::Button(tr("&Effacer ligne"), ID_CLEAR_ROW);
    auto* next = lab::Button(tr("Ligne &suivante"), ID_NEXT_ROW);
    auto* prev = lab::Button(tr("Ligne &précédante"), ID_PREVIOUS_ROW);
    auto* go = lab::Button(tr("&Aller à cette ligne"), ID_GO_TO_ROW);
    auto* close = lab::Button(tr("&Fermer"), lab::IDCANCEL);
    for (QPushButton* b : {store, clear, next, prev, go, close}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(store, &QPushButton::clicked, this, [this] { OnStore(); });
    connect(clear, &QPushButton::clicked, this, [this] { OnClearRow(); });
    connect(next, &QPushButton::clicked, this, [this] { OnNextRow(); });
    connect(prev, &QPushButton::clicked, this, [this] { OnPreviousRow(); });
    connect(go, &QPushButton::clicked, this, [this] { OnGoToRow(); });
    connect(close, &QPushButton::clicked, this, [this] { OnClose(); });
}

// The smaller of the document's capacity and the table size bounds the rows that can be shown.
// Without a document it is 0, and ShowRow then does nothing.
int CPointEditDlg::Capacity() const {
    return m_pDoc ? std::min<int>(m_pDoc->m_rowCapacity, TABLE_ROWS) : 0;
}

void CPointEditDlg::DoDataExchange(lab::DataExchange& dx) {
    const int* lineIds[3] = {TOP_IDS, MIDDLE_IDS, BOTTOM_IDS};
    for (int line = 0; line < 3; ++line) {
        // Cells travel as text, not numbers, so OnStore can parse them itself and point to the
        // field it refuses.
        for (int c = 0; c < 12; ++c) dx.Text(lineIds[line][c], m_cells[line][c]);
        dx.Int(ROW_NUMBER_IDS[line], m_rowNumbers[line]);
    }
    dx.Int(ID_ROW, m_row);
    dx.Text(ID_DOC_LABEL, m_docLabel);
}

void CPointEditDlg::OnInitDialog() {
    lab::CDialog::OnInitDialog();
    m_docLabel = QStringLiteral("(%1)").arg(m_docIndex);
    m_row = 0;
    ShowRow(0);
}

void CPointEditDlg::ShowRow(int row) {
    const int capacity = Capacity();
    if (capacity <= 0) return;
    const EditorRows rows = RowsAround(row, capacity);
    // Takes the row RowsAround settled on, not the one asked for, so the row field and the middle
    // line agree.
    m_row = rows.middle;
    m_rowNumbers[0] = rows.top;
    m_rowNumbers[1] = rows.middle;
    m_rowNumbers[2] = rows.bottom;
    for (int line = 0; line < 3; ++line)
        for (int c = 0; c < 12; ++c)
            m_cells[line][c] =
                QString::fromStdString(CellText(m_pDoc->Cell(m_rowNumbers[line], c)));
    UpdateData(false);
}

void CPointEditDlg::OnNextRow() {
    // The controls are not read first: the step starts from m_row, not from a number just typed,
    // and unsaved text in the middle line is replaced. OnPreviousRow does the same.
    ShowRow(NextRow(m_row, Capacity()));
}

void CPointEditDlg::OnPreviousRow() {
    ShowRow(PreviousRow(m_row, Capacity()));
}

void CPointEditDlg::OnGoToRow() {
    if (!UpdateData(true)) return;
    // The typed number goes through RowsAround like any other request, and edits not yet stored
    // are lost.
    ShowRow(m_row);
}

void CPointEditDlg::OnClearRow() {
    if (!UpdateData(true) || !RowInTable(m_row)) return;
    BenchChange change(
        *m_pDoc, lab::CrtFormat(QT_TRANSLATE_NOOP("lab::UndoStep", "Effacer la ligne %d"), m_row));
    // The range is declared before the cells are overwritten and recorded after, which gives the
    // step both states.
    change.Cells(m_row, 1, 0, COL_VLASER2 + 1);
    for (int c = 0; c <= COL_VLASER2; ++c) m_pDoc->Cell(m_row, c) = lab::NO_VALUE;
    change.Record();
    ShowRow(m_row);
    UpdateAllViews(*m_pDoc);
}

void CPointEditDlg::OnStore() {
    // A row typed outside the table is not written: the table has no such row.
    if (!UpdateData(true) || !RowInTable(m_row)) return;
    // All twelve texts are parsed into this array before the document is touched, so a bad text in
    // the last column cannot leave the first eleven changed.
    float values[12];
    for (int c = 0; c < 12; ++c) {
        const std::optional<float> value = CellValue(m_cells[1][c].toStdString());
        if (!value) {
            // Nothing of the row is stored: the user corrects the text first.
            lab::MessageBox(QCoreApplication::translate("lab::DataExchange", lab::REFUSE_NUMBER),
                            lab::Buttons::Ok, lab::Icon::Warning, this);
            // The refused field gets the focus with its text selected, so typing replaces it at
            // once.
            if (auto* edit = lab::FindControl<QLineEdit>(this, MIDDLE_IDS[c])) {
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
            }
            return;
        }
        values[c] = *value;
    }
    BenchChange change(
        *m_pDoc,
        lab::CrtFormat(QT_TRANSLATE_NOOP("lab::UndoStep", "Mémoriser la ligne %d"), m_row));
    change.Cells(m_row, 1, 0, TABLE_COLS);
    // The target is the number in the row field, read above. With row 5 in the middle line and 12
    // typed there, the edited values go to row 12.
    for (int c = 0; c < 12; ++c) m_pDoc->Cell(m_row, c) = values[c];
    change.Record();
    // Reads the row back, so the fields show the stored values as CellText formats them.
    ShowRow(m_row);
    UpdateAllViews(*m_pDoc);
}

void CPointEditDlg::OnClose() {
    m_app.m_editDlgOpen = 0;
    // The view's pointer is cleared before the dialog goes, or it would be left pointing at a
    // deleted object. Deletion waits for the event loop because the Fermer button's click is still
    // being handled.
    if (m_pView) m_pView->m_pEditDlg = nullptr;
    m_pView = nullptr;
    hide();
    deleteLater();
}

// For a view that lets go of the dialog: with m_pView cleared, a later OnClose does not write to
// that view. The dialog is neither hidden nor deleted here.
void CPointEditDlg::DetachFromView() {
    m_pView = nullptr;
    m_app.m_editDlgOpen = 0;
}

}  // namespace vex
