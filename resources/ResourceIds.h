#pragma once

#include "shell/framework/StandardIds.h"

// Numeric identifiers of the program's commands, controls, dialogs, menus, icons and strings.
// Commands reach their handlers by these numbers (see framework::CommandTarget), dialog
// controls are found by them (framework::TemplateDialog::GetDlgItem), and the resource tables
// in this folder are looked up by them.
namespace resources {

// Menus, accelerator table, toolbar and icon of the main window, and the main window title.
constexpr int IDR_MAINFRAME = 128;
// Menu, icon and document strings of a document window.
constexpr int IDR_QUORVTYPE = 129;

// Dialog templates.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_PLAYERS = 131;
constexpr int IDD_TABLE = 132;
constexpr int IDD_RESULTS = 134;
constexpr int IDD_STATISTICS = 136;
constexpr int IDD_BEHAVIOUR = 137;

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

// Dialog buttons that close a dialog, and controls that are never addressed.
constexpr int IDC_OK = 1;
constexpr int IDC_CANCEL = 2;
constexpr int IDC_STATIC = -1;

// Players dialog (131).
constexpr int IDC_PLAYER1_NAME = 1000;
constexpr int IDC_PLAYER2_NAME = 1001;
constexpr int IDC_SYMBOL1_X = 1002;
constexpr int IDC_SYMBOL1_O = 1003;
constexpr int IDC_SYMBOL2_X = 1004;
constexpr int IDC_SYMBOL2_O = 1005;
constexpr int IDC_USE_COLORS = 1007;
constexpr int IDC_CHANGE_PLAYER1_COLOR = 1008;
constexpr int IDC_CHANGE_PLAYER2_COLOR = 1009;
constexpr int IDC_CHANGE_COMPUTER_COLOR = 1010;
constexpr int IDC_PLAYER1_SAMPLE = 1011;
constexpr int IDC_PLAYER2_SAMPLE = 1012;
constexpr int IDC_COMPUTER_SAMPLE = 1013;
constexpr int IDC_PLAYER1_COLOR_LABEL = 1014;
constexpr int IDC_PLAYER2_COLOR_LABEL = 1015;
constexpr int IDC_COMPUTER_COLOR_LABEL = 1016;
constexpr int IDC_FIRST_PLAYER1 = 1035;
constexpr int IDC_FIRST_PLAYER2 = 1036;

// Results dialog (134).
constexpr int IDC_RESULT_PLAYER1 = 1014;
constexpr int IDC_RESULT_PLAYER2 = 1015;
constexpr int IDC_RESULT_WINNER = 1016;
constexpr int IDC_RESULT_MOVES = 1025;
constexpr int IDC_RESULT_TIME = 1026;

// Table dialog (132).
constexpr int IDC_COLUMNS = 1017;
constexpr int IDC_LINES = 1018;
constexpr int IDC_SIZE = 1019;
constexpr int IDC_BACKGROUND_SAMPLE = 1020;
constexpr int IDC_LINE_COLOR_SAMPLE = 1021;
constexpr int IDC_CHANGE_BACKGROUND = 1022;
constexpr int IDC_CHANGE_LINE_COLOR = 1023;
constexpr int IDC_COLUMNS_SPIN = 1024;
constexpr int IDC_LINES_SPIN = 1025;
constexpr int IDC_SIZE_SPIN = 1026;

// Statistics dialog (136).
constexpr int IDC_RESET = 1027;
constexpr int IDC_STATISTICS_TAB = 1028;
constexpr int IDC_STAT_GAMES = 1029;
constexpr int IDC_STAT_WINS = 1030;
constexpr int IDC_STAT_LOSSES = 1031;
constexpr int IDC_STAT_ABORTS = 1032;
constexpr int IDC_STAT_WIN_RATE = 1033;
constexpr int IDC_STAT_LAST_GAME = 1034;

// Computer behaviour dialog (137).
constexpr int IDC_AGRESSIVE = 1037;
constexpr int IDC_PASSIVE = 1038;
constexpr int IDC_CARELESS = 1039;
constexpr int IDC_CRAZY = 1040;
constexpr int IDC_CLASSIC = 1041;
constexpr int IDC_MASTER = 1042;

} // namespace resources
