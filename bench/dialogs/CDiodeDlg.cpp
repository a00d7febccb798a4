/*
 * Shows the diode characteristics worked out from the measured series and lets the user set the
 * threshold method, the temperatures and the construction lines. A change in a control runs
 * OnChange: ReadControls writes the settings into the document's analysis, the text is computed
 * afresh and the views are asked to redraw. The results are not kept here; display and copy each
 * derive them from the document, which must outlive the dialog. Only the messages about refused
 * temperatures are held, in m_refused.
 */
#include "bench/dialogs/CDiodeDlg.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "bench/batch/CharacteristicsVerb.h"
#include "bench/document/BenchChange.h"
#include "bench/document/CVexDoc.h"
#include "shared/core/CrtFormat.h"
#include "shared/fit/DiodeReport.h"
#include "shared/ui/dialogs/CopyQuitRow.h"
#include "shared/ui/framework/DataExchange.h"

namespace vex {

CDiodeDlg::CDiodeDlg(CVexDoc& doc, QWidget* parent) : lab::CDialog(parent), m_pDoc(&doc) {
    setWindowTitle(tr("Caractéristiques de la diode"));
    auto* layout = new QVBoxLayout(this);

    auto* choices = new QGridLayout;
    auto* methodLabel = new QLabel(tr("&Méthode du seuil :"));
    auto* method = lab::WithId(new QComboBox, ID_METHOD);
    // Items are added in the order of the enum, because OnInitDialog and ReadControls convert
    // directly between list index and ThresholdMethod.
    for (int m = 0; m < lab::THRESHOLD_METHODS; ++m)
        method->addItem(
            QString::fromStdString(lab::ThresholdMethodName(static_cast<lab::ThresholdMethod>(m))));
    methodLabel->setBuddy(method);
    choices->addWidget(methodLabel, 0, 0);
    choices->addWidget(method, 0, 1, 1, 3);
    choices->addWidget(new QLabel(tr("Température (°C) :")), 1, 0);
    for (int s = 0; s < 3; ++s) {
        auto* label = new QLabel(tr("Série &%1").arg(s + 1));
        auto* edit = lab::WithId(new QLineEdit, ID_TEMPERATURE[s]);
        label->setBuddy(edit);
        auto* cell = new QHBoxLayout;
        cell->addWidget(label);
        cell->addWidget(edit);
        choices->addLayout(cell, 1, s + 1);
        // editingFinished waits for Enter or the loss of focus, so a half-typed number is neither
        // stored nor refused.
        connect(edit, &QLineEdit::editingFinished, this, [this] { OnChange(); });
    }
    layout->addLayout(choices);

    auto* results = lab::WithId(new QPlainTextEdit, ID_RESULTS);
    results->setReadOnly(true);
    results->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    results->setMinimumSize(620, 300);
    layout->addWidget(results);

    auto* construction = lab::WithId(new QCheckBox(tr("Tracer les &constructions sur P=f(Ilaser)")),
                                     ID_CONSTRUCTION);
    layout->addWidget(construction);

    layout->addLayout(lab::NewCopyQuitRow(*this, ID_COPY, [this] { OnCopy(); }));

    // Connected only after the list is filled: the first item added moves the index from -1 to 0,
    // which would run OnChange on a dialog still being built.
    connect(method, &QComboBox::currentIndexChanged, this, [this] { OnChange(); });
    connect(construction, &QCheckBox::toggled, this, [this] { OnChange(); });
}

void CDiodeDlg::OnInitDialog() {
    lab::CDialog::OnInitDialog();
    if (!m_pDoc) return;
    const DiodeAnalysis& a = m_pDoc->m_analysis;
    {
        // Unblocked, this would run ReadControls while the temperature fields are still empty, and
        // the document's temperatures would be erased.
        const QSignalBlocker block(Control<QComboBox>(ID_METHOD));
        Control<QComboBox>(ID_METHOD)->setCurrentIndex(static_cast<int>(a.method));
    }
    for (int s = 0; s < 3; ++s)
        Control<QLineEdit>(ID_TEMPERATURE[s])
            ->setText(lab::IsNoValue(a.celsius[s])
                          ? QString()
                          : QString::fromStdString(lab::CrtFormat("%g", a.celsius[s])));
    {
        // Blocked so that merely opening the dialog does not read the controls back or redraw the
        // views.
        const QSignalBlocker block(Control<QCheckBox>(ID_CONSTRUCTION));
        Control<QCheckBox>(ID_CONSTRUCTION)->setChecked(a.construction);
    }
    Control<QPlainTextEdit>(ID_RESULTS)->setPlainText(QString::fromStdString(ResultsText()));
}

void CDiodeDlg::ReadControls() {
    DiodeAnalysis& a = m_pDoc->m_analysis;
    // The index is -1 when nothing is selected, and max turns that into the first method. Method
    // and construction go straight into the document; only the temperatures make undo steps.
    a.method = static_cast<lab::ThresholdMethod>(
        std::max(0, Control<QComboBox>(ID_METHOD)->currentIndex()));
    a.construction = Control<QCheckBox>(ID_CONSTRUCTION)->isChecked();
    // Started anew on each pass, so a message disappears once its field has been corrected.
    m_refused.clear();
    for (int s = 0; s < 3; ++s) {
        const QString text = Control<QLineEdit>(ID_TEMPERATURE[s])->text().trimmed();
        // An empty field means no temperature and raises no message. Text that is not a number
        // also ends as no value, but with a message: "abc" for series 2 clears that temperature
        // and names series 2.
        double value = lab::NO_VALUE;
        if (!text.isEmpty() && !lab::ParseNumber(text, value)) {
            value = lab::NO_VALUE;
            m_refused += tr("Température de la série %1 : tapez un nombre en degrés Celsius.\n")
                             .arg(s + 1)
                             .toStdString();
        }
        // The temperatures are saved with the document: a change asks for a save on closing.
        if (a.celsius[s] == value || (lab::IsNoValue(a.celsius[s]) && lab::IsNoValue(value)))
            continue;
        // Reached only when the value differs, so leaving a field unchanged adds no step. Each
        // series gets its own step, and two changed temperatures are undone one at a time.
        BenchChange change(
            *m_pDoc, lab::CrtFormat(
                         QT_TRANSLATE_NOOP("lab::UndoStep", "Température de la série %d"), s + 1));
        // Named before the assignment below, while the analysis still holds the old temperature
        // for undo.
        change.Temperature(s);
        a.celsius[s] = value;
        change.Record();
    }
}

void CDiodeDlg::OnChange() {
    if (!m_pDoc) return;
    ReadControls();
    // Comes after ReadControls because ResultsText takes the method and temperatures from the
    // document, not from the controls.
    Control<QPlainTextEdit>(ID_RESULTS)->setPlainText(QString::fromStdString(ResultsText()));
    emit RedrawViews();
}

std::string CDiodeDlg::ResultsText() const {
    if (!m_pDoc) return {};
    const auto series = DiodeSeriesResults(*m_pDoc);
    const lab::ThresholdMethod method = m_pDoc->m_analysis.method;
    // Refused entries come first, above the results, where they are seen without scrolling.
    std::string text = m_refused;
    if (series.empty()) text += tr("Aucune série ne contient de points.\n").toStdString();
    text += lab::DiodeResultsText(series, SeriesT0(series, method), method);
    return text;
}

// Meant for pasting as a table: it uses the same series and method as the displayed text but
// leaves out the messages.
std::string CDiodeDlg::ResultsTsv() const {
    if (!m_pDoc) return {};
    const auto series = DiodeSeriesResults(*m_pDoc);
    return lab::DiodeResultsTsv(series, SeriesT0(series, m_pDoc->m_analysis.method));
}

void CDiodeDlg::OnCopy() {
    // Computed at the moment of copying, so the clipboard gets the document's present state, even
    // if points changed since the text was last shown.
    QGuiApplication::clipboard()->setText(QString::fromStdString(ResultsTsv()));
}

}  // namespace vex
