#pragma once

#include "shell/framework/StandardIds.h"

// Numeric identifiers of the program's commands, menus, icons and strings. Commands reach
// their handlers by these numbers (see framework::CommandTarget), and the resource tables in
// this folder are looked up by them.
namespace resources {

// Menus, accelerator table, toolbar and icon of the main window, and the main window title.
constexpr int IDR_MAINFRAME = 128;
// Menu, icon and document strings of a document window.
constexpr int IDR_QUORVTYPE = 129;

// The game's own commands.
constexpr int ID_SETTINGS_PLAYERS = 32771;
constexpr int ID_SETTINGS_TABLE = 32772;
constexpr int ID_PLAY_SINGLE = 32773;
constexpr int ID_PLAY_DOUBLE = 32774;
constexpr int ID_PLAY_MULTIPLAYER = 32775;
constexpr int ID_PLAY_ABORT = 32776;
constexpr int ID_VIEW_STATISTICS = 32777;
constexpr int ID_SETTINGS_BEHAVIOUR = 32778;
// Added at the ends of the View and Play menus: the last move marked, the symbols drawn large,
// the last moves taken back and the computer's advice for the side to move.
constexpr int ID_VIEW_LAST_MOVE = 32779;
constexpr int ID_VIEW_LARGE_SYMBOLS = 32780;
constexpr int ID_PLAY_TAKE_BACK = 32781;
constexpr int ID_PLAY_HINT = 32782;

// Standard commands that the framework handles: file, recent files, window, exit, bars.
using framework::ID_APP_EXIT;
using framework::ID_FILE_CLOSE;
using framework::ID_FILE_MRU_FILE1;
using framework::ID_FILE_MRU_LAST;
using framework::ID_FILE_NEW;
using framework::ID_FILE_OPEN;
using framework::ID_FILE_SAVE;
using framework::ID_FILE_SAVE_AS;
using framework::ID_VIEW_STATUS_BAR;
using framework::ID_VIEW_TOOLBAR;
using framework::ID_WINDOW_ARRANGE;
using framework::ID_WINDOW_CASCADE;
using framework::ID_WINDOW_NEW;
using framework::ID_WINDOW_TILE_HORZ;

// Standard commands that the program handles, or that have no effect.
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_HELP_FINDER = 57667;
constexpr int ID_CONTEXT_HELP = 57669;
constexpr int ID_HELP = 57670;
constexpr int ID_DEFAULT_HELP = 57671;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;

// Strings that are not command prompts.
constexpr int IDS_APP_TITLE = 57344; // "Quorvel", the caption of message boxes
using framework::IDS_IDLE_MESSAGE;   // "For Help, press F1"
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;

} // namespace resources
