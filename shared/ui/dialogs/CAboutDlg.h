#pragma once

// The About box (dialog 100, "A propos du logiciel") of both programs: the program icon, the
// program text, the owner line, the change history in list box 146 inside the group
// "Historique des modifications", and "Fermer" (identifier 1).
//
//     lab::CAboutDlg dlg(parent, icon, "Logiciel banc de test laser", "Vexlab", history);
//     dlg.DoModal();
//
// history holds "dd/mm/yy: description" lines; the list shows them newest first whatever
// their order in the table.

#include <QIcon>
#include <QStringList>

#include "shared/ui/framework/CDialog.h"

namespace lab {

class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    CAboutDlg(QWidget* parent, const QIcon& icon, const QString& programText,
              const QString& ownerText, QStringList history);

    void OnInitDialog() override;

    // The lines newest first (by the day/month/two-digit-year date before the colon; a stable
    // sort keeps lines of the same day in their order).
    static QStringList NewestFirst(QStringList history);

private:
    QStringList m_history;
};

}  // namespace lab
