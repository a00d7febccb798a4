/*
 * Shows the computed characteristics of a document's shown curves in a read-only table. ResultsTsv
 * produces them as tab-separated text, which OnInitDialog splits into cells and OnCopy puts on the
 * clipboard. The marks box is separate from the table: it changes a flag in the document's window
 * data and asks the views to redraw.
 */
#include "pattern/dialogs/CEmissionDlg.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/EmissionCurves.h"
#include "shared/ui/dialogs/CopyQuitRow.h"

namespace goniax {

CEmissionDlg::CEmissionDlg(CVexDoc& doc, QWidget* parent) : lab::CDialog(parent), m_pDoc(&doc) {
    setWindowTitle(tr("Caractéristiques du diagramme"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lab::WithId(new QLabel, ID_MESSAGE));
    auto* table = lab::WithId(new QTableWidget, ID_TABLE);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->setMinimumSize(760, 220);
    layout->addWidget(table);
    auto* marks = lab::WithId(
        new QCheckBox(tr("&Marquer les angles à mi-intensité sur les graphes")), ID_MARKS);
    layout->addWidget(marks);

    layout->addLayout(lab::NewCopyQuitRow(*this, ID_COPY, [this] { OnCopy(); }));

    connect(marks, &QCheckBox::toggled, this, [this] { OnMarks(); });
}

std::string CEmissionDlg::ResultsTsv() const {
    return lab::EmissionResultsTsv(ShownCurveResults(*m_pDoc));
}

void CEmissionDlg::OnInitDialog() {
    lab::CDialog::OnInitDialog();
    // The first line holds the headings. Skipping empty parts prevents a final line break from
    // adding a blank row.
    const QStringList lines =
        QString::fromStdString(ResultsTsv()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    auto* table = Control<QTableWidget>(ID_TABLE);
    const QStringList header = lines.value(0).split(QLatin1Char('\t'));
    table->setColumnCount(static_cast<int>(header.size()));
    table->setHorizontalHeaderLabels(header);
    table->setRowCount(static_cast<int>(lines.size()) - 1);
    // Line r goes to table row r - 1 because of the heading line: with two curves there are three
    // lines and two rows. Empty cells are kept when splitting at tabs, so the columns stay
    // aligned.
    for (int r = 1; r < lines.size(); ++r) {
        const QStringList cells = lines[r].split(QLatin1Char('\t'));
        for (int c = 0; c < cells.size(); ++c)
            table->setItem(r - 1, c, new QTableWidgetItem(cells[c]));
    }
    table->resizeColumnsToContents();
    Control<QLabel>(ID_MESSAGE)
        ->setText(lines.size() > 1 ? tr("Une ligne par courbe affichée.")
                                   : tr("Aucune courbe affichée ne contient de points."));
    // OnMarks is connected to toggled, which setChecked would emit. Blocking it prevents merely
    // opening the dialog from asking for a redraw.
    const QSignalBlocker block(Control<QCheckBox>(ID_MARKS));
    Control<QCheckBox>(ID_MARKS)->setChecked(m_pDoc->m_window.m_halfLevelMarks);
}

void CEmissionDlg::OnMarks() {
    m_pDoc->m_window.m_halfLevelMarks = Control<QCheckBox>(ID_MARKS)->isChecked();
    emit RedrawViews();
}

void CEmissionDlg::OnCopy() {
    // The text is computed again from the document and not read from the table, so it reflects the
    // document at the time of copying.
    QGuiApplication::clipboard()->setText(QString::fromStdString(ResultsTsv()));
}

}  // namespace goniax
