/*
 * Copies one measured curve from a source document into a graph of a destination document, as an
 * undoable step. OnInitDialog gathers the open documents and fills both lists from them, so a list
 * index is also an index into m_docs. From then on a timer keeps calling UpdateControls, which
 * reads the choices, resolves them to documents and enables what the source's acquired mask
 * allows. OnOK stops the timer, repeats that check, opens a new window if no destination document
 * was chosen, then copies the cells and records the change.
 */
#include "pattern/dialogs/CCopyPasteDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "pattern/document/CVexDoc.h"
#include "pattern/document/CopyPasteRules.h"
#include "pattern/document/CurveSnapshot.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/CVexView.h"
#include "pattern/shell/MdiWindows.h"
#include "shared/core/CrtFormat.h"

namespace goniax {
namespace {

constexpr int SOURCE_LIST = 1038;
constexpr int DESTINATION_LIST = 1043;
constexpr int SOURCE_RADIOS[4] = {1039, 1040, 1041, 1042};
constexpr int DESTINATION_RADIOS[4] = {1044, 1045, 1046, 1047};
constexpr int PERIOD_MS = 200;

QGroupBox* Side(const char* title, int listId, const int (&radios)[4]) {
    auto* group = new QGroupBox(QString::fromUtf8(title));
    auto* layout = new QGridLayout(group);
    auto* listLabel = new QLabel(QCoreApplication::translate("goniax::CCopyPasteDlg", "&Fenêtre:"));
    auto* list = lab::WithId(new QComboBox, listId);
    listLabel->setBuddy(list);
    layout->addWidget(listLabel, 0, 0);
    // Being editable lets OnInitDialog show a text while no index is selected. NoInsert keeps
    // typed text from becoming an entry, which would break the match between list positions and
    // m_docs.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // Wide enough for the longest document name it lists.
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addWidget(list, 0, 1);
    // The four buttons end up as children of this group box, and Qt makes radio buttons exclusive
    // within one parent, so the two sides keep separate choices.
    for (int k = 0; k < 4; ++k)
        layout->addWidget(
            lab::WithId(
                new QRadioButton(
                    QCoreApplication::translate("goniax::CCopyPasteDlg", "Graphe &%1").arg(k + 1)),
                radios[k]),
            1 + k, 0, 1, 2);
    return group;
}

}  // namespace

CCopyPasteDlg::CCopyPasteDlg(CVexApp& app, QWidget* parent) : CDialog(parent), m_app(app) {
    setWindowTitle(QString::fromUtf8("Copier/Coller"));
    auto* layout = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    sides->addWidget(Side("Origine", SOURCE_LIST, SOURCE_RADIOS));
    sides->addWidget(Side("Destination", DESTINATION_LIST, DESTINATION_RADIOS));
    layout->addLayout(sides);
    layout->addWidget(
        new QLabel(tr("Attention : La copie remplace l'ancien graphe destination !")));
    auto* buttons = new QHBoxLayout;
    auto* ok = lab::WithId(new QPushButton(tr("&OK")), lab::IDOK);
    auto* cancel = lab::WithId(new QPushButton(tr("&Annuler")), lab::IDCANCEL);
    ok->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

// The ids are passed in graph order, so the exchanged number is the zero-based graph: "Graphe 3"
// gives 2.
void CCopyPasteDlg::DoDataExchange(lab::DataExchange& dx) {
    dx.Radio({SOURCE_RADIOS[0], SOURCE_RADIOS[1], SOURCE_RADIOS[2], SOURCE_RADIOS[3]},
             m_sourceGraph);
    dx.Radio({DESTINATION_RADIOS[0], DESTINATION_RADIOS[1], DESTINATION_RADIOS[2],
              DESTINATION_RADIOS[3]},
             m_destinationGraph);
}

void CCopyPasteDlg::OnInitDialog() {
    // The list is taken once and the timer does not renew it, so these documents must stay open as
    // long as the dialog uses the pointers.
    m_docs = DocumentsInWindowOrder(parentWidget());
    if (m_docs.size() > MAX_ENTRIES) m_docs.resize(MAX_ENTRIES);
    m_pSource = m_docs.empty() ? nullptr : m_docs.front();
    auto* source = Control<QComboBox>(SOURCE_LIST);
    auto* destination = Control<QComboBox>(DESTINATION_LIST);
    for (CVexDoc* doc : m_docs) {
        const QString name = QString::fromStdString(doc->m_strName);
        source->addItem(name);
        destination->addItem(name);
    }
    // This entry has no counterpart in m_docs. It has to stay last, because EntryOf recognises it
    // by an index past the end of the vector.
    if (m_app.CanOpenDocument()) destination->addItem(QString::fromUtf8("NOUVELLE"));
    // The last entry is shown without being selected.
    for (QComboBox* list : {source, destination}) {
        const QString last = list->count() ? list->itemText(list->count() - 1) : QString();
        list->setCurrentIndex(-1);
        list->setEditText(last);
    }
    m_sourceGraph = 0;
    m_destinationGraph = 0;
    CDialog::OnInitDialog();
    // Runs once before the timer starts, so the buttons match the documents at once and not 200 ms
    // later.
    UpdateControls();
    SetTimer(TIMER_REFRESH, PERIOD_MS);
}

// Turns a list's state into a document by index, so text typed into the edit field has no effect.
// With nothing selected, the last entry counts, as that is the one displayed. With three documents
// and "NOUVELLE", the destination list has four entries: index 3 is not below 3, so the result is
// null, meaning a new window. An empty list gives null too.
CVexDoc* CCopyPasteDlg::EntryOf(int controlId) const {
    auto* list = Control<QComboBox>(controlId);
    if (!list || list->count() == 0) return nullptr;
    const int index = list->currentIndex() >= 0 ? list->currentIndex() : list->count() - 1;
    return index < static_cast<int>(m_docs.size()) ? m_docs[index] : nullptr;
}

void CCopyPasteDlg::UpdateControls() {
    UpdateData(true);
    // A group with no button checked counts as graph 1.
    m_sourceGraph = std::max(m_sourceGraph, 0);
    m_destinationGraph = std::max(m_destinationGraph, 0);
    m_pSource = EntryOf(SOURCE_LIST);
    m_pDestination = EntryOf(DESTINATION_LIST);
    // Without a source the mask is 0, and OK is disabled by the null test below.
    const int16_t mask = m_pSource ? m_pSource->m_acquiredMask : 0;
    for (int k = 0; k < 4; ++k) EnableControl(SOURCE_RADIOS[k], GraphAvailable(mask, k));
    // The source graph may change here to suit the mask. This comes before CopyAllowed so that OK
    // is judged on the final choice, and UpdateData(false) then shows that choice on the buttons.
    m_sourceGraph = AdvanceSourceGraph(m_sourceGraph, mask);
    EnableControl(lab::IDOK, m_pSource && CopyAllowed(mask, m_pSource == m_pDestination,
                                                      m_sourceGraph, m_destinationGraph));
    UpdateData(false);
}

void CCopyPasteDlg::OnTimer(int id) {
    if (id == TIMER_REFRESH) UpdateControls();
}

void CCopyPasteDlg::OnOK() {
    // The timer is stopped first so that a refresh cannot change the choices during the copy. The
    // refusal path below starts it again because the dialog stays open.
    KillTimer(TIMER_REFRESH);
    // The choices may have changed since the last tick, so they are read again and tested with the
    // same rule that enables OK.
    UpdateControls();
    CVexDoc* source = m_pSource;
    if (!source || !CopyAllowed(source->m_acquiredMask, source == m_pDestination, m_sourceGraph,
                                m_destinationGraph)) {
        SetTimer(TIMER_REFRESH, PERIOD_MS);
        return;
    }
    CVexDoc* destination = m_pDestination;
    if (!destination) {
        destination = OpenNewDocumentWindow(parentWidget());
        if (!destination) {
            EndDialog(lab::IDCANCEL);
            return;
        }
        // A new window takes its size from the source's frame, provided both dimensions exceed
        // 100: a 600 by 400 frame asks for 604 by 404. An existing destination keeps its size.
        if (source->m_window.m_frameWidth > 100 && source->m_window.m_frameHeight > 100 &&
            destination->m_window.m_pView)
            destination->m_window.m_pView->SizeFrameToClient(source->m_window.m_frameWidth + 4,
                                                             source->m_window.m_frameHeight + 4);
    }
    // Must be taken before the copy and the mask changes below, since undo needs the graph as it
    // was.
    CurveSnapshot before = CurveSnapshot::Of(*destination, m_destinationGraph);
    CopyCurveCells(source->m_values, destination->m_values, source->m_rowCapacity, m_sourceGraph,
                   m_destinationGraph);
    // The row count and the unit label are stored per document, not per graph, so the pasted
    // curve's values become those of the whole destination.
    destination->m_rowCount = source->m_rowCount;
    destination->m_acquiredMask =
        static_cast<int16_t>(destination->m_acquiredMask | (1 << m_destinationGraph));
    // A negative shown mask is made positive before the new bit is added. For example, -3 with
    // destination graph 2 becomes 3 | 4 = 7, so the pasted curve is among those shown.
    const int shown =
        destination->m_shownMask < 0 ? -destination->m_shownMask : destination->m_shownMask;
    destination->m_shownMask = static_cast<int16_t>(shown | (1 << m_destinationGraph));
    destination->m_unitLabel = source->m_unitLabel;
    destination->RecordChange(
        CurveStep(lab::CrtFormat(QT_TRANSLATE_NOOP("lab::UndoStep", "Coller dans la courbe %d"),
                                 m_destinationGraph + 1),
                  *destination, std::move(before)));
    if (destination->m_window.m_pView) destination->m_window.m_pView->MoveFrameToTopLeft();
    UpdateAllViews(*destination);
    EndDialog(lab::IDOK);
}

void CCopyPasteDlg::OnCancel() {
    KillTimer(TIMER_REFRESH);
    EndDialog(lab::IDCANCEL);
}

}  // namespace goniax
