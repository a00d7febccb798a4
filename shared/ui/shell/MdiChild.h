#pragma once

// The child frame of one document window, with the framework's file commands: Close (57602),
// Save (57603) and Save as (57604), the question before closing a modified document, and the
// question before saving over a file that another program changed.
//
// A program's CChildFrame derives from it, owns its document and gives the hooks:
//
//     class CChildFrame : public lab::MdiChild {
//         QString DocTitle() const override;          // window title
//         QString PathName() const override;          // "" before the first save
//         bool IsModified() const override;
//         QString SaveDocument(const QString& path) override;   // "" or the French reason
//         void ReleaseDocument() override;            // delete the view, then the document
//         bool ChangedByAnotherProgram() const override;  // optional: the file changed on disk
//     };
//
// The window title is DocTitle() with Qt's "[*]" placeholder, shown as "*" while the document
// is modified (ShownTitle() gives the text as drawn).
//
// lab::DocumentChild gives these hooks for a frame owning a lab::DocumentBase.
//
// The view is the frame's widget() (setWidget(view)); the main window routes commands to the
// view first, then to this frame. Saving asks for a name through the prompt service.

#include <QMdiSubWindow>
#include <QPointer>

#include "shared/ui/framework/CommandTarget.h"

namespace lab {

class MdiMainWindow;

// A window's title as shown: Qt's "[*]" placeholder becomes "*" while the window is modified
// and disappears otherwise.
QString ShownTitle(const QWidget* window);

class MdiChild : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit MdiChild(MdiMainWindow* mainWindow);

    virtual QString DocTitle() const = 0;
    virtual QString PathName() const = 0;
    virtual bool IsModified() const = 0;
    virtual QString SaveDocument(const QString& path) = 0;
    // True when the document's file is no longer the one it was read from or last saved to.
    virtual bool ChangedByAnotherProgram() const { return false; }
    // Last word before saving to path: may change it to another name; false cancels.
    virtual bool ConfirmSavePath(QString&) { return true; }
    // Said after the title, e.g. that the document is not protected (empty: nothing).
    virtual QString TitleNote() const { return {}; }
    // Called once when the window has agreed to close: destroy the view, then the document,
    // so the program's document count drops at once.
    virtual void ReleaseDocument() {}
    bool IsReleased() const { return m_released; }

    // Save to the document's file, or ask for one; false when cancelled or failed (the reason
    // was shown). Over a file that another program changed, asks first whether to replace it.
    bool DoFileSave();
    bool DoFileSaveAs();
    // Asks "Enregistrer les modifications apportées à <title>?" when the document is
    // modified and the program asks at all; false when the window must stay.
    bool SaveModified();
    // Shows DocTitle() as the window title, with the modified state and TitleNote().
    void RefreshTitle();

    // The document's own window size (frame included). The window takes it, shrunk to the MDI
    // area where that is smaller (a small screen or a large scale factor), and "Cascade" lays
    // windows out at it. While the user has not resized the window it follows the area: shrunk
    // when the area gets smaller, back up to this size when it grows.
    void SetDocumentFrameSize(QSize frameSize);
    QSize DocumentFrameSize() const { return m_documentSize; }
    QSize sizeHint() const override;

    bool UpdateCommand(int id, CommandState& state) override;
    bool OnCommand(int id) override;

signals:
    // The window's modified state changed (its shown title with it).
    void ModifiedChanged();

protected:
    MdiMainWindow* MainWindow() const { return m_main; }
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The document size within the MDI area's visible part; the document size itself while the
    // area has not been laid out.
    QSize FittedSize() const;
    void FitToArea();

    MdiMainWindow* m_main;
    // Kept apart from m_main: the area's resizes still arrive while the main window is torn
    // down.
    QPointer<QMdiArea> m_area;
    bool m_released = false;
    QSize m_documentSize;
    QSize m_appliedSize;  // what FitToArea last gave the window
};

}  // namespace lab
