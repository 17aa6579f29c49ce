#pragma once

#include "board_view/BoardGeometry.h"
#include "game_session/GameState.h"
#include "game_table/Sides.h"
#include "shell/framework/DrawingContext.h"

#include <QSize>
#include <cstdint>

class GameTable;
class ViewConfig;

// Which game a document is playing, as far as the drawing of its table cares: the symbols
// are drawn only while one is in progress, and their colours depend on its kind.
struct BoardGameState {
    GameMode mode = GameMode::None;
    Sides sides;
};

// The largest extent in pixels a board can scroll to; larger tables from a hand-edited
// configuration are cut there, which keeps every coordinate far inside the int range.
inline constexpr std::int64_t kMaxBoardExtent = std::int64_t{1} << 22;

// Paints the table: the background over the area of a maximized window, the grid of the
// configuration's extent, the highlight of a recorded five and, while a game is in
// progress, the symbols in their players' colours. Returns true when the configuration's
// extent holds cells that the table reports as outside it (nothing is drawn for them).
// Work is confined to the context's clip box; the pixels are those of a full paint.
bool DrawBoard(framework::DrawingContext& dc, const GameTable& table, const ViewConfig& config,
               const BoardGameState& game, QSize maximized);

// The scrollable size of the board: columns * size + 16 by lines * size + 20, kept between 0
// and kMaxBoardExtent.
QSize BoardScrollSize(const ViewConfig& config);
