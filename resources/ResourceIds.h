#pragma once

#include "shell/framework/StandardIds.h"

// Numeric identifiers of the program's controls, dialogs, icons and strings. Dialog controls
// are found by them (framework::TemplateDialog::GetDlgItem), and the resource tables in this
// folder are looked up by them.
namespace resources {

// Icon of the main window, and the main window title.
constexpr int IDR_MAINFRAME = 128;
// Icon and document strings of a document window.
constexpr int IDR_QUORVTYPE = 129;

// Dialog templates.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_PLAYERS = 131;
constexpr int IDD_TABLE = 132;
constexpr int IDD_RESULTS = 134;
constexpr int IDD_STATISTICS = 136;
constexpr int IDD_BEHAVIOUR = 137;

// Strings.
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
