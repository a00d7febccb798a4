#pragma once

// Menus written as data, the way the resource tables list them, and built into Qt menus whose
// entries are the router's shared "cmd<number>" actions.
//
//     const lab::MenuResource MENU_130 = {
//         {"_", {{"Initialiser coordonnées", 32775}}},   // a context menu's one popup
//     };
//     // in the view's contextMenuEvent:
//     lab::TrackPopupMenu(MENU_130, event->globalPos(), *this, this);
//
// {"text", id} is an entry, {"text", {entries}} a popup, {} or Separator() a separator. Texts keep
// the resource's '&' mnemonics and "\tCtrl+N" shortcut hints. They are French, marked
// QT_TRANSLATE_NOOP("lab::Menu", "text") for the catalogue; the menus show them translated in
// that context.

#include <QPoint>
#include <vector>

class QMenu;
class QMenuBar;
class QWidget;

namespace lab {

class CommandRouter;
class CommandTarget;

struct MenuItem {
    MenuItem() = default;  // separator
    MenuItem(const char* text, int id) : text(text), id(id) {}
    MenuItem(const char* text, std::vector<MenuItem> items) : text(text), items(std::move(items)) {}

    const char* text = nullptr;
    int id = 0;
    std::vector<MenuItem> items;
};
using MenuResource = std::vector<MenuItem>;

inline MenuItem Separator() {
    return MenuItem{};
}

// Replaces the contents of bar with the popups of menu; entries use router.Action(id) and
// take the item's text. Every popup is watched by the router.
void BuildMenuBar(QMenuBar* bar, const MenuResource& menu, CommandRouter& router);

// The first popup of menu as a context menu of its own actions, their states taken from
// target; choosing an entry sends its number to target.OnCommand. Owned by parent.
QMenu* BuildContextMenu(const MenuResource& menu, CommandTarget& target, QWidget* parent);
// Builds it, shows it at globalPos and deletes it when it closes.
void TrackPopupMenu(const MenuResource& menu, QPoint globalPos, CommandTarget& target,
                    QWidget* parent);

}  // namespace lab
