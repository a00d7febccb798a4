#include "shared/ui/framework/MenuResource.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shared/ui/framework/CommandRouter.h"
#include "shared/ui/framework/ControlIds.h"

namespace lab {
namespace {

void Fill(QMenu* menu, const std::vector<MenuItem>& items, CommandRouter& router) {
    for (const MenuItem& item : items) {
        if (!item.items.empty()) {
            Fill(menu->addMenu(QString::fromUtf8(item.text)), item.items, router);
        } else if (item.id == 0) {
            menu->addSeparator();
        } else {
            QAction* action = router.Action(item.id);
            action->setText(QString::fromUtf8(item.text));
            menu->addAction(action);
        }
    }
}

}  // namespace

void BuildMenuBar(QMenuBar* bar, const MenuResource& menu, CommandRouter& router) {
    bar->clear();
    for (const MenuItem& popup : menu) {
        QMenu* sub = bar->addMenu(QString::fromUtf8(popup.text));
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
        QAction* action = popup->addAction(QString::fromUtf8(item.text));
        action->setObjectName(CommandName(item.id));
        const int id = item.id;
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
    popup->popup(globalPos);
}

}  // namespace lab
