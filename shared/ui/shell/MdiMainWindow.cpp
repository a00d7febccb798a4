#include "shared/ui/shell/MdiMainWindow.h"
#include "shared/ui/framework/DialogControls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <set>

#include "shared/ui/dialogs/CAboutDlg.h"
#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/FilePath.h"
#include "shared/ui/framework/IdleTrigger.h"
#include "shared/ui/framework/KeyLocks.h"
#include "shared/ui/framework/Prompt.h"
#include "shared/ui/shell/DroppedFiles.h"
#include "shared/ui/shell/MdiChild.h"
#include "shared/ui/shell/StandardCommands.h"

namespace lab {
namespace {

constexpr int CAPS_PANE = 57409;
constexpr int NUM_PANE = 57410;

void CollectIds(const std::vector<MenuItem>& items, std::set<int>& ids) {
    for (const MenuItem& item : items) {
        if (item.id != 0) ids.insert(item.id);
        CollectIds(item.items, ids);
    }
}

QLabel* IndicatorPane(int id, const QString& text) {
    auto* pane = WithId(new QLabel(text), id);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) + 8);
    return pane;
}

}  // namespace

const std::vector<Accelerator>& StandardAccelerators() {
    static const std::vector<Accelerator> keys = {
        {ID_FILE_NEW, "Ctrl+N"},   {ID_FILE_OPEN, "Ctrl+O"},
        {ID_FILE_SAVE, "Ctrl+S"},  {ID_FILE_PRINT, "Ctrl+P"},
        {ID_NEXT_PANE, "F6"},      {ID_PREV_PANE, "Shift+F6"},
        {ID_EDIT_UNDO, "Ctrl+Z"},  {ID_EDIT_UNDO, "Alt+Backspace"},
        {ID_EDIT_CUT, "Ctrl+X"},   {ID_EDIT_CUT, "Shift+Del"},
        {ID_EDIT_COPY, "Ctrl+C"},  {ID_EDIT_COPY, "Ctrl+Ins"},
        {ID_EDIT_PASTE, "Ctrl+V"}, {ID_EDIT_PASTE, "Shift+Ins"}};
    return keys;
}

MenuItem StandardViewMenu() {
    return {QT_TRANSLATE_NOOP("lab::Menu", "&Affichage"),
            {{QT_TRANSLATE_NOOP("lab::Menu", "&Barre d'outils"), ID_VIEW_TOOLBAR},
             {QT_TRANSLATE_NOOP("lab::Menu", "Barre d'é&tat"), ID_VIEW_STATUS_BAR}}};
}

MenuItem SimulatedBenchViewMenu(int panelId) {
    MenuItem menu = StandardViewMenu();
    menu.items.push_back({QT_TRANSLATE_NOOP("lab::Menu", "Banc &simulé"), panelId});
    return menu;
}

MenuItem AboutMenu() {
    return {QT_TRANSLATE_NOOP("lab::Menu", "&?"),
            {{QT_TRANSLATE_NOOP("lab::Menu", "&A propos du logiciel..."), ID_APP_ABOUT}}};
}

MenuItem StandardFileMenu() {
    return {
        QT_TRANSLATE_NOOP("lab::Menu", "&Fichier"),
        {{QT_TRANSLATE_NOOP("lab::Menu", "&Nouveau\tCtrl+N"), ID_FILE_NEW},
         {QT_TRANSLATE_NOOP("lab::Menu", "&Ouvrir...\tCtrl+O"), ID_FILE_OPEN},
         Separator(),
         {QT_TRANSLATE_NOOP("lab::Menu", "C&onfiguration de l'impression..."), ID_FILE_PRINT_SETUP},
         Separator(),
         {QT_TRANSLATE_NOOP("lab::Menu", "Fichier récent"), ID_FILE_MRU_FILE1},
         Separator(),
         {QT_TRANSLATE_NOOP("lab::Menu", "&Quitter"), ID_APP_EXIT}}};
}

MenuItem StandardDocumentFileMenu(std::vector<MenuItem> exports) {
    std::vector<MenuItem> items = {
        {QT_TRANSLATE_NOOP("lab::Menu", "&Nouveau\tCtrl+N"), ID_FILE_NEW},
        {QT_TRANSLATE_NOOP("lab::Menu", "&Ouvrir...\tCtrl+O"), ID_FILE_OPEN},
        {QT_TRANSLATE_NOOP("lab::Menu", "&Fermer"), ID_FILE_CLOSE},
        {QT_TRANSLATE_NOOP("lab::Menu", "&Enregistrer\tCtrl+S"), ID_FILE_SAVE},
        {QT_TRANSLATE_NOOP("lab::Menu", "En&registrer sous..."), ID_FILE_SAVE_AS},
        Separator()};
    for (MenuItem& entry : exports) items.push_back(std::move(entry));
    const std::vector<MenuItem> rest = {
        Separator(),
        {QT_TRANSLATE_NOOP("lab::Menu", "&Imprimer...\tCtrl+P"), ID_FILE_PRINT},
        {QT_TRANSLATE_NOOP("lab::Menu", "Aperçu a&vant impression"), ID_FILE_PRINT_PREVIEW},
        {QT_TRANSLATE_NOOP("lab::Menu", "C&onfiguration de l'impression..."), ID_FILE_PRINT_SETUP},
        Separator(),
        {QT_TRANSLATE_NOOP("lab::Menu", "Fichier récent"), ID_FILE_MRU_FILE1},
        Separator(),
        {QT_TRANSLATE_NOOP("lab::Menu", "&Quitter"), ID_APP_EXIT}};
    items.insert(items.end(), rest.begin(), rest.end());
    return {QT_TRANSLATE_NOOP("lab::Menu", "&Fichier"), std::move(items)};
}

MenuItem StandardWindowMenu() {
    return {QT_TRANSLATE_NOOP("lab::Menu", "Fe&nêtre"),
            {{QT_TRANSLATE_NOOP("lab::Menu", "&Cascade"), ID_WINDOW_CASCADE},
             {QT_TRANSLATE_NOOP("lab::Menu", "&Mosaïque"), ID_WINDOW_TILE_HORZ}}};
}

MdiMainWindow::MdiMainWindow(ShellResources resources, QWidget* parent)
    : QMainWindow(parent),
      m_res(std::move(resources)),
      m_mdi(new QMdiArea(this)),
      m_router(std::make_unique<CommandRouter>(this, [this] { return Chain(); })),
      m_recent(m_res.recentCount, m_res.profilePath),
      m_lastFolder(m_res.profilePath) {
    setCentralWidget(m_mdi);
    setAcceptDrops(true);
    setWindowIcon(m_res.icon);
    QApplication::setWindowIcon(m_res.icon);  // dialogs and the program's other windows
    setDockOptions(dockOptions() | QMainWindow::AllowNestedDocks);
    BuildActions();
    BuildToolBar();
    BuildStatusBar();
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { IdleUpdate(); });
    // A maximised child appends " - [<document>]" to whatever title the frame had; the frame
    // puts its own "<application> - [<document>]" back at once.
    connect(
        this, &QWidget::windowTitleChanged, this, [this] { UpdateFrameTitle(); },
        Qt::QueuedConnection);
    m_idle = new IdleTrigger(this, [this](bool keysTouched) {
        if (keysTouched) m_locksStale = true;
        IdleUpdate();
    });
    RefreshMenus();
    UpdateFrameTitle();
}

MdiMainWindow::~MdiMainWindow() {
    // No idle pass on a window being taken apart.
    delete m_idle;
    // The MDI area announces activations while it is torn down; nobody is left to hear them.
    QObject::disconnect(m_mdi, nullptr, nullptr, nullptr);
    // Children release their documents before the window's members go.
    for (MdiChild* child : Children()) {
        if (!child->IsReleased()) child->ReleaseDocument();
    }
}

void MdiMainWindow::BuildActions() {
    std::set<int> ids;
    CollectIds(m_res.noDocumentMenu, ids);
    CollectIds(m_res.documentMenu, ids);
    for (const ToolButton& b : m_res.toolbar)
        if (b.id) ids.insert(b.id);
    for (const Accelerator& a : m_res.accelerators) ids.insert(a.id);
    for (int i = 0; i < m_res.recentCount; ++i) ids.insert(ID_FILE_MRU_FILE1 + i);
    for (int id : ids) {
        QAction* action = m_router->Action(id);
        auto own = m_res.prompts.find(id);
        const char* prompt = own != m_res.prompts.end() ? own->second : StandardPrompt(id);
        if (prompt) ApplyPrompt(action, QCoreApplication::translate("lab::Prompt", prompt));
        if (auto icon = m_res.commandIcons.find(id); icon != m_res.commandIcons.end())
            action->setIcon(icon->second);
        addAction(action);  // shortcuts work whichever menu shows
    }
    std::map<int, QList<QKeySequence>> keys;
    for (const Accelerator& a : m_res.accelerators)
        keys[a.id] << QKeySequence(QString::fromUtf8(a.keys));
    for (auto& [id, list] : keys) {
        QAction* action = m_router->Action(id);
        action->setShortcuts(list);
        action->setShortcutContext(Qt::WindowShortcut);
    }
}

QIcon MdiMainWindow::ButtonIcon(const ToolButton& button) const {
    QPixmap pixmap(16, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 160));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(button.label));
    return QIcon(pixmap);
}

void MdiMainWindow::BuildToolBar() {
    m_toolBar = new QToolBar(QCoreApplication::translate("lab::Menu", "Barre d'outils"), this);
    m_toolBar->setObjectName(QStringLiteral("toolbar128"));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setIconSize(QSize(16, 15));
    for (const ToolButton& button : m_res.toolbar) {
        if (button.id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = m_router->Action(button.id);
        if (action->icon().isNull()) action->setIcon(ButtonIcon(button));
        if (action->text().isEmpty()) action->setText(action->toolTip());
        m_toolBar->addAction(action);
    }
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void MdiMainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    m_messagePane = WithId(new QLabel(m_res.idleText), 0);
    bar->addWidget(m_messagePane, 1);
    m_coordinatePane = WithId(new QLabel(QStringLiteral(" ")), COORDINATE_PANE);
    m_coordinatePane->setFixedWidth(250);
    bar->addPermanentWidget(m_coordinatePane);
    bar->addPermanentWidget(IndicatorPane(CAPS_PANE, QStringLiteral("MAJ")));
    bar->addPermanentWidget(IndicatorPane(NUM_PANE, QStringLiteral("NUM")));
}

void MdiMainWindow::RefreshMenus() {
    const int wanted = Children().isEmpty() ? 128 : 129;
    if (wanted == m_menuId) return;
    m_menuId = wanted;
    BuildMenuBar(menuBar(), wanted == 128 ? m_res.noDocumentMenu : m_res.documentMenu, *m_router);
    // The recent-file placeholder stands for the whole list.
    QAction* first = m_router->Action(ID_FILE_MRU_FILE1);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        const QList<QAction*> items = menu->actions();
        const qsizetype at = items.indexOf(first);
        if (at < 0) continue;
        QAction* before = at + 1 < items.size() ? items[at + 1] : nullptr;
        for (int i = 1; i < m_res.recentCount; ++i)
            menu->insertAction(before, m_router->Action(ID_FILE_MRU_FILE1 + i));
    }
    RefreshRecentEntries();
    // The window menu lists the open document windows below its own items.
    QAction* cascade = m_router->Action(ID_WINDOW_CASCADE);
    for (QAction* top : menuBar()->actions())
        if (QMenu* menu = top->menu(); menu && menu->actions().contains(cascade))
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { RefreshWindowList(menu); });
}

void MdiMainWindow::RefreshWindowList(QMenu* menu) {
    static const char* const entryProperty = "windowListEntry";
    for (QAction* action : menu->actions())
        if (action->property(entryProperty).toBool()) {
            menu->removeAction(action);
            delete action;
        }
    const QList<MdiChild*> children = Children();
    if (children.isEmpty()) return;
    menu->addSeparator()->setProperty(entryProperty, true);
    MdiChild* active = ActiveChild();
    for (qsizetype i = 0; i < children.size(); ++i) {
        MdiChild* child = children[i];
        QString title = ShownTitle(child);
        title.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        entry->setProperty(entryProperty, true);
        entry->setCheckable(true);
        entry->setChecked(child == active);
        const QPointer<MdiChild> target(child);
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target && !target->IsReleased()) m_mdi->setActiveSubWindow(target);
        });
    }
}

void MdiMainWindow::RefreshRecentEntries() {
    const QStringList& files = m_recent.Files();
    for (int i = 0; i < m_res.recentCount; ++i) {
        QAction* action = m_router->Action(ID_FILE_MRU_FILE1 + i);
        if (i < files.size()) {
            action->setText(m_recent.MenuText(i));
            action->setVisible(true);
        } else {
            action->setText(QCoreApplication::translate("lab::Menu", "Fichier récent"));
            action->setVisible(i == 0);
        }
    }
}

void MdiMainWindow::UpdateFrameTitle() {
    MdiChild* child = ActiveChild();
    QString title = m_res.appTitle;
    if (child)
        title = (child->isMaximized() ? QStringLiteral("%1 - [%2]") : QStringLiteral("%1 - %2"))
                    .arg(m_res.appTitle, child->windowTitle());
    if (windowTitle() != title) setWindowTitle(title);
    // The child's "[*]" is carried into this title, which shows its state.
    if (child) setWindowModified(child->isWindowModified());
}

void MdiMainWindow::ShowMaximised() {
    if (QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
    showMaximized();
}

void MdiMainWindow::AddChild(MdiChild* child) {
    child->setWindowIcon(m_res.icon);
    m_mdi->addSubWindow(child);
    connect(child, &QWidget::windowTitleChanged, this, [this] { UpdateFrameTitle(); });
    connect(child, &MdiChild::ModifiedChanged, this, [this] { UpdateFrameTitle(); });
    connect(
        child, &QMdiSubWindow::windowStateChanged, this, [this] { UpdateFrameTitle(); },
        Qt::QueuedConnection);
    child->RefreshTitle();
    child->show();
    m_mdi->setActiveSubWindow(child);
    IdleUpdate();
}

MdiChild* MdiMainWindow::ActiveChild() const {
    auto* child = qobject_cast<MdiChild*>(m_mdi->currentSubWindow());
    if (child && !child->IsReleased()) return child;
    const QList<MdiChild*> all = Children();
    return all.isEmpty() ? nullptr : all.last();
}

QWidget* MdiMainWindow::ActiveView() const {
    MdiChild* child = ActiveChild();
    return child ? child->widget() : nullptr;
}

QList<MdiChild*> MdiMainWindow::Children() const {
    QList<MdiChild*> children;
    for (QMdiSubWindow* sub : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = qobject_cast<MdiChild*>(sub); child && !child->IsReleased())
            children << child;
    return children;
}

bool MdiMainWindow::ActivateChildShowing(const QString& path) {
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (MdiChild* child : Children())
        if (!child->PathName().isEmpty() &&
            QFileInfo(child->PathName()).absoluteFilePath() == wanted) {
            m_mdi->setActiveSubWindow(child);
            return true;
        }
    return false;
}

QLabel* MdiMainWindow::Pane(int id) const {
    if (id == 0) return m_messagePane;
    if (id == COORDINATE_PANE) return m_coordinatePane;
    return FindControl<QLabel>(statusBar(), id);
}

void MdiMainWindow::SetPaneText(int id, const QString& text) {
    if (QLabel* pane = Pane(id); pane && pane->text() != text) pane->setText(text);
}

void MdiMainWindow::RefreshIndicators() {
    // One read from the display after a key event or an activation, none at rest. Where the
    // lock states cannot be read the panes keep showing their names.
    if (!m_locksStale) return;
    m_locksStale = false;
    const std::optional<KeyLocks> locks = ReadKeyLocks();
    if (!locks) return;
    SetPaneText(CAPS_PANE, locks->caps ? QStringLiteral("MAJ") : QString());
    SetPaneText(NUM_PANE, locks->num ? QStringLiteral("NUM") : QString());
}

void MdiMainWindow::RequestIdleUpdate() {
    m_idle->Request();
}

void MdiMainWindow::IdleUpdate() {
    RefreshMenus();
    RefreshIndicators();
    RefreshRecentEntries();
    m_router->UpdateAll();
    UpdateFrameTitle();
    OnIdle();
}

bool MdiMainWindow::CloseAllDocuments() {
    for (MdiChild* child : Children())
        if (!child->close()) return false;
    IdleUpdate();
    return true;
}

void MdiMainWindow::OpenDroppedFiles(const QStringList& files) {
    const QString suffix = QLatin1Char('.') + m_res.defaultSuffix;
    for (const QString& file : files) {
        if (file.endsWith(suffix, Qt::CaseInsensitive))
            OpenDocumentFile(file);
        else
            ReportFileError(tr("Format de fichier inattendu."), file);
    }
    IdleUpdate();
}

void MdiMainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MdiMainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (!DroppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MdiMainWindow::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    // Opened once the drop has returned: the source waits for its answer, and a message
    // shown from inside the drop would hold it until the box closes.
    QTimer::singleShot(0, this, [this, files] { OpenDroppedFiles(files); });
}

void MdiMainWindow::ReportFileError(const QString& message, const QString& detail) {
    MessageBox(detail.isEmpty() ? message : message + QLatin1Char('\n') + detail, Buttons::Ok,
               Icon::Warning);
}

void MdiMainWindow::ReportFileError(const FileResult& result) {
    ReportFileError(FileMessage(result.message), PathText(result.detail));
}

std::vector<CommandTarget*> MdiMainWindow::Chain() const {
    std::vector<CommandTarget*> chain;
    if (MdiChild* child = ActiveChild()) {
        if (auto* view = dynamic_cast<CommandTarget*>(child->widget())) chain.push_back(view);
        chain.push_back(child);
    }
    chain.push_back(const_cast<MdiMainWindow*>(this));
    return chain;
}

void MdiMainWindow::SetCommandHandler(int id, std::function<void()> run,
                                      std::function<bool()> enabled) {
    m_handlers[id] = {std::move(run), std::move(enabled)};
}

bool MdiMainWindow::UpdateCommand(int id, CommandState& state) {
    if (auto it = m_handlers.find(id); it != m_handlers.end()) {
        state.enabled = !it->second.enabled || it->second.enabled();
        return true;
    }
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + m_res.recentCount) {
        state.enabled = id - ID_FILE_MRU_FILE1 < m_recent.Files().size();
        return true;
    }
    switch (id) {
        case ID_FILE_NEW:
        case ID_FILE_OPEN:
        case ID_FILE_PRINT_SETUP:
        case ID_APP_ABOUT:
        case ID_APP_EXIT:
            return true;
        case ID_FILE_PRINT:
        case ID_FILE_PRINT_DIRECT:
        case ID_FILE_PRINT_PREVIEW:
            state.enabled = dynamic_cast<Printable*>(ActiveView()) != nullptr;
            return true;
        case ID_WINDOW_CASCADE:
        case ID_WINDOW_TILE_HORZ:
            state.enabled = ActiveChild() != nullptr;
            return true;
        case ID_VIEW_TOOLBAR:
            state.checked = m_toolBar->isVisibleTo(this);
            return true;
        case ID_VIEW_STATUS_BAR:
            state.checked = statusBar()->isVisibleTo(this);
            return true;
        default:
            return false;
    }
}

bool MdiMainWindow::OnCommand(int id) {
    if (auto it = m_handlers.find(id); it != m_handlers.end()) {
        const auto run = it->second.run;  // the handler may replace itself
        run();
        return true;
    }
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + m_res.recentCount) {
        const int index = id - ID_FILE_MRU_FILE1;
        if (index >= m_recent.Files().size()) return true;
        const QString path = m_recent.Files()[index];
        // An entry whose file has gone is dropped; one refused for another reason stays.
        if (!OpenDocumentFile(path) && !QFileInfo(path).isReadable()) m_recent.Remove(path);
        IdleUpdate();
        return true;
    }
    auto* printable = dynamic_cast<Printable*>(ActiveView());
    switch (id) {
        case ID_FILE_NEW:
            OnFileNew();
            return true;
        case ID_FILE_OPEN:
            OnFileOpen();
            return true;
        case ID_FILE_PRINT_SETUP:
            m_print.Setup(this);
            return true;
        case ID_FILE_PRINT:
            if (printable) m_print.Print(this, *printable);
            return true;
        case ID_FILE_PRINT_DIRECT:
            if (printable) m_print.PrintDirect(*printable);
            return true;
        case ID_FILE_PRINT_PREVIEW:
            if (printable) m_print.Preview(this, *printable);
            return true;
        case ID_WINDOW_CASCADE:
            m_mdi->cascadeSubWindows();
            return true;
        case ID_WINDOW_TILE_HORZ:
            m_mdi->tileSubWindows();
            return true;
        case ID_VIEW_TOOLBAR:
            m_toolBar->setVisible(!m_toolBar->isVisibleTo(this));
            return true;
        case ID_VIEW_STATUS_BAR:
            statusBar()->setVisible(!statusBar()->isVisibleTo(this));
            return true;
        case ID_APP_ABOUT:
            OnAppAbout();
            return true;
        case ID_APP_EXIT:
            close();
            return true;
        default:
            return false;
    }
}

QString MdiMainWindow::StartFolder() const {
    if (MdiChild* child = ActiveChild(); child && !child->PathName().isEmpty())
        return QFileInfo(child->PathName()).absolutePath();
    return m_lastFolder.Folder();
}

void MdiMainWindow::FolderUsed(const QString& folder) {
    m_lastFolder.Remember(folder);
}

void MdiMainWindow::OnFileOpen() {
    const QString path = OpenFileName(this, QString(), m_res.fileFilter);
    if (!path.isEmpty()) OpenDocumentFile(path);
}

void MdiMainWindow::OnAppAbout() {
    CAboutDlg dlg(this, m_res.icon, m_res.aboutText, m_res.ownerText, m_res.history);
    dlg.DoModal();
}

void MdiMainWindow::closeEvent(QCloseEvent* event) {
    if (CloseAllDocuments())
        event->accept();
    else
        event->ignore();
}

}  // namespace lab
