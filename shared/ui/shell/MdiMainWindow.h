#pragma once

// The MDI main window both programs build their CMainFrame on.
//
// It holds the pieces the framework gave the programs: the MDI client area, the command
// router and its idle pass, the menus of resource 128 (no document) and 129 (a document
// window open) switched automatically, the toolbar (dockable on every side, tooltips and
// status-bar prompts from the "prompt\ntooltip" strings), the status bar (message pane with the
// idle text, pane 130 of 250 pixels, "MAJ", "NUM"), the accelerators, the recent-file list, the
// printer, and the frame title "<application title> - <active document title>".
//
// A program derives from it, fills a Resources value and implements the document hooks:
//
//     class CMainFrame : public lab::MdiMainWindow {
//         void OnFileNew() override;                            // lab::ID_FILE_NEW
//         bool OpenDocumentFile(const QString& path) override;  // lab::ID_FILE_OPEN, recent files
//         void OnIdle() override;                               // e.g. the coordinate pane
//     };
//
// Commands go first to the active child's view (its widget()), then to the child frame, then
// to the main window. The main window itself handles: Open (asks for a file), the recent files,
// Print / Print direct / Preview / Setup (through the view's lab::Printable), Cascade, Mosaïque,
// toolbar and status-bar toggles, About and Quitter, and every command given a handler with
// SetCommandHandler. Tests call IdleUpdate() instead of waiting for the idle pass that follows
// input.

#include <QIcon>
#include <QKeySequence>
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "shared/core/DocumentBase.h"
#include "shared/ui/framework/CommandRouter.h"
#include "shared/ui/framework/FileDialogFolders.h"
#include "shared/ui/framework/MenuResource.h"
#include "shared/ui/output/Printing.h"
#include "shared/ui/shell/RecentFileList.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace lab {

class IdleTrigger;
class MdiChild;

inline constexpr int COORDINATE_PANE = 130;

struct Accelerator {
    int id;
    const char* keys;  // QKeySequence text, "Ctrl+N"
};

struct ToolButton {
    int id;             // 0 = separator
    const char* label;  // short text drawn on the button when the command has no icon
};

// The framework's own keys (new, open, save, print, next/previous pane, undo, cut, copy, paste
// with their alternative forms).
const std::vector<Accelerator>& StandardAccelerators();
// The framework's "&Affichage" popup: the toolbar and status-bar toggles the main window handles.
MenuItem StandardViewMenu();
// The same with "Banc &simulé" after the toggles, the command panelId bringing back the
// simulated bench's panel.
MenuItem SimulatedBenchViewMenu(int panelId);
// The "&?" popup with "&A propos du logiciel...".
MenuItem AboutMenu();
// The framework's "&Fichier" popup without a document (menu 128), and with one (menu 129),
// the program's export entries between "En&registrer sous..." and "&Imprimer...".
MenuItem StandardFileMenu();
MenuItem StandardDocumentFileMenu(std::vector<MenuItem> exports);
// "Fe&nêtre": "&Cascade" and "&Mosaïque".
MenuItem StandardWindowMenu();

struct ShellResources {
    QString appTitle;             // frame title, before " - <document>"
    QString idleText;             // message pane when nothing else is shown
    MenuResource noDocumentMenu;  // 128
    MenuResource documentMenu;    // 129
    std::vector<ToolButton> toolbar;
    std::map<int, const char*> prompts;  // the program's own; standard ones are added
    std::vector<Accelerator> accelerators;
    QString fileFilter;     // framework form, "Fichiers (*.ban) | *.ban ||"
    QString defaultSuffix;  // "ban"
    int recentCount = 4;
    QString profilePath;                // recent files: "" = the program's profile
    QIcon icon;                         // every top-level window's
    std::map<int, QIcon> commandIcons;  // toolbar and menu icons by command id
    QString aboutText;
    QString ownerText;
    QStringList history;  // "dd/mm/yy: text"
};

class MdiMainWindow : public QMainWindow, public CommandTarget, public FileDialogFolders {
    Q_OBJECT
public:
    explicit MdiMainWindow(ShellResources resources, QWidget* parent = nullptr);
    ~MdiMainWindow() override;

    const ShellResources& Resources() const { return m_res; }
    QMdiArea* MdiArea() const { return m_mdi; }
    CommandRouter& Router() { return *m_router; }
    PrintManager& Printing() { return m_print; }
    RecentFileList& Recent() { return m_recent; }
    QToolBar* ToolBar() const { return m_toolBar; }

    // A command of the main frame carried out by run (a dialog opener, for instance), enabled
    // while enabled() is true (always when not given):
    //     frame.SetCommandHandler(ID_SIM_PANEL, [shown] { if (shown) shown->ShowAgain(); },
    //                             [shown] { return !shown.isNull(); });
    void SetCommandHandler(int id, std::function<void()> run,
                           std::function<bool()> enabled = nullptr);

    // Shows the window maximised; it also covers the screen where no window manager maximises.
    void ShowMaximised();
    // Adds, shows and activates a child window.
    void AddChild(MdiChild* child);
    // The active child window (the current one while the program is in the background).
    MdiChild* ActiveChild() const;
    // Its view, nullptr without a document window.
    QWidget* ActiveView() const;
    QList<MdiChild*> Children() const;
    // Activates the child window already showing the file at path; false when none does.
    bool ActivateChildShowing(const QString& path);

    // Status-bar panes: COORDINATE_PANE, or the message pane with 0.
    QLabel* Pane(int id) const;
    void SetPaneText(int id, const QString& text);

    // One idle pass: command states, menus, frame title, then OnIdle(). It runs by itself once
    // after input, activation and dialogs closing (see IdleTrigger.h), never on a clock.
    void IdleUpdate();
    // Schedules one idle pass for a change made without user input (an instrument, a verb).
    void RequestIdleUpdate();
    // Which menu resource is showing: 128 or 129.
    int CurrentMenuId() const { return m_menuId; }

    // Files dropped on the window: each one of the program's suffix opens as the recent files
    // do (within the document limit, an open one activated); any other is refused with the
    // format message naming it.
    void OpenDroppedFiles(const QStringList& files);

    // Asks every child to close (with the save question); false when one stayed.
    bool CloseAllDocuments();
    // Shows a file failure: the message, then the reason on a second line when there is one.
    static void ReportFileError(const QString& message, const QString& detail = QString());
    static void ReportFileError(const FileResult& result);

    bool UpdateCommand(int id, CommandState& state) override;
    bool OnCommand(int id) override;

    // File dialogs over this window start in the active document's folder, else in the last
    // folder one of them was used in (kept beside the recent files).
    QString StartFolder() const override;
    void FolderUsed(const QString& folder) override;

protected:
    virtual void OnFileNew() = 0;
    virtual bool OpenDocumentFile(const QString& path) = 0;
    virtual void OnFileOpen();
    virtual void OnAppAbout();
    virtual void OnIdle() {}

    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::vector<CommandTarget*> Chain() const;
    void BuildActions();
    void BuildToolBar();
    void BuildStatusBar();
    void RefreshMenus();
    void RefreshRecentEntries();
    void RefreshWindowList(QMenu* menu);
    void UpdateFrameTitle();
    void RefreshIndicators();
    QIcon ButtonIcon(const ToolButton& button) const;

    ShellResources m_res;
    QMdiArea* m_mdi;
    std::unique_ptr<CommandRouter> m_router;
    PrintManager m_print;
    RecentFileList m_recent;
    LastFolderSetting m_lastFolder;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_messagePane = nullptr;
    QLabel* m_coordinatePane = nullptr;
    struct Handler {
        std::function<void()> run;
        std::function<bool()> enabled;
    };
    std::map<int, Handler> m_handlers;
    int m_menuId = 0;
    IdleTrigger* m_idle = nullptr;
    bool m_locksStale = true;
};

}  // namespace lab
