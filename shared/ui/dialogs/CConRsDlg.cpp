#include "shared/ui/dialogs/CConRsDlg.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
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
    setWindowTitle(QString::fromUtf8("Connexion au port série"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QString::fromUtf8("Caractères reçus"));
    auto* groupLayout = new QVBoxLayout(group);
    auto* received = WithId(new QLabel, CONTROL_RECEIVED);
    received->setMinimumSize(260, 90);
    received->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    groupLayout->addWidget(received);
    layout->addWidget(group);
    layout->addWidget(WithId(new QLabel, CONTROL_STATUS));
    m_monitor.onTextsChanged = [this] {
        m_display = AsLines(m_monitor.DisplayText());
        m_status = m_monitor.StatusText();
        UpdateData(false);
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
    // At its final size, in the corner below the simulated bench panel.
    PlaceInScreenCorner(this, ScreenCorner::BottomRight,
                        parentWidget() ? parentWidget()->window() : MainWindow());
}

CConRsDlg::~CConRsDlg() {
    m_monitor.onTextsChanged = nullptr;
    m_monitor.Close();
}

void CConRsDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(CONTROL_RECEIVED, m_display);
    dx.Text(CONTROL_STATUS, m_status);
}

bool CConRsDlg::Listening() const {
    return m_notifier && m_notifier->isEnabled();
}

void CConRsDlg::OnTimer(int id) {
    m_monitor.OnTimer(id);
}

void CConRsDlg::StartTimer(int id, int) {
    if (id != SerialMonitor::TIMER_ID) return;
    SetTimer(id, STATUS_REFRESH_MS);
    const int fd = m_monitor.Port().Descriptor();
    if (fd < 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        m_monitor.OnTimer(SerialMonitor::TIMER_ID);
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
