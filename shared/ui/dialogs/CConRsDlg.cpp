#include "shared/ui/dialogs/CConRsDlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QVBoxLayout>

#include "shared/ui/dialogs/ScreenPlacement.h"
#include "shared/ui/dialogs/ToolWindowOwner.h"

namespace lab {

namespace {

// The Labmaster ends its replies with carriage returns alone once the line feeds are dropped;
// each one still starts a new line on screen, so the latest reading stays in view.
std::string AsLines(std::string text) {
    size_t out = 0;
    for (size_t in = 0; in < text.size(); ++in) {
        if (text[in] == '\r') {
            if (in + 1 < text.size() && text[in + 1] == '\n') continue;
            text[out++] = '\n';
        } else {
            text[out++] = text[in];
        }
    }
    text.resize(out);
    return text;
}

// The program's main window: the owner of the active window (an acquisition dialog is owned by
// a view of it), else the first main window shown.
QWidget* MainWindow() {
    QWidget* w = QApplication::activeWindow();
    while (w && w->parentWidget()) w = w->parentWidget()->window();
    if (w) return w;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top) && top->isVisible()) return top;
    return nullptr;
}

}  // namespace

CConRsDlg::CConRsDlg(QWidget* parent) : CDialog(parent), m_monitor(*this) {
    setWindowTitle(tr("Connexion au port série"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("Caractères reçus"));
    auto* groupLayout = new QVBoxLayout(group);
    // Looks like a static text; it only keeps the characters received in view.
    m_received = WithId(new QPlainTextEdit, ID_RECEIVED);
    m_received->setReadOnly(true);
    m_received->setFrameShape(QFrame::NoFrame);
    m_received->setFocusPolicy(Qt::NoFocus);
    m_received->setTextInteractionFlags(Qt::NoTextInteraction);
    m_received->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_received->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_received->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_received->setBackgroundVisible(false);
    m_received->viewport()->setAutoFillBackground(false);
    m_received->document()->setDocumentMargin(0);
    m_received->setMinimumSize(260, 90);
    // A text view asks for far more room than the label it replaces; the window keeps that
    // label's size and the view scrolls.
    m_received->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    groupLayout->addWidget(m_received);
    layout->addWidget(group);
    layout->addWidget(WithId(new QLabel, ID_STATUS));
    m_refresh.setSingleShot(true);
    connect(&m_refresh, &QTimer::timeout, this, [this] { ShowTexts(); });
    m_monitor.onTextsChanged = [this] {
        m_changed = true;
        if (!m_inTick) Refresh();
    };
    OnInitDialog();
    // It opens while the user works in a measuring dialog: the keys stay there. Set before
    // the native window exists, which takes it from the widget.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The link owns this window, so the main window must not: it is only transient for it,
    // and the window manager then keeps it above the main window.
    if (!parent) ToolWindowOwner::Attach(this, MainWindow());
    show();
}

void CConRsDlg::showEvent(QShowEvent* event) {
    CDialog::showEvent(event);
    PlaceInItsCorner();
}

void CConRsDlg::PlaceInItsCorner() {
    PlaceInScreenCorner(this, ScreenCorner::BottomRight,
                        parentWidget() ? parentWidget()->window() : MainWindow());
}

CConRsDlg::~CConRsDlg() {
    m_monitor.onTextsChanged = nullptr;
    m_refresh.stop();
    m_monitor.Close();
}

void CConRsDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(ID_STATUS, m_status);
}

void CConRsDlg::Tick() {
    m_inTick = true;
    m_monitor.OnTimer(SerialMonitor::TIMER_ID);
    m_inTick = false;
    if (m_changed) Refresh();
}

void CConRsDlg::Refresh() {
    const qint64 period = 1000 / REFRESHES_PER_SECOND;
    if (!m_lastRefresh.isValid() || m_lastRefresh.elapsed() >= period) {
        ShowTexts();
        return;
    }
    if (!m_refresh.isActive()) m_refresh.start(int(period - m_lastRefresh.elapsed()));
}

void CConRsDlg::ShowTexts() {
    m_refresh.stop();
    m_lastRefresh.start();
    m_changed = false;
    const QString display = QString::fromStdString(AsLines(m_monitor.DisplayText()));
    if (display.startsWith(m_shown)) {
        // Most arrivals only add characters at the end: the view lays out just those.
        if (display.size() > m_shown.size()) {
            QTextCursor end(m_received->document());
            end.movePosition(QTextCursor::End);
            end.insertText(display.mid(m_shown.size()));
        }
    } else {
        m_received->setPlainText(display);
    }
    m_shown = display;
    m_received->verticalScrollBar()->setValue(m_received->verticalScrollBar()->maximum());
    const std::string status = m_monitor.StatusText();
    if (status == m_status) return;
    m_status = status;
    UpdateData(false);
    // A connection error adds lines that make the window taller: it moves back on the screen.
    if (isVisible()) {
        layout()->activate();
        adjustSize();
        PlaceInItsCorner();
    }
}

bool CConRsDlg::Listening() const {
    return m_notifier && m_notifier->isEnabled();
}

void CConRsDlg::OnTimer(int id) {
    if (id == SerialMonitor::TIMER_ID) Tick();
}

void CConRsDlg::StartTimer(int id, int) {
    if (id != SerialMonitor::TIMER_ID) return;
    SetTimer(id, STATUS_REFRESH_MS);
    const int fd = m_monitor.Port().Descriptor();
    if (fd < 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        Tick();
        // A device that has gone stays readable for ever; stop listening to it.
        if (m_monitor.Port().Broken() || m_monitor.Port().HungUp()) m_notifier->setEnabled(false);
    });
}

void CConRsDlg::StopTimer(int id) {
    if (id != SerialMonitor::TIMER_ID) return;
    KillTimer(id);
    m_notifier.reset();
}

}  // namespace lab
