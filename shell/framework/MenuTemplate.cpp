/*
 * Fills each entry by position, in the order kind, text, id, grayed, items, so reordering the
 * struct's fields means changing these three initialisers too.
 */
#include "shell/framework/MenuTemplate.h"

namespace framework {

MenuItemTemplate MenuItemTemplate::Command(QString text, int id, bool grayed) {
    return {Kind::Command, std::move(text), id, grayed, {}};
}

MenuItemTemplate MenuItemTemplate::Separator() {
    return {Kind::Separator, QString(), 0, false, {}};
}

MenuItemTemplate MenuItemTemplate::Popup(QString text, std::vector<MenuItemTemplate> items) {
    return {Kind::Popup, std::move(text), 0, false, std::move(items)};
}

} // namespace framework
