#pragma once

#include "board_view/BoardLayers.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

class GameTable;
class ViewConfig;

namespace board_layers {

// The cells of a paint as tiles: an empty cell, an X and an O, each with the grid lines on its
// top and its left, drawn once and copied into the image row by row, which writes each pixel
// of the cells once. Only where each symbol's ink lies within its own cell, so that a cell's
// pixels depend on what it holds alone, and where the cells lie within the background's
// extent; the layers that lie over some cells (the five's highlight, the marks) are drawn on
// the tiles, with the symbols of their cells again on top.
struct CellTiles {
    QImage single; // the three tiles side by side
    // Each pair of two cells side by side, numbered 3 * left + right: a row of cells goes
    // two at a time, in fewer and longer moves.
    QImage pairs;
    std::vector<std::uint8_t> picks; // of a paint's cells, kept from call to call
};

// The tiles for the paint the context is about to do over the parts of its clip
// (DrawingContext::ClipRects), or none where the layers must be drawn one by one.
std::optional<CellTiles> MakeCellTiles(board_paint::DrawingContext& dc, const ViewConfig& config,
                                       const Symbols* symbols, QSize maximized,
                                       const std::vector<QRect>& parts);

// Every layer of the board as far as it shows in the clip box, the cells from their tiles.
void DrawTiledLayers(board_paint::DrawingContext& dc, const GameTable& table,
                     const ViewConfig& config, const Symbols* symbols, const Marks& marks,
                     QSize maximized, CellTiles& tiles);

} // namespace board_layers
