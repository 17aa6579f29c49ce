#pragma once

#include "board_view/BoardDrawing.h"
#include "board_view/paint/DrawingContext.h"
#include "document_windows/ColorRef.h"
#include "game_table/WinSegment.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class GameTable;

// The pieces the board's paint is made of, shared by the paint layer by layer and the paint
// from tiles.
namespace board_layers {

// Document coordinates are computed in 64 bits.
using Coordinate = std::int64_t;

// The coordinate as the context takes it: far beyond any scrollable extent when clamped, so
// a clamped point is never visible.
int Clamp(Coordinate value);

framework::ColorRef Colour(std::int32_t value);

// The steps k of 0..count whose box from origin + k * step, extent long, meets [low, high):
// the symbols that can show in the clip box. Symbols at one place (step 0) are all visited,
// since each covers the ink of the ones before it.
std::pair<Coordinate, Coordinate> BoxesWithin(Coordinate origin, Coordinate step, Coordinate count,
                                              Coordinate extent, Coordinate low, Coordinate high);

// What a paint needs to know of its symbols, worked out once for all its bands.
struct Symbols {
    // Cells beyond the table's own dimensions answer "outside" and are not drawn, so only
    // the table's cells need visiting.
    Coordinate lines = 0;
    Coordinate columns = 0;
    framework::ColorRef xColour = 0;
    framework::ColorRef oColour = 0;
    QRect bounds; // of either text, from its text cell's corner
    // Symbols drawn in the middle of their cells in a bold face of the pixel size, rather than
    // in their cells' corners in the context's font.
    bool centred = false;
    int centredSize = 0;
    bool halo = false;                // Large Symbols: a halo round each symbol on the highlight
    const WinSegment* five = nullptr; // whose centred symbols take a readable colour
};

// The marks of a paint with their colours, once the cells they mark are known to hold what
// the mark needs (a symbol for the last move, nothing for a hint); the hint's symbol is the
// code of the side it is for.
struct Marks {
    std::optional<TableCell> lastMove;
    framework::ColorRef lastMoveColour = 0;
    std::optional<TableCell> hint;
    std::int32_t hintSymbol = 0;
    framework::ColorRef hintColour = 0;
    std::vector<TableCell> forbidden;
    framework::ColorRef forbiddenColour = 0;
    std::optional<TableCell> analysis;
    framework::ColorRef analysisColour = 0;
};

const QString& SymbolText(std::int32_t cell);

// The symbols in their cells' corners, line by line, column by column, as far as they can
// show in the clip box.
void DrawSymbols(board_paint::DrawingContext& dc, const GameTable& table, const Symbols& symbols,
                 Coordinate size, const QRect& clip);

// The layers between the grid and the symbols: the five's highlight and, during a game, the
// marks. Under the symbols, so that a mark never hides one where the cells are small.
void DrawUnderSymbols(board_paint::DrawingContext& dc, const GameTable& table,
                      const Symbols* symbols, const Marks& marks, Coordinate size);

} // namespace board_layers
