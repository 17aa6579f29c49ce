#pragma once

// Identifiers that the framework itself handles or reads: the standard commands of the
// document and window management, and the standard strings of the frame. A program's own
// resource identifiers take these values from here, so that its menus, keys and toolbar send
// what the framework maps.
namespace framework {

// File commands, handled by the document manager and the documents.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_CLOSE = 57602;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_MRU_FILE1 = 57616; // recent files: 57616 .. 57631
constexpr int ID_FILE_MRU_LAST = 57631;

// Window, exit and bar commands, handled by the main frame.
constexpr int ID_WINDOW_NEW = 57648;
constexpr int ID_WINDOW_ARRANGE = 57649;
constexpr int ID_WINDOW_CASCADE = 57650;
constexpr int ID_WINDOW_TILE_HORZ = 57651;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// The status-bar text while no menu item or button is pointed at.
constexpr int IDS_IDLE_MESSAGE = 57345;

} // namespace framework
