#pragma once

// Checks shared by the toolbar and menu icon tests of both programs: what a command's action
// shows, drawn the way the toolbar and the menus draw it.

#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <set>
#include <vector>

#include "shared/ui/framework/CommandIcons.h"

namespace labtest {

// Pixels of the icon, drawn at the size, that are not fully transparent.
inline int DrawnPixels(const QIcon& icon, QSize size) {
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 0;
    return drawn;
}

// The command number of a router action (object name "cmd32771"); 0 for a separator.
inline int CommandIdOf(const QAction* action) {
    const QString name = action->objectName();
    return name.startsWith(QLatin1String("cmd")) ? name.mid(3).toInt() : 0;
}

// The toolbar keeps its order (0 = separator), and every button shows its own drawing: a
// mapped icon, visibly drawn at the toolbar's size, unlike any other button's.
inline void ExpectToolbarIcons(QMainWindow* frame, lab::IconProgram program,
                               const std::vector<int>& order) {
    auto* bar = frame->findChild<QToolBar*>(QStringLiteral("toolbar128"));
    ASSERT_NE(bar, nullptr);
    std::vector<int> ids;
    std::vector<std::pair<int, QImage>> drawings;
    for (QAction* action : bar->actions()) {
        const int id = action->isSeparator() ? 0 : CommandIdOf(action);
        ids.push_back(id);
        if (!id) continue;
        EXPECT_NE(lab::CommandIconName(program, id), nullptr) << id;
        EXPECT_GT(DrawnPixels(action->icon(), bar->iconSize()), 40) << id;
        drawings.emplace_back(id, action->icon().pixmap(bar->iconSize()).toImage());
    }
    EXPECT_EQ(ids, order);
    for (size_t i = 0; i < drawings.size(); ++i)
        for (size_t j = i + 1; j < drawings.size(); ++j)
            EXPECT_NE(drawings[i].second, drawings[j].second)
                << drawings[i].first << " and " << drawings[j].first << " look alike";
}

// The program's own commands (numbers below the framework's 57344) that the menu bar offers,
// and check that each shows a drawn icon in its menu.
inline std::set<int> OwnMenuCommandsWithIcons(QMainWindow* frame) {
    std::set<int> own;
    std::vector<QMenu*> menus;
    for (QAction* top : frame->menuBar()->actions())
        if (top->menu()) menus.push_back(top->menu());
    while (!menus.empty()) {
        QMenu* menu = menus.back();
        menus.pop_back();
        for (QAction* action : menu->actions()) {
            if (action->menu()) menus.push_back(action->menu());
            const int id = CommandIdOf(action);
            if (id <= 0 || id >= 57344) continue;
            EXPECT_GT(DrawnPixels(action->icon(), QSize(16, 16)), 40) << id;
            if (DrawnPixels(action->icon(), QSize(16, 16)) > 40) own.insert(id);
        }
    }
    return own;
}

}  // namespace labtest
