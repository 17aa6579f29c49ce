#pragma once

#include "board_view/BoardGeometry.h"
#include "board_view/paint/DrawingContext.h"
#include "game_session/GameState.h"
#include "game_table/Sides.h"
#include "game_table/TableCell.h"

#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

class GameTable;
class ViewConfig;

// Which game a document is playing, as far as the drawing of its table cares: the symbols
// are drawn only while one is in progress, and their colours depend on its kind.
struct BoardGameState {
    GameMode mode = GameMode::None;
    Sides sides;
};

// What the board shows beyond the table while a game is in progress: a frame just inside the
// cell of the last move, a faint symbol of the side to move filling the hinted cell, and the
// symbols drawn large in the middle of their cells. The frame takes the plain colour that
// stands out most from the background and from the symbol it marks. Symbols drawn large or
// scaled keep a colour readable on a five's highlight. With none of them the board is drawn
// as it always was.
struct BoardMarks {
    std::optional<TableCell> lastMove;
    std::optional<TableCell> hint;
    std::int32_t hintSymbol = 0; // the code of the side the hint is for, 1 or 2
    // The analysis's best move, a faint frame on a free cell, for the side of the code.
    std::optional<TableCell> analysis;
    std::int32_t analysisSymbol = 0;
    bool largeSymbols = false;
    // Under renju, the empty cells forbidden to the first player while it is to move, marked
    // with a small cross, and the code of its symbol.
    std::vector<TableCell> forbidden;
    std::int32_t forbiddenSymbol = 0;
    // The cells are not in the configured size (Fit to Window, zoom): the symbols are drawn
    // in the middle of their cells, scaled to them.
    bool scaledSymbols = false;
};

// The largest extent in pixels a board can scroll to; larger tables from a hand-edited
// configuration are cut there, which keeps every coordinate far inside the int range.
inline constexpr std::int64_t kMaxBoardExtent = std::int64_t{1} << 22;

// Paints the table: the background over the area of a maximized window, the grid of the
// configuration's extent, the highlight of a recorded five and, while a game is in
// progress, the symbols in their players' colours. Returns true when the configuration's
// extent holds cells that the table reports as outside it (nothing is drawn for them).
// Work is confined to the context's clip box; the pixels are those of a full paint.
bool DrawBoard(board_paint::DrawingContext& dc, const GameTable& table, const ViewConfig& config,
               const BoardGameState& game, QSize maximized, const BoardMarks& marks = {});

// How the board's paints so far were done, for the benchmarks to report which way a paint
// took: the pixels are the same either way, the time is not.
struct BoardPaintCounts {
    std::uint64_t paints = 0;
    std::uint64_t direct = 0; // written into the target image's pixels, not through the painter
    std::uint64_t tiled = 0;  // the cells copied from tiles, not drawn layer by layer
    std::uint64_t textsThroughPainter = 0; // symbols not written into the pixels
};
const BoardPaintCounts& BoardPaintsSoFar();

// The cell's square in document coordinates, its grid lines included: what is repainted when a
// mark comes to it or leaves it.
QRect MarkedCellRect(TableCell cell, std::int32_t size);

// The scrollable size of the board: columns * size + 16 by lines * size + 20, kept between 0
// and kMaxBoardExtent.
QSize BoardScrollSize(const ViewConfig& config);
