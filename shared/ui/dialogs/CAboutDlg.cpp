/*
 * Builds the box in the constructor and fills its history list when the dialog is initialised. The
 * lines are kept in the order given and sorted on a copy, with the date parsed from the start of
 * each line as the key.
 */
#include "shared/ui/dialogs/CAboutDlg.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lab {
namespace {

// Two-digit years below 70 belong to 2000 and the others to 1900: "03/11/98: x" gives 3 November
// 1998 and "03/11/05: x" gives 2005. A line without three parts, or with an impossible date,
// yields an invalid QDate. That compares lower than any valid one, so such lines end up last.
QDate DateOf(const QString& line) {
    const QStringList parts = line.section(QLatin1Char(':'), 0, 0).trimmed().split('/');
    if (parts.size() != 3) return {};
    const int year = parts[2].toInt();
    return QDate(year < 70 ? 2000 + year : 1900 + year, parts[1].toInt(), parts[0].toInt());
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent, const QIcon& icon, const QString& programText,
                     const QString& ownerText, QStringList history)
    : CDialog(parent), m_history(std::move(history)) {
    SetControlId(this, 100);
    setWindowTitle(tr("A propos du logiciel"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(icon.pixmap(32, 32));
    top->addWidget(iconLabel);
    auto* texts = new QVBoxLayout;
    texts->addWidget(new QLabel(programText));
    texts->addWidget(new QLabel(ownerText));
    top->addLayout(texts, 1);
    auto* close = WithId(new QPushButton(QStringLiteral("Fermer")), IDOK);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
    top->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(top);
    auto* group = new QGroupBox(tr("Historique des modifications"));
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(WithId(new QListWidget, 146));
    layout->addWidget(group);
    resize(540, 280);
}

void CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* list = Control<QListWidget>(146);
    // Emptied first, so that a second initialisation does not list the history twice.
    list->clear();
    list->addItems(NewestFirst(m_history));
}

QStringList CAboutDlg::NewestFirst(QStringList history) {
    std::stable_sort(history.begin(), history.end(),
                     [](const QString& a, const QString& b) { return DateOf(a) > DateOf(b); });
    return history;
}

}  // namespace lab
