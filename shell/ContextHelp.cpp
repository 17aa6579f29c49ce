/*
 * Finds the help text of a command in a fixed table keyed by command identifier and returns it as
 * rich text, the title in bold above a paragraph. The table is built on the first request and only
 * read afterwards. The identifiers of the recent files share one entry, so ContextHelpText maps
 * them to the first of them before it looks in the table.
 */
#include "shell/ContextHelp.h"

#include "resources/ResourceIds.h"

#include <QHash>

namespace {

// Both pointers are set to string literals, which last as long as the program, so copying a Topic
// into the table copies no text.
struct Topic {
    const char* title;
    const char* text;
};

// The table is a local static, so the reference stays valid between calls and each call gives the
// same table.
const QHash<int, Topic>& Topics() {
    using namespace resources;
    // A key belongs here once: of two entries with the same identifier, QHash keeps the later. The
    // texts go into rich text unescaped, so a literal '<' or '&' in one has to be written as an
    // entity.
    static const QHash<int, Topic> topics{
        {ID_FILE_NEW, {"New", "Opens a new document with an empty table in its own window."}},
        {ID_FILE_OPEN,
         {"Open", "Opens a saved game (a .qvg file) in a new document; the game goes on where "
                  "it was saved."}},
        {ID_FILE_CLOSE, {"Close", "Closes the active document and all its windows."}},
        {ID_FILE_SAVE,
         {"Save", "Saves the game of the active document. The first time, you choose the "
                  "file."}},
        {ID_FILE_SAVE_AS, {"Save As", "Saves the game of the active document in a new file."}},
        {ID_FILE_MRU_FILE1, {"Recent file", "Opens this game again."}},
        {ID_APP_EXIT,
         {"Exit", "Closes every document and ends Quorvel. The settings and the statistics "
                  "are saved."}},
        {ID_VIEW_TOOLBAR,
         {"Toolbar", "Shows or hides the toolbar. Drag it by its handle to another side of "
                     "the window, or let it float."}},
        {ID_VIEW_STATUS_BAR,
         {"Status Bar", "Shows or hides the status bar at the bottom of the window."}},
        {ID_VIEW_STATISTICS,
         {"Statistics", "Your results in games against the computer and in network games."}},
        {ID_PLAY_SINGLE, {"Single", "Starts a game between you and the computer."}},
        {ID_PLAY_DOUBLE, {"Double", "Starts a game between two people at the same table."}},
        {ID_PLAY_MULTIPLAYER,
         {"Multiplayer", "A game over the network; not available in this release."}},
        {ID_PLAY_ABORT, {"Abort", "Ends the current game, after you confirm it."}},
        {ID_PLAY_TAKE_BACK,
         {"Take Back", "Takes back the last move. Against the computer, its answer and your "
                       "move before it go, so you are to move again; between two people, the "
                       "last move goes and its player is to move again. Not available before "
                       "the first move, nor for the moves of a game opened from a file."}},
        {ID_PLAY_HINT,
         {"Hint", "Marks the cell the computer would choose for the side to move, with the "
                  "behaviour set under Settings. Nothing is placed; the mark goes with the next "
                  "move."}},
        {ID_VIEW_LAST_MOVE,
         {"Last Move", "Marks the symbol placed last with a frame inside its cell, so that "
                       "you can see the computer's answer at once. Your choice is kept for the "
                       "next time."}},
        {ID_VIEW_LARGE_SYMBOLS,
         {"Large Symbols", "Draws the symbols large, in the middle of their cells, to fit the "
                           "size of the cells. Your choice is kept for the next time."}},
        {ID_SETTINGS_PLAYERS,
         {"Players", "The players' names and symbols, who moves first and the colours of the "
                     "symbols. Not available during a game."}},
        {ID_SETTINGS_TABLE,
         {"Table", "The number of columns and lines, the size of a cell and the colours of "
                   "the table. Not available during a game."}},
        {ID_SETTINGS_BEHAVIOUR, {"CPU behavior", "How the computer chooses its moves."}},
        {ID_WINDOW_NEW, {"New Window", "Opens another window on the active document."}},
        {ID_WINDOW_CASCADE, {"Cascade", "Arranges the document windows so that they overlap."}},
        {ID_WINDOW_TILE_HORZ, {"Tile", "Arranges the document windows side by side."}},
        {ID_WINDOW_ARRANGE,
         {"Arrange Icons", "Arranges the minimized document windows along the bottom."}},
        {ID_HELP_FINDER, {"Help Topics", "Opens the contents of the help."}},
        {ID_APP_ABOUT, {"About Quorvel", "Shows the version of Quorvel."}},
        {ID_CONTEXT_HELP,
         {"Help", "Click this button, then a menu item, a button or a window to learn what "
                  "it is for."}},
    };
    return topics;
}

} // namespace

QString ContextHelpText(int commandId) {
    // The first recent file already has the right key; those after it, up to and including
    // ID_FILE_MRU_LAST, have no entry of their own. ID_FILE_MRU_FILE1 + 2, if within the range, is
    // therefore looked up as ID_FILE_MRU_FILE1.
    if (commandId > resources::ID_FILE_MRU_FILE1 && commandId <= resources::ID_FILE_MRU_LAST) {
        commandId = resources::ID_FILE_MRU_FILE1;
    }
    // The lookup adds nothing to the table, and its result can be compared with constEnd() below
    // because both calls of Topics() refer to the same hash.
    const auto found = Topics().constFind(commandId);
    if (found == Topics().constEnd()) {
        return {};
    }
    // Both parts are put in by one call of arg, so a "%1" or "%2" inside a title or text would
    // stay as it is; two chained calls could replace it.
    return QString("<b>%1</b><p>%2</p>").arg(found->title, found->text);
}
