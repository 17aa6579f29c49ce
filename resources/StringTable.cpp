/*
 * Keeps the program's strings in one hash from id to text, built at the first lookup and unchanged
 * afterwards. BuildTable fills it from a fixed list and then adds the range of recent-file ids;
 * LoadString does the lookup.
 */
#include "resources/StringTable.h"

#include "resources/ResourceIds.h"

#include <QHash>

namespace resources {

namespace {

QHash<int, QString> BuildTable() {
    // The document string is a list of fields parted by line breaks, and their order carries the
    // meaning. It starts with a line break, so its first field is empty and "Quorve" is the
    // second; dropping that break would shift all the later fields by one.
    QHash<int, QString> table{
        {IDR_MAINFRAME, "Quorvel"},
        {IDR_QUORVTYPE,
         "\nQuorve\nQuorvel\nQuorvel Files (*.qvg)\n.qvg\nQuorvel.Document\nQuorvel Document"},
        {IDS_APP_TITLE, "Quorvel"},
        {IDS_IDLE_MESSAGE, "For Help, press F1"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},
        {ID_SETTINGS_PLAYERS, "Settings for the two players"},
        {ID_SETTINGS_TABLE, "Set the look of the table"},
        {ID_PLAY_SINGLE, "Game betwenn a human player and the computer"},
        {ID_PLAY_DOUBLE, "Game between two human players"},
        {ID_PLAY_MULTIPLAYER, "Game between two human players throw network"},
        {ID_PLAY_ABORT, "Abort the current game"},
        {ID_VIEW_LAST_MOVE, "Show or hide the mark on the last symbol placed\nLast Move"},
        {ID_VIEW_LARGE_SYMBOLS,
         "Draw the symbols large, in the middle of their cells\nLarge Symbols"},
        {ID_PLAY_TAKE_BACK, "Take back the last move of the game\nTake Back"},
        {ID_PLAY_HINT, "Show the cell the computer would play for the side to move\nHint"},
        {ID_FILE_NEW, "Create a new document\nNew"},
        {ID_FILE_OPEN, "Open an existing document\nOpen"},
        {ID_FILE_CLOSE, "Close the active document\nClose"},
        {ID_FILE_SAVE, "Save the active document\nSave"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
        {ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
        {ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
        {ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
        {ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_HELP_FINDER, "List Help topics\nHelp Topics"},
        {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp"},
        {ID_HELP, "Display help for current task or command\nHelp"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    };
    // Gives the whole recent-file range the same prompt, both end ids included, so the list above
    // needs no entry for them.
    for (int id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_LAST; ++id) {
        table.insert(id, "Open this document");
    }
    return table;
}

} // namespace

QString LoadString(int id) {
    static const QHash<int, QString> table = BuildTable();
    // For an id that is not in the table, value() returns a default QString and adds nothing to
    // the hash.
    return table.value(id);
}

} // namespace resources
