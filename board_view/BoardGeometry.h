#pragma once

#include <QPoint>
#include <QSize>
#include <cstdint>

// Where the first cell starts in document coordinates (pixels from the top-left of the
// whole board): the drawing puts the grid there and a click is counted from there. The cell
// at line l, column c starts at (kBoardLeft + c * size, kBoardTop + l * size).
inline constexpr std::int32_t kBoardLeft = 8;
inline constexpr std::int32_t kBoardTop = 10;

// The zoom levels of View > Zoom In and Zoom Out, 0 being the size without zoom: a cell is
// kZoomQuarters[level - kZoomOutmost] quarters of its size without zoom.
inline constexpr std::int32_t kZoomOutmost = -2;
inline constexpr std::int32_t kZoomInmost = 6;

// How a window shows its board: the side of a cell and the shift of the whole board from the
// window's top-left corner (before scrolling). Everything that turns cells into pixels or
// pixels into cells in a window goes through one placement, made by PlaceBoard.
struct BoardPlacement {
    std::int32_t cellSize = 0;
    QPoint shift;
    // The cells are not drawn in the configured size: the symbols are scaled to them.
    bool scaled = false;
};

// What the placement depends on: the configured cell size, the table's dimensions, the area
// the window has for the board (without scroll bars: the cells are fitted to it), the part of
// it in sight (less the scroll bars shown: the board is centred in it) and the View choices.
// Without Fit to Window and zoom the board stays in the configured size at the window's corner;
// with Fit to Window the cells grow from the configured size to fill the area and the board is
// centred in it; the zoom scales the cell size either way.
struct BoardPlacing {
    std::int32_t configuredSize = 0;
    std::int32_t columns = 0;
    std::int32_t lines = 0;
    QSize area;
    QSize visible;
    bool fitToWindow = false;
    std::int32_t zoom = 0;
};
BoardPlacement PlaceBoard(const BoardPlacing& placing);
