/*
 * Paints the board from prepared cell images instead of layer by layer. MakeCellTiles first
 * decides whether a paint qualifies, then renders an empty cell, an X and an O once and joins them
 * into every two-cell combination. DrawTiledLayers fills the surroundings, turns the table's cells
 * in the clip into tile numbers, has the context copy those tiles, and lays highlight and marks
 * over them. Both calls need the same config and symbols, because the cell size, colours and ink
 * are already fixed in the tiles.
 */
#include "board_view/BoardTiles.h"

#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace board_layers {

namespace {

// A paint of fewer cells pays more for drawing the tiles than it saves.
constexpr Coordinate kFewestTiledCells = 64;
// Larger cells are few on any screen: the layers cost little there.
constexpr Coordinate kLargestTile = 256;

// The box of the cells from (firstLine, firstColumn) to (lastLine, lastColumn).
QRect CellsBox(Coordinate firstLine, Coordinate firstColumn, Coordinate lastLine,
               Coordinate lastColumn, Coordinate size) {
    // QRect's corner points are both inside the rectangle, hence the - 1: at size 20, columns 2 to
    // 3 span kBoardLeft + 40 to kBoardLeft + 79.
    return QRect(
        QPoint(Clamp(kBoardLeft + firstColumn * size), Clamp(kBoardTop + firstLine * size)),
        QPoint(Clamp(kBoardLeft + (lastColumn + 1) * size - 1),
               Clamp(kBoardTop + (lastLine + 1) * size - 1)));
}

} // namespace

// Returns nothing as soon as one condition fails, before any image is made. With null symbols the
// tiles are still built, but all three look empty.
std::optional<CellTiles> MakeCellTiles(board_paint::DrawingContext& dc, const ViewConfig& config,
                                       const Symbols* symbols, QSize maximized,
                                       const std::vector<QRect>& parts) {
    const Coordinate size = config.GetSize();
    const Coordinate columns = config.GetColumns();
    const Coordinate lines = config.GetLines();
    // Centred symbols are refused because the tiles place the text at a fixed inset from the
    // cell's corner. The extent check also bounds the products that are cast to int below.
    if (!dc.WritesDirectly() || size < 2 || size > kLargestTile || columns <= 0 || lines <= 0 ||
        (symbols != nullptr && symbols->centred) ||
        kBoardLeft + columns * size > maximized.width() ||
        kBoardTop + lines * size > maximized.height()) {
        return std::nullopt;
    }
    // The painted area, not its bounding box: a click repaints a few cells far apart.
    const QRect grid(kBoardLeft, kBoardTop, static_cast<int>(columns * size),
                     static_cast<int>(lines * size));
    Coordinate painted = 0;
    // A part outside the grid intersects to an empty rectangle and adds 0.
    for (const QRect& part : parts) {
        const QRect cells = part & grid;
        painted += Coordinate{cells.width()} * cells.height();
    }
    // Compares pixels with pixels: at size 20 the grid must be painted over at least 64 * 400 =
    // 25600 of them.
    if (painted < kFewestTiledCells * size * size) {
        return std::nullopt;
    }
    const int inset = static_cast<int>(size / 5);
    const QRect cell(0, 0, static_cast<int>(size), static_cast<int>(size));
    if (symbols != nullptr) {
        dc.SetTextColor(symbols->xColour);
        // The ink is moved by the same inset at which the tile's text is drawn below, so the test
        // sees where it will really lie in the cell.
        const QRect xInk = dc.InkBounds(SymbolText(1)).translated(inset, inset);
        dc.SetTextColor(symbols->oColour);
        const QRect oInk = dc.InkBounds(SymbolText(2)).translated(inset, inset);
        if (!cell.contains(xInk) || !cell.contains(oInk)) {
            return std::nullopt;
        }
    }
    CellTiles tiles;
    tiles.single = dc.TileImage(QSize(static_cast<int>(3 * size), static_cast<int>(size)));
    QPainter painter(&tiles.single);
    painter.setFont(dc.TileFont());
    {
        // The inner block ends this context before painter.end(), as it still works on the painter
        // when it is destroyed.
        board_paint::DrawingContext tile(painter);
        tile.SetBackgroundMode(board_paint::DrawingContext::BackgroundMode::Transparent);
        const framework::ColorRef line = Colour(config.GetLineColor());
        for (int code = 0; code < 3; ++code) {
            const int left = code * cell.width();
            // The order matters: the background would cover the grid lines and the symbol if it
            // came later.
            tile.FillRect(left, 0, left + cell.width(), cell.height(),
                          Colour(config.GetBackground()));
            tile.FillRect(left, 0, left + cell.width(), 1, line);
            tile.FillRect(left, 0, left + 1, cell.height(), line);
            if (code != 0 && symbols != nullptr) {
                tile.SetTextColor(code == 1 ? symbols->xColour : symbols->oColour);
                tile.TextOut(left + inset, inset, SymbolText(code));
            }
        }
    }
    // Painting on the image must be finished before its rows are read below.
    painter.end();
    tiles.pairs = dc.TileImage(QSize(static_cast<int>(18 * size), static_cast<int>(size)));
    // Row offsets count 4 bytes a pixel, so TileImage has to supply 32-bit images.
    const auto bytes = static_cast<std::size_t>(size) * sizeof(QRgb);
    for (int y = 0; y < cell.height(); ++y) {
        const uchar* from = tiles.single.constScanLine(y);
        uchar* to = tiles.pairs.scanLine(y);
        for (std::size_t pair = 0; pair < 9; ++pair) {
            // The division comes first, giving a whole tile's offset. Pair 5 takes tile 5 / 3 = 1
            // (X) on the left and 5 % 3 = 2 (O) on the right, written to cells 10 and 11 of the
            // row.
            std::memcpy(to + 2 * pair * bytes, from + pair / 3 * bytes, bytes);
            std::memcpy(to + (2 * pair + 1) * bytes, from + pair % 3 * bytes, bytes);
        }
    }
    return tiles;
}

void DrawTiledLayers(board_paint::DrawingContext& dc, const GameTable& table,
                     const ViewConfig& config, const Symbols* symbols, const Marks& marks,
                     QSize maximized, CellTiles& tiles) {
    const QRect clip = dc.ClipBox();
    const Coordinate size = config.GetSize();
    const Coordinate columns = config.GetColumns();
    const Coordinate lines = config.GetLines();
    const int gridRight = Clamp(kBoardLeft + columns * size);
    const int gridBottom = Clamp(kBoardTop + lines * size);
    const framework::ColorRef background = Colour(config.GetBackground());
    // Around the cells: the background, the last grid line on the right and the one at the
    // bottom.
    dc.FillRect(0, 0, maximized.width(), kBoardTop, background);
    dc.FillRect(0, gridBottom, maximized.width(), maximized.height(), background);
    dc.FillRect(0, kBoardTop, kBoardLeft, gridBottom, background);
    const int rightLine[] = {gridRight};
    dc.FillWithVerticalLines(gridRight, kBoardTop, maximized.width(), gridBottom, background,
                             rightLine, kBoardTop, gridBottom);
    // Drawn after the fill below the grid, which starts on this very row and would erase the line.
    dc.MoveTo(kBoardLeft, gridBottom);
    dc.LineTo(gridRight, gridBottom);

    // The clip's bottom is its last row inside, so 1 is added for an exclusive end, after widening
    // to Coordinate.
    const auto [firstLine, lastLine] =
        BoxesWithin(kBoardTop, size, lines - 1, size, clip.top(), Coordinate{clip.bottom()} + 1);
    const auto [firstColumn, lastColumn] =
        BoxesWithin(kBoardLeft, size, columns - 1, size, clip.left(), Coordinate{clip.right()} + 1);
    if (firstLine <= lastLine && firstColumn <= lastColumn) {
        const auto code = [&](Coordinate l, Coordinate c) {
            std::int32_t cell = 0;
            // Cells beyond the symbols' extent count as empty without asking the table, and any
            // code other than 1 or 2 becomes 0, so a pick never points past the tiles.
            if (symbols != nullptr && l < symbols->lines && c < symbols->columns) {
                cell = table.GetCell(static_cast<std::int32_t>(l), static_cast<std::int32_t>(c));
            }
            return static_cast<std::uint8_t>(cell == 1 || cell == 2 ? cell : 0);
        };
        // Rounds down: columns 4 to 10 give 3 pairs, starting at 4, 6 and 8, and column 10 is left
        // for the single tiles.
        const Coordinate pairs = (lastColumn - firstColumn + 1) / 2;
        const QRect box = CellsBox(firstLine, firstColumn, lastLine, lastColumn, size);
        const int tileSize = static_cast<int>(size);
        const int rows = static_cast<int>(lastLine - firstLine + 1);
        if (pairs > 0) {
            tiles.picks.clear();
            for (Coordinate l = firstLine; l <= lastLine; ++l) {
                for (Coordinate pair = 0; pair < pairs; ++pair) {
                    const Coordinate c = firstColumn + 2 * pair;
                    // X beside O gives 3 * 1 + 2 = 5, the numbering in which the pairs image was
                    // filled. Picks run line by line, as many to a line as there are pairs.
                    tiles.picks.push_back(
                        static_cast<std::uint8_t>(3 * code(l, c) + code(l, c + 1)));
                }
            }
            dc.DrawTiles(tiles.pairs, QSize(2 * tileSize, tileSize), box.topLeft(),
                         static_cast<int>(pairs), rows, tiles.picks);
        }
        // An odd count leaves the last column without a partner; with one column in the clip this
        // is the only drawing of cells.
        if ((lastColumn - firstColumn + 1) % 2 != 0) {
            tiles.picks.clear();
            for (Coordinate l = firstLine; l <= lastLine; ++l) {
                tiles.picks.push_back(code(l, lastColumn));
            }
            dc.DrawTiles(tiles.single, QSize(tileSize, tileSize),
                         QPoint(Clamp(kBoardLeft + lastColumn * size), box.top()), 1, rows,
                         tiles.picks);
        }
    }

    // Must follow the tiles, whose opaque background would hide the highlight and the marks.
    DrawUnderSymbols(dc, table, symbols, marks, size);
    const WinSegment* five = table.GetWinSegment();
    if (symbols == nullptr) {
        return;
    }
    // The symbols on the highlight and on the last move's frame; any other symbol that these
    // boxes reach is drawn again over its own pixels.
    if (five != nullptr) {
        const QRect fiveBox = CellsBox(std::min(five->firstLine, five->lastLine),
                                       std::min(five->firstColumn, five->lastColumn),
                                       std::max(five->firstLine, five->lastLine),
                                       std::max(five->firstColumn, five->lastColumn), size);
        DrawSymbols(dc, table, *symbols, size, clip & fiveBox);
    }
    if (marks.lastMove) {
        const QRect markBox = CellsBox(marks.lastMove->line, marks.lastMove->column,
                                       marks.lastMove->line, marks.lastMove->column, size);
        DrawSymbols(dc, table, *symbols, size, clip & markBox);
    }
}

} // namespace board_layers
