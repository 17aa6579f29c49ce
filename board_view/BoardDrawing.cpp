#include "board_view/BoardDrawing.h"

#include "board_view/MarkColours.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Coordinate = std::int64_t;

constexpr framework::ColorRef kHighlightBlue = 0x00FF0000u;
// Document coordinates are computed in 64 bits and clamped here before they reach the
// context: far beyond any scrollable extent, so a clamped point is never visible.
constexpr Coordinate kCoordinateLimit = std::int64_t{1} << 24;

int Clamp(Coordinate value) {
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

Coordinate FloorDiv(Coordinate a, Coordinate b) {
    const Coordinate q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The steps k of 0..count whose position origin + k * step lies in [low, high): the grid
// lines that can show in the clip box. Lines at one place (step 0) are drawn once.
std::pair<Coordinate, Coordinate> StepsWithin(Coordinate origin, Coordinate step, Coordinate count,
                                              Coordinate low, Coordinate high) {
    if (count < 0 || low >= high) {
        return {0, -1};
    }
    if (step == 0) {
        return origin >= low && origin < high ? std::pair<Coordinate, Coordinate>{0, 0}
                                              : std::pair<Coordinate, Coordinate>{0, -1};
    }
    if (step < 0) {
        return StepsWithin(-origin, -step, count, -high + 1, -low + 1);
    }
    const Coordinate first = std::max<Coordinate>(0, -FloorDiv(origin - low, step));
    const Coordinate last = std::min(count, FloorDiv(high - 1 - origin, step));
    return {first, last};
}

framework::ColorRef Colour(std::int32_t value) {
    return static_cast<framework::ColorRef>(value);
}

// The steps k of 0..count whose box from origin + k * step, extent long, meets [low, high):
// the symbols that can show in the clip box. Symbols at one place (step 0) are all visited,
// since each covers the ink of the ones before it.
std::pair<Coordinate, Coordinate> BoxesWithin(Coordinate origin, Coordinate step, Coordinate count,
                                              Coordinate extent, Coordinate low, Coordinate high) {
    if (step == 0) {
        return origin < high && origin + extent > low ? std::pair<Coordinate, Coordinate>{0, count}
                                                      : std::pair<Coordinate, Coordinate>{0, -1};
    }
    return StepsWithin(origin, step, count, low - extent + 1, high);
}

framework::ColorRef SymbolColour(std::int32_t cell, const ViewConfig& config,
                                 const BoardGameState& game) {
    if (cell == 1) {
        if (game.sides.symbol1 == 1) {
            return Colour(config.GetPlayer1Color());
        }
        if (game.mode == GameMode::Single && game.sides.symbol2 == 1) {
            return Colour(config.GetComputerColor());
        }
        return Colour(config.GetPlayer2Color());
    }
    if (game.mode == GameMode::Single && game.sides.symbol2 == 2) {
        return Colour(config.GetComputerColor());
    }
    if (game.mode == GameMode::Double && game.sides.symbol2 == 2) {
        return Colour(config.GetPlayer2Color());
    }
    return Colour(config.GetPlayer1Color());
}

// What a paint needs to know of its symbols, worked out once for all its bands.
struct Symbols {
    // Cells beyond the table's own dimensions answer "outside" and are not drawn, so only
    // the table's cells need visiting.
    Coordinate lines = 0;
    Coordinate columns = 0;
    framework::ColorRef xColour = 0;
    framework::ColorRef oColour = 0;
    QRect bounds; // of either text, from its text cell's corner
    bool large = false;
    const WinSegment* five = nullptr; // whose large symbols get a halo on the highlight
};

// The marks of a paint with their colours, once the cells they mark are known to hold what
// the mark needs (a symbol for the last move, nothing for a hint).
struct Marks {
    std::optional<MarkedCell> lastMove;
    framework::ColorRef lastMoveColour = 0;
    std::optional<MarkedCell> hint;
    framework::ColorRef hintColour = 0;
};

const QString& SymbolText(std::int32_t cell) {
    static const QString kX = QStringLiteral("X");
    static const QString kO = QStringLiteral("O");
    return cell == 1 ? kX : kO;
}

// The inside of a cell less one free pixel along each of its grid lines.
void HighlightCell(framework::DrawingContext& dc, Coordinate line, Coordinate column,
                   Coordinate size) {
    const Coordinate left = kBoardLeft + 2 + column * size;
    const Coordinate top = kBoardTop + 2 + line * size;
    dc.FillRect(Clamp(left), Clamp(top), Clamp(left + size - 3), Clamp(top + size - 3),
                kHighlightBlue);
}

void DrawWinSegment(framework::DrawingContext& dc, const WinSegment& five, Coordinate size) {
    // A five only ever lies on the table; the bounds keep a damaged record from looping far.
    constexpr Coordinate kLast = GameTable::kCapacity - 1;
    const Coordinate fl = five.firstLine;
    const Coordinate fc = five.firstColumn;
    const Coordinate ll = five.lastLine;
    const Coordinate lc = five.lastColumn;
    if (fl == ll || fc == lc) {
        for (Coordinate l = std::max<Coordinate>(fl, 0); l <= std::min(ll, kLast); ++l) {
            for (Coordinate c = std::max<Coordinate>(fc, 0); c <= std::min(lc, kLast); ++c) {
                HighlightCell(dc, l, c, size);
            }
        }
        return;
    }
    if (fc > lc) {
        return;
    }
    const Coordinate top = std::max<Coordinate>(std::min(fl, ll), 0);
    const Coordinate bottom = std::min(std::max(fl, ll), kLast);
    for (Coordinate l = top; l <= bottom; ++l) {
        // Down and to the right from the first cell, or up and to the right from it.
        const Coordinate c = fl < ll ? fc + (l - fl) : lc - (l - ll);
        if (c >= fc && c <= lc) {
            HighlightCell(dc, l, c, size);
        }
    }
}

bool InWinSegment(const WinSegment& five, Coordinate line, Coordinate column) {
    const Coordinate fl = five.firstLine;
    const Coordinate fc = five.firstColumn;
    const Coordinate ll = five.lastLine;
    const Coordinate lc = five.lastColumn;
    if (fl == ll || fc == lc) {
        return line >= fl && line <= ll && column >= fc && column <= lc;
    }
    if (fc > lc || line < std::min(fl, ll) || line > std::max(fl, ll)) {
        return false;
    }
    const Coordinate c = fl < ll ? fc + (line - fl) : lc - (line - ll);
    return column == c && c >= fc && c <= lc;
}

// The inside of a cell, within its grid lines.
QRect CellInside(Coordinate line, Coordinate column, Coordinate size) {
    const Coordinate left = kBoardLeft + column * size + 1;
    const Coordinate top = kBoardTop + line * size + 1;
    return QRect(QPoint(Clamp(left), Clamp(top)),
                 QPoint(Clamp(left + size - 2), Clamp(top + size - 2)));
}

// A frame a tenth of the cell thick just inside the grid lines: it leaves the symbol, which
// starts a fifth of the cell in, uncovered.
void DrawLastMoveMark(framework::DrawingContext& dc, MarkedCell cell, Coordinate size,
                      framework::ColorRef colour) {
    const QRect inside = CellInside(cell.line, cell.column, size);
    const int thickness = static_cast<int>(std::max<Coordinate>(1, size / 10));
    const int left = inside.left();
    const int top = inside.top();
    const int right = inside.right() + 1;
    const int bottom = inside.bottom() + 1;
    if (right - left <= 2 * thickness || bottom - top <= 2 * thickness) {
        dc.FillRect(left, top, right, bottom, colour);
        return;
    }
    dc.FillRect(left, top, right, top + thickness, colour);
    dc.FillRect(left, bottom - thickness, right, bottom, colour);
    dc.FillRect(left, top + thickness, left + thickness, bottom - thickness, colour);
    dc.FillRect(right - thickness, top + thickness, right, bottom - thickness, colour);
}

// A filled square three tenths of the cell wide in its middle: a shape no symbol and no
// frame has.
void DrawHintMark(framework::DrawingContext& dc, MarkedCell cell, Coordinate size,
                  framework::ColorRef colour) {
    const QRect inside = CellInside(cell.line, cell.column, size);
    const int side = static_cast<int>(std::max<Coordinate>(1, size * 3 / 10));
    const int left = inside.left() + (inside.width() - side) / 2;
    const int top = inside.top() + (inside.height() - side) / 2;
    dc.FillRect(left, top, left + side, top + side, colour);
}

// The background over the maximized extent and the grid on it. `xs` is room for the columns'
// places, kept from band to band.
void DrawGrid(framework::DrawingContext& dc, Coordinate columns, Coordinate lines, Coordinate size,
              const QRect& clip, QSize maximized, framework::ColorRef background,
              std::vector<int>& xs) {
    const int gridTop = kBoardTop;
    const int gridBottom = Clamp(kBoardTop + lines * size);
    const auto [firstColumn, lastColumn] =
        StepsWithin(kBoardLeft, size, columns, clip.left(), Coordinate{clip.right()} + 1);
    xs.clear();
    for (Coordinate k = firstColumn; k <= lastColumn; ++k) {
        xs.push_back(Clamp(kBoardLeft + k * size));
    }
    // Each from (x, gridTop) to (x, gridBottom), in the same pass over the rows as the fill.
    dc.FillWithVerticalLines(0, 0, maximized.width(), maximized.height(), background, xs, gridTop,
                             gridBottom);
    const int gridLeft = kBoardLeft;
    const int gridRight = Clamp(kBoardLeft + columns * size);
    const auto [firstLine, lastLine] =
        StepsWithin(kBoardTop, size, lines, clip.top(), Coordinate{clip.bottom()} + 1);
    for (Coordinate k = firstLine; k <= lastLine; ++k) {
        const int y = Clamp(kBoardTop + k * size);
        dc.MoveTo(gridLeft, y);
        dc.LineTo(gridRight, y);
    }
}

// Line by line, column by column, as far as the symbols can show in the clip box.
void DrawSymbols(framework::DrawingContext& dc, const GameTable& table, const Symbols& symbols,
                 Coordinate size, const QRect& clip) {
    const Coordinate inset = size / 5;
    const QRect& box = symbols.bounds;
    const QString& xText = SymbolText(1);
    const QString& oText = SymbolText(2);
    const auto [firstLine, lastLine] =
        BoxesWithin(kBoardTop + inset + box.top(), size, symbols.lines - 1, box.height(),
                    clip.top(), Coordinate{clip.bottom()} + 1);
    const auto [firstColumn, lastColumn] =
        BoxesWithin(kBoardLeft + inset + box.left(), size, symbols.columns - 1, box.width(),
                    clip.left(), Coordinate{clip.right()} + 1);
    for (Coordinate l = firstLine; l <= lastLine; ++l) {
        const Coordinate y = kBoardTop + l * size + inset;
        for (Coordinate c = firstColumn; c <= lastColumn; ++c) {
            const std::int32_t cell =
                table.GetCell(static_cast<std::int32_t>(l), static_cast<std::int32_t>(c));
            if (cell != 1 && cell != 2) {
                continue;
            }
            const Coordinate x = kBoardLeft + c * size + inset;
            dc.SetTextColor(cell == 1 ? symbols.xColour : symbols.oColour);
            dc.TextOut(Clamp(x), Clamp(y), cell == 1 ? xText : oText);
        }
    }
}

// White or black, whichever stands out more from the symbol's colour.
framework::ColorRef HaloColour(framework::ColorRef symbol) {
    return ColourDistance(symbol, 0x00FFFFFF) >= ColourDistance(symbol, 0) ? 0x00FFFFFF : 0;
}

// Symbols four fifths of the cell high in a bold face, in the middle of their cells. On the
// highlight of a five each gets a one-pixel halo, so that a symbol in a colour near the
// highlight's stays readable.
void DrawLargeSymbols(framework::DrawingContext& dc, const GameTable& table, const Symbols& symbols,
                      Coordinate size, const QRect& clip) {
    const int pixelSize = static_cast<int>(std::min<Coordinate>(size * 4 / 5, 1 << 12));
    const auto [firstLine, lastLine] = BoxesWithin(kBoardTop, size, symbols.lines - 1, size,
                                                   clip.top(), Coordinate{clip.bottom()} + 1);
    const auto [firstColumn, lastColumn] = BoxesWithin(kBoardLeft, size, symbols.columns - 1, size,
                                                       clip.left(), Coordinate{clip.right()} + 1);
    for (Coordinate l = firstLine; l <= lastLine; ++l) {
        for (Coordinate c = firstColumn; c <= lastColumn; ++c) {
            const std::int32_t cell =
                table.GetCell(static_cast<std::int32_t>(l), static_cast<std::int32_t>(c));
            if (cell != 1 && cell != 2) {
                continue;
            }
            const QRect inside = CellInside(l, c, size);
            const framework::ColorRef colour = cell == 1 ? symbols.xColour : symbols.oColour;
            if (symbols.five != nullptr && InWinSegment(*symbols.five, l, c)) {
                dc.SetTextColor(HaloColour(colour));
                for (const QPoint shift :
                     {QPoint(-1, -1), QPoint(0, -1), QPoint(1, -1), QPoint(-1, 0), QPoint(1, 0),
                      QPoint(-1, 1), QPoint(0, 1), QPoint(1, 1)}) {
                    dc.CentredText(inside.translated(shift), SymbolText(cell), pixelSize);
                }
            }
            dc.SetTextColor(colour);
            dc.CentredText(inside, SymbolText(cell), pixelSize);
        }
    }
}

// Bands of rows that hold at most 256 KiB of 32-bit pixels stay in the processor's cache while
// all the layers of the board are painted over them. Bands of whole rows of cells, counted
// from the grid's top, leave the symbols uncut where the cells are small enough for it.
Coordinate BandHeight(Coordinate width, Coordinate size) {
    constexpr Coordinate kBandPixels = 64 * 1024;
    const Coordinate rows = std::max<Coordinate>(kBandPixels / std::max<Coordinate>(width, 1), 1);
    return size > 0 && size <= rows ? rows - rows % size : rows;
}

// The layers between the grid and the symbols: the five's highlight and, during a game, the
// marks. Under the symbols, so that a mark never hides one where the cells are small.
void DrawUnderSymbols(framework::DrawingContext& dc, const GameTable& table, const Symbols* symbols,
                      const Marks& marks, Coordinate size) {
    if (const WinSegment* five = table.GetWinSegment()) {
        DrawWinSegment(dc, *five, size);
    }
    if (symbols == nullptr) {
        return;
    }
    if (marks.lastMove) {
        DrawLastMoveMark(dc, *marks.lastMove, size, marks.lastMoveColour);
    }
    if (marks.hint) {
        DrawHintMark(dc, *marks.hint, size, marks.hintColour);
    }
}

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

// A paint of fewer cells pays more for drawing the tiles than it saves.
constexpr Coordinate kFewestTiledCells = 64;
// Larger cells are few on any screen: the layers cost little there.
constexpr Coordinate kLargestTile = 256;

std::optional<CellTiles> MakeCellTiles(framework::DrawingContext& dc, const ViewConfig& config,
                                       const Symbols* symbols, QSize maximized) {
    const Coordinate size = config.GetSize();
    const Coordinate columns = config.GetColumns();
    const Coordinate lines = config.GetLines();
    if (!dc.WritesDirectly() || size < 2 || size > kLargestTile || columns <= 0 || lines <= 0 ||
        (symbols != nullptr && symbols->large) || kBoardLeft + columns * size > maximized.width() ||
        kBoardTop + lines * size > maximized.height()) {
        return std::nullopt;
    }
    // The painted area, not its bounding box: a click repaints a few cells far apart.
    const QRect grid(kBoardLeft, kBoardTop, static_cast<int>(columns * size),
                     static_cast<int>(lines * size));
    Coordinate painted = 0;
    for (const QRect& part : dc.ClipRects()) {
        const QRect cells = part & grid;
        painted += Coordinate{cells.width()} * cells.height();
    }
    if (painted < kFewestTiledCells * size * size) {
        return std::nullopt;
    }
    const int inset = static_cast<int>(size / 5);
    const QRect cell(0, 0, static_cast<int>(size), static_cast<int>(size));
    if (symbols != nullptr) {
        dc.SetTextColor(symbols->xColour);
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
        framework::DrawingContext tile(painter);
        tile.SetBackgroundMode(framework::DrawingContext::BackgroundMode::Transparent);
        const framework::ColorRef line = Colour(config.GetLineColor());
        for (int code = 0; code < 3; ++code) {
            const int left = code * cell.width();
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
    painter.end();
    tiles.pairs = dc.TileImage(QSize(static_cast<int>(18 * size), static_cast<int>(size)));
    const auto bytes = static_cast<std::size_t>(size) * sizeof(QRgb);
    for (int y = 0; y < cell.height(); ++y) {
        const uchar* from = tiles.single.constScanLine(y);
        uchar* to = tiles.pairs.scanLine(y);
        for (std::size_t pair = 0; pair < 9; ++pair) {
            std::memcpy(to + 2 * pair * bytes, from + pair / 3 * bytes, bytes);
            std::memcpy(to + (2 * pair + 1) * bytes, from + pair % 3 * bytes, bytes);
        }
    }
    return tiles;
}

// The box of the cells from (firstLine, firstColumn) to (lastLine, lastColumn).
QRect CellsBox(Coordinate firstLine, Coordinate firstColumn, Coordinate lastLine,
               Coordinate lastColumn, Coordinate size) {
    return QRect(
        QPoint(Clamp(kBoardLeft + firstColumn * size), Clamp(kBoardTop + firstLine * size)),
        QPoint(Clamp(kBoardLeft + (lastColumn + 1) * size - 1),
               Clamp(kBoardTop + (lastLine + 1) * size - 1)));
}

// The layers of DrawLayers, with the cells from their tiles.
void DrawTiledLayers(framework::DrawingContext& dc, const GameTable& table,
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
    dc.MoveTo(kBoardLeft, gridBottom);
    dc.LineTo(gridRight, gridBottom);

    const auto [firstLine, lastLine] =
        BoxesWithin(kBoardTop, size, lines - 1, size, clip.top(), Coordinate{clip.bottom()} + 1);
    const auto [firstColumn, lastColumn] =
        BoxesWithin(kBoardLeft, size, columns - 1, size, clip.left(), Coordinate{clip.right()} + 1);
    if (firstLine <= lastLine && firstColumn <= lastColumn) {
        const auto code = [&](Coordinate l, Coordinate c) {
            std::int32_t cell = 0;
            if (symbols != nullptr && l < symbols->lines && c < symbols->columns) {
                cell = table.GetCell(static_cast<std::int32_t>(l), static_cast<std::int32_t>(c));
            }
            return static_cast<std::uint8_t>(cell == 1 || cell == 2 ? cell : 0);
        };
        const Coordinate pairs = (lastColumn - firstColumn + 1) / 2;
        const QRect box = CellsBox(firstLine, firstColumn, lastLine, lastColumn, size);
        const int tileSize = static_cast<int>(size);
        const int rows = static_cast<int>(lastLine - firstLine + 1);
        if (pairs > 0) {
            tiles.picks.clear();
            for (Coordinate l = firstLine; l <= lastLine; ++l) {
                for (Coordinate pair = 0; pair < pairs; ++pair) {
                    const Coordinate c = firstColumn + 2 * pair;
                    tiles.picks.push_back(
                        static_cast<std::uint8_t>(3 * code(l, c) + code(l, c + 1)));
                }
            }
            dc.DrawTiles(tiles.pairs, QSize(2 * tileSize, tileSize), box.topLeft(),
                         static_cast<int>(pairs), rows, tiles.picks);
        }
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

// Every layer of the board, in its order, as far as it shows in the clip box.
void DrawLayers(framework::DrawingContext& dc, const GameTable& table, const ViewConfig& config,
                const Symbols* symbols, const Marks& marks, QSize maximized,
                std::vector<int>& gridColumns, std::optional<CellTiles>& tiles) {
    if (tiles) {
        DrawTiledLayers(dc, table, config, symbols, marks, maximized, *tiles);
        return;
    }
    const QRect clip = dc.ClipBox();
    const Coordinate size = config.GetSize();
    DrawGrid(dc, config.GetColumns(), config.GetLines(), size, clip, maximized,
             Colour(config.GetBackground()), gridColumns);
    DrawUnderSymbols(dc, table, symbols, marks, size);
    if (symbols == nullptr) {
        return;
    }
    if (symbols->large) {
        DrawLargeSymbols(dc, table, *symbols, size, clip);
    } else {
        DrawSymbols(dc, table, *symbols, size, clip);
    }
}

// The marks that show: a last move on a symbol and a hint on a free cell, within the drawn
// extent, with their colours.
Marks ResolveMarks(const BoardMarks& wanted, const GameTable& table, const ViewConfig& config,
                   const BoardGameState& game, Coordinate columns, Coordinate lines) {
    Marks marks;
    const framework::ColorRef background = Colour(config.GetBackground());
    const auto drawn = [&](MarkedCell cell) {
        return cell.line >= 0 && cell.column >= 0 && cell.line < lines && cell.column < columns;
    };
    std::optional<framework::ColorRef> lastMoveColour;
    if (wanted.lastMove && drawn(*wanted.lastMove)) {
        const std::int32_t cell = table.GetCell(wanted.lastMove->line, wanted.lastMove->column);
        if (cell == 1 || cell == 2) {
            marks.lastMove = wanted.lastMove;
            marks.lastMoveColour = MarkColour({background, SymbolColour(cell, config, game)});
            lastMoveColour = marks.lastMoveColour;
        }
    }
    if (wanted.hint && drawn(*wanted.hint) &&
        table.GetCell(wanted.hint->line, wanted.hint->column) == 0) {
        marks.hint = wanted.hint;
        const std::int32_t symbol = wanted.hintSymbol == 1 ? 1 : 2;
        marks.hintColour =
            MarkColour({background, SymbolColour(symbol, config, game)}, lastMoveColour);
    }
    return marks;
}

} // namespace

bool DrawBoard(framework::DrawingContext& dc, const GameTable& table, const ViewConfig& config,
               const BoardGameState& game, QSize maximized, const BoardMarks& wantedMarks) {
    const Coordinate columns = config.GetColumns();
    const Coordinate lines = config.GetLines();
    const bool inProgress = game.mode != GameMode::None;
    const framework::ColorRef previousPen = dc.SelectPen(Colour(config.GetLineColor()));
    dc.SetBackgroundMode(framework::DrawingContext::BackgroundMode::Transparent);

    std::optional<Symbols> symbols;
    if (inProgress && lines > 0) {
        symbols.emplace();
        symbols->lines = std::min<Coordinate>(lines, table.GetLines());
        symbols->columns = std::min<Coordinate>(columns, table.GetColumns());
        symbols->xColour = SymbolColour(1, config, game);
        symbols->oColour = SymbolColour(2, config, game);
        dc.SetTextColor(symbols->xColour);
        symbols->bounds = dc.TextBounds(SymbolText(1));
        dc.SetTextColor(symbols->oColour);
        symbols->bounds |= dc.TextBounds(SymbolText(2));
        symbols->large = wantedMarks.largeSymbols && config.GetSize() > 0;
        symbols->five = table.GetWinSegment();
    }
    const Marks marks =
        symbols ? ResolveMarks(wantedMarks, table, config, game, columns, lines) : Marks{};

    const Symbols* visitedSymbols = symbols ? &*symbols : nullptr;
    // Each pixel lies in one rectangle of the clip and in one band of it, so the pixels are
    // those of painting every layer over the whole clip box.
    const std::vector<QRect> parts = dc.ClipRects();
    std::vector<int> gridColumns;
    std::optional<CellTiles> tiles = MakeCellTiles(dc, config, visitedSymbols, maximized);
    for (const QRect& part : parts) {
        const Coordinate bandHeight = BandHeight(part.width(), config.GetSize());
        if (parts.size() == 1 && (tiles || !dc.WritesDirectly() || bandHeight >= part.height())) {
            // Through the painter bands would only add calls, and tiles write each pixel once,
            // so there are no layers to keep in the cache.
            DrawLayers(dc, table, config, visitedSymbols, marks, maximized, gridColumns, tiles);
            continue;
        }
        const Coordinate partEnd = Coordinate{part.bottom()} + 1;
        for (Coordinate top = part.top(); top < partEnd;) {
            const Coordinate band = FloorDiv(top - kBoardTop, bandHeight);
            const Coordinate bottom = std::min(kBoardTop + (band + 1) * bandHeight, partEnd);
            dc.LimitTo(QRect(part.left(), static_cast<int>(top), part.width(),
                             static_cast<int>(bottom - top)));
            DrawLayers(dc, table, config, visitedSymbols, marks, maximized, gridColumns, tiles);
            top = bottom;
        }
        dc.RemoveLimit();
    }
    dc.SelectPen(previousPen);
    return symbols && columns > 0 && (lines > table.GetLines() || columns > table.GetColumns());
}

QRect MarkedCellRect(MarkedCell cell, std::int32_t size) {
    const Coordinate left = kBoardLeft + Coordinate{cell.column} * size;
    const Coordinate top = kBoardTop + Coordinate{cell.line} * size;
    return QRect(QPoint(Clamp(left), Clamp(top)), QPoint(Clamp(left + size), Clamp(top + size)));
}

QSize BoardScrollSize(const ViewConfig& config) {
    const auto extent = [](Coordinate count, Coordinate size, Coordinate margin) {
        return static_cast<int>(std::clamp<Coordinate>(count * size + margin, 0, kMaxBoardExtent));
    };
    return {extent(config.GetColumns(), config.GetSize(), 16),
            extent(config.GetLines(), config.GetSize(), 20)};
}
