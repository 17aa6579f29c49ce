/*
 * Builds the two menu bars as trees of item templates and hands them out by id. Small helpers turn
 * text and command ids into items, MainFrameMenu and DocumentMenu nest these into popups, and
 * LoadMenu keeps the finished trees for later calls. Nothing here carries out a command: an item
 * holds just its text, its id and its first grayed state.
 */
#include "resources/Menus.h"

#include "resources/ResourceIds.h"

namespace resources {

namespace {

using framework::MenuItemTemplate;
using framework::MenuTemplate;

// The text must stay Latin-1, since fromLatin1 reads each byte as one character. In "&New\tCtrl+N"
// the ampersand marks N as the mnemonic and the tab sets off the shortcut text, which is a label
// and binds no key.
MenuItemTemplate Command(const char* text, int id, bool grayed = false) {
    return MenuItemTemplate::Command(QString::fromLatin1(text), id, grayed);
}

MenuItemTemplate Separator() {
    return MenuItemTemplate::Separator();
}

MenuItemTemplate Popup(const char* text, std::vector<MenuItemTemplate> items) {
    return MenuItemTemplate::Popup(QString::fromLatin1(text), std::move(items));
}

// Shared by both menu bars, so a change here shows in each.
MenuItemTemplate HelpPopup() {
    return Popup("&Help", {Command("&Help Topics", ID_HELP_FINDER), Separator(),
                           Command("&About Quorvel...", ID_APP_ABOUT)});
}

MenuTemplate MainFrameMenu() {
    return {IDR_MAINFRAME,
            {Popup("&File",
                   {Command("&New\tCtrl+N", ID_FILE_NEW), Command("&Open...\tCtrl+O", ID_FILE_OPEN),
                    Separator(), Command("Recent File", ID_FILE_MRU_FILE1, true), Separator(),
                    Command("E&xit", ID_APP_EXIT)}),
             Popup("&View", {Command("&Toolbar", ID_VIEW_TOOLBAR),
                             Command("&Status Bar", ID_VIEW_STATUS_BAR)}),
             HelpPopup()}};
}

// Abort, Take Back and Hint start grayed. L already belongs to Last Move in the View popup, so
// Large Symbols answers to R.
MenuTemplate DocumentMenu() {
    return {IDR_QUORVTYPE,
            {Popup("&File",
                   {Command("&New\tCtrl+N", ID_FILE_NEW), Command("&Open...\tCtrl+O", ID_FILE_OPEN),
                    Command("&Close", ID_FILE_CLOSE), Command("&Save\tCtrl+S", ID_FILE_SAVE),
                    Command("Save &As...", ID_FILE_SAVE_AS), Separator(),
                    Command("Recent File", ID_FILE_MRU_FILE1, true), Separator(),
                    Command("E&xit", ID_APP_EXIT)}),
             Popup("&View", {Command("&Toolbar", ID_VIEW_TOOLBAR),
                             Command("&Status Bar", ID_VIEW_STATUS_BAR), Separator(),
                             Command("&Statistics\tCtrl + H", ID_VIEW_STATISTICS), Separator(),
                             Command("&Last Move", ID_VIEW_LAST_MOVE),
                             Command("La&rge Symbols", ID_VIEW_LARGE_SYMBOLS)}),
             Popup("Play",
                   {Command("&Single\tF2", ID_PLAY_SINGLE), Command("&Double\tF3", ID_PLAY_DOUBLE),
                    Command("&Multiplayer\tF4", ID_PLAY_MULTIPLAYER), Separator(),
                    Command("Abort\tF5", ID_PLAY_ABORT, true), Separator(),
                    Command("&Take Back\tCtrl+Z", ID_PLAY_TAKE_BACK, true),
                    Command("&Hint\tF6", ID_PLAY_HINT, true)}),
             Popup("&Settings", {Command("&Players\tCtrl+P", ID_SETTINGS_PLAYERS),
                                 Command("&Table\tCtrl+T", ID_SETTINGS_TABLE),
                                 Command("CPU &behavior\tCtrl+B", ID_SETTINGS_BEHAVIOUR)}),
             Popup("&Window",
                   {Command("&New Window", ID_WINDOW_NEW), Command("&Cascade", ID_WINDOW_CASCADE),
                    Command("&Tile", ID_WINDOW_TILE_HORZ),
                    Command("&Arrange Icons", ID_WINDOW_ARRANGE)}),
             HelpPopup()}};
}

} // namespace

// The first call builds all three templates, whichever id it asks for. Later calls return
// references to the same objects, which last until the program exits.
const MenuTemplate& LoadMenu(int id) {
    static const MenuTemplate mainFrame = MainFrameMenu();
    static const MenuTemplate document = DocumentMenu();
    static const MenuTemplate none;
    switch (id) {
    case IDR_MAINFRAME:
        return mainFrame;
    case IDR_QUORVTYPE:
        return document;
    default:
        return none;
    }
}

} // namespace resources
