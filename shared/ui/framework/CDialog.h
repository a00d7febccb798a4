#pragma once

// Base of every dialog of both programs: a QDialog with data exchange, numbered controls and
// numbered timers.
//
//     class CFooDlg : public lab::CDialog {
//     public:
//         explicit CFooDlg(QWidget* parent) : CDialog(parent) {
//             setWindowTitle("...");
//             auto* layout = new QVBoxLayout(this);
//             layout->addWidget(lab::WithId(new QLineEdit, 1003));
//         }
//         void OnInitDialog() override { CDialog::OnInitDialog(); SetTimer(1, 50); }
//         void OnTimer(int id) override { ... }
//         int m_value = 0;
//     protected:
//         void DoDataExchange(lab::DataExchange& dx) override { dx.Int(1003, m_value); }
//     };
//
//     CFooDlg dlg(parent); if (dlg.DoModal() == lab::IDOK) ...   // modal
//     auto* dlg = new CFooDlg(parent); dlg->Create();             // modeless
//
// DoModal() and Create() call OnInitDialog() once (which shows the fields in the controls);
// tests call OnInitDialog(), the handlers and OnTimer(id) directly without showing anything.
// OnOK() reads the controls and closes with IDOK only when nothing was refused; OnCancel()
// closes with IDCANCEL. Closing stops every timer. A dialog's handlers are public methods
// named after their event (OnAcquire(), OnTimer(int id)).

#include <QDialog>

#include "shared/ui/framework/ControlIds.h"
#include "shared/ui/framework/DataExchange.h"
#include "shared/ui/framework/DialogTimers.h"

namespace lab {

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(QWidget* parent = nullptr);

    // Moves the fields to the controls (save = false) or reads them back (save = true);
    // false when a control's text was refused.
    bool UpdateData(bool save = true);

    virtual void OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnTimer(int id);

    // Runs the dialog modally; returns IDOK or IDCANCEL (or the code given to EndDialog).
    int DoModal();
    // Shows the dialog modelessly.
    void Create();
    void EndDialog(int result);

    void SetTimer(int id, int periodMs) { m_timers.SetTimer(id, periodMs); }
    bool KillTimer(int id) { return m_timers.KillTimer(id); }
    const DialogTimers& Timers() const { return m_timers; }

    template <class T = QWidget>
    T* Control(int id) const {
        return FindControl<T>(this, id);
    }
    // Enables or disables control id (no effect when it does not exist).
    void EnableControl(int id, bool enabled);

    void done(int result) override;
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    virtual void DoDataExchange(DataExchange& dx);
    // Makes the dialog wide enough for the window manager to show its whole title.
    void showEvent(QShowEvent* event) override;

private:
    DialogTimers m_timers;
    bool m_initialised = false;
};

}  // namespace lab
