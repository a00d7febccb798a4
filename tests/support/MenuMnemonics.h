#pragma once

// Mnemonic clashes of menus built from a resource: within the menu bar and within each menu,
// two entries whose '&' letters are the same, as "File: &Save / &Send". Empty when none.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>

#include "shared/ui/framework/CommandRouter.h"
#include "shared/ui/framework/MenuResource.h"

namespace labtest {

inline QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;
    }
    return {};
}

inline void AddClashes(const QString& where, const QList<QAction*>& actions, QStringList* out) {
    std::map<QChar, QString> seen;
    for (const QAction* action : actions) {
        const QChar letter = Mnemonic(action->text());
        if (letter.isNull()) continue;
        auto [at, added] = seen.emplace(letter, action->text());
        if (!added) out->append(where + ": " + at->second + " / " + action->text());
    }
}

inline QStringList MnemonicClashes(const lab::MenuResource& menu) {
    QObject owner;
    lab::CommandRouter router(&owner, [] { return std::vector<lab::CommandTarget*>{}; });
    QMenuBar bar;
    lab::BuildMenuBar(&bar, menu, router);
    QStringList clashes;
    AddClashes(QStringLiteral("menu bar"), bar.actions(), &clashes);
    for (QAction* top : bar.actions())
        if (top->menu()) AddClashes(top->text(), top->menu()->actions(), &clashes);
    return clashes;
}

}  // namespace labtest
