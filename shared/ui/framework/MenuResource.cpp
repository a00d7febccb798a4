/*
 * Turns menu tables into Qt menus in two ways. The menu bar takes its entries from the router's
 * shared actions and hands each top-level popup to the router to watch. A context menu gets
 * actions of its own, connected straight to one target, and needs no router object.
 */
#include "shared/ui/framework/MenuResource.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "shared/ui/framework/CommandRouter.h"
#include "shared/ui/framework/ControlIds.h"

namespace lab {
namespace {

QString MenuText(const char* text) {
    return QCoreApplication::translate("lab::Menu", text);
}

void Fill(QMenu* menu, const std::vector<MenuItem>& items, CommandRouter& router) {
    for (const MenuItem& item : items) {
        // The list is tested before the id: a popup's id is 0 as well, and would otherwise pass
        // for a separator.
        if (!item.items.empty()) {
            Fill(menu->addMenu(MenuText(item.text)), item.items, router);
        } else if (item.id == 0) {
            menu->addSeparator();
        } else {
            QAction* action = router.Action(item.id);
            // The action is shared, so an id listed twice shows the text filled in last at both
            // places.
            action->setText(MenuText(item.text));
            menu->addAction(action);
        }
    }
}

}  // namespace

void BuildMenuBar(QMenuBar* bar, const MenuResource& menu, CommandRouter& router) {
    bar->clear();
    for (const MenuItem& popup : menu) {
        QMenu* sub = bar->addMenu(MenuText(popup.text));
        Fill(sub, popup.items, router);
        router.WatchMenu(sub);
    }
}

QMenu* BuildContextMenu(const MenuResource& menu, CommandTarget& target, QWidget* parent) {
    auto* popup = new QMenu(parent);
    if (menu.empty()) return popup;
    for (const MenuItem& item : menu.front().items) {
        if (item.id == 0) {
            popup->addSeparator();
            continue;
        }
        QAction* action = popup->addAction(MenuText(item.text));
        action->setObjectName(CommandName(item.id));
        const int id = item.id;
        // The state is asked again at the click, as it may have changed since the menu was built.
        // target is held by reference and must outlive the popup.
        QObject::connect(action, &QAction::triggered, popup, [&target, id] {
            CommandState state;
            if (target.UpdateCommand(id, state) && state.enabled) target.OnCommand(id);
        });
    }
    CommandRouter::UpdatePopup(popup, target);
    return popup;
}

void TrackPopupMenu(const MenuResource& menu, QPoint globalPos, CommandTarget& target,
                    QWidget* parent) {
    QMenu* popup = BuildContextMenu(menu, target, parent);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    // popup() returns at once, hence the deletion on close.
    popup->popup(globalPos);
}

}  // namespace lab
