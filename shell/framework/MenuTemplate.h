#pragma once

#include <QString>
#include <vector>

namespace framework {

// One entry of a menu template: a command (text, id, grayed), a separator, or a pop-up with
// its own entries. A command's text holds its key after a tab: "&New\tCtrl+N".
struct MenuItemTemplate {
    enum class Kind { Command, Separator, Popup };

    Kind kind = Kind::Command;
    QString text;
    int id = 0;
    bool grayed = false;
    std::vector<MenuItemTemplate> items; // entries of a pop-up

    static MenuItemTemplate Command(QString text, int id, bool grayed = false);
    static MenuItemTemplate Separator();
    static MenuItemTemplate Popup(QString text, std::vector<MenuItemTemplate> items);
};

// A menu bar: its pop-ups from left to right.
struct MenuTemplate {
    int id = 0;
    std::vector<MenuItemTemplate> popups;
};

} // namespace framework
