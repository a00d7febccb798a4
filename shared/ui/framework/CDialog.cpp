/*
 * Carries a dialog from its first display to its closing. DoModal() and Create() initialise it if
 * that has not been done, then show it; EndDialog() closes it through done(), which also stops the
 * timers.
 */
#include "shared/ui/framework/CDialog.h"

#include <QFontMetrics>
#include <QStyle>
#include <algorithm>

namespace lab {

CDialog::CDialog(QWidget* parent)
    : QDialog(parent), m_timers(this, [this](int id) { OnTimer(id); }) {}

bool CDialog::UpdateData(bool save) {
    DataExchange dx(this, save);
    DoDataExchange(dx);
    // The exchange stops at the first refusal, so fields read before it already hold their new
    // values when this returns false.
    return !dx.Failed();
}

// Overrides must call this version: without m_initialised set, each later DoModal() or Create()
// would initialise again.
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

void CDialog::showEvent(QShowEvent* event) {
    // The title bar's font is the window manager's, bold and about the size of ours; its
    // buttons and margins take some four bar heights.
    QFont bold = font();
    bold.setBold(true);
    const int bar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // A 200 pixel title with a 30 pixel bar needs 200 + 120 + 16 = 336.
    const int needed = QFontMetrics(bold).horizontalAdvance(windowTitle()) + 4 * bar + 16;
    if (width() < needed) resize(std::min(needed, maximumWidth()), height());
    QDialog::showEvent(event);
}

void CDialog::done(int result) {
    m_timers.KillAll();
    QDialog::done(result);
}

}  // namespace lab
