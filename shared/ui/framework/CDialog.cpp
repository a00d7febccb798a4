#include "shared/ui/framework/CDialog.h"

namespace lab {

CDialog::CDialog(QWidget* parent)
    : QDialog(parent), m_timers(this, [this](int id) { OnTimer(id); }) {}

bool CDialog::UpdateData(bool save) {
    DataExchange dx(this, save);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CDialog::OnInitDialog() {
    m_initialised = true;
    UpdateData(false);
}

void CDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnTimer(int) {}

void CDialog::DoDataExchange(DataExchange&) {}

int CDialog::DoModal() {
    if (!m_initialised) OnInitDialog();
    return exec();
}

void CDialog::Create() {
    if (!m_initialised) OnInitDialog();
    show();
}

void CDialog::EndDialog(int result) {
    done(result);
}

void CDialog::EnableControl(int id, bool enabled) {
    if (QWidget* control = Control(id)) control->setEnabled(enabled);
}

void CDialog::done(int result) {
    m_timers.KillAll();
    QDialog::done(result);
}

}  // namespace lab
