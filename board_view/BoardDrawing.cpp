#include "board_view/BoardDrawing.h"

#include "board_view/BoardLayers.h"
#include "board_view/BoardTiles.h"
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

namespace board_layers {

namespace {

constexpr framework::ColorRef kHighlightBlue = 0x00FF0000u;
// Document coordinates are computed in 64 bits and clamped here before they reach the
// context: far beyond any scrollable extent, so a clamped point is never visible.
constexpr Coordinate kCoordinateLimit = std::int64_t{1} << 24;

} // namespace

int Clamp(Coordinate value) {
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

namespace {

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

} // namespace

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

namespace {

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

} // namespace

const QString& SymbolText(std::int32_t cell) {
    static const QString kX = QStringLiteral("X");
    static const QString kO = QStringLiteral("O");
    return cell == 1 ? kX : kO;
}

namespace {

// The inside of a cell less one free pixel along each of its grid lines.
void HighlightCell(board_paint::DrawingContext& dc, Coordinate line, Coordinate column,
                   Coordinate size) {
    const Coordinate left = kBoardLeft + 2 + column * size;
    const Coordinate top = kBoardTop + 2 + line * size;
    dc.FillRect(Clamp(left), Clamp(top), Clamp(left + size - 3), Clamp(top + size - 3),
                kHighlightBlue);
}

void DrawWinSegment(board_paint::DrawingContext& dc, const WinSegment& five, Coordinate size) {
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
void DrawLastMoveMark(board_paint::DrawingContext& dc, TableCell cell, Coordinate size,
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

// The symbol of the side to move, faint and filling most of the free cell: it shows where
// that side's symbol would go.
void DrawHintMark(board_paint::DrawingContext& dc, TableCell cell, std::int32_t symbol,
                  Coordinate size, framework::ColorRef colour) {
    const int pixelSize = static_cast<int>(std::min<Coordinate>(size * 9 / 10, 1 << 12));
    dc.SetTextColor(colour);
    dc.CentredText(CellInside(cell.line, cell.column, size), SymbolText(symbol), pixelSize);
}

// A small diagonal cross, one pixel thick, three tenths of the cell wide in its middle: the
// cell forbidden to the first player under renju.
void DrawForbiddenMark(board_paint::DrawingContext& dc, TableCell cell, Coordinate size,
                       framework::ColorRef colour) {
    const QRect inside = CellInside(cell.line, cell.column, size);
    const int side = static_cast<int>(std::max<Coordinate>(3, size * 3 / 10));
    const int left = inside.left() + (inside.width() - side) / 2;
    const int top = inside.top() + (inside.height() - side) / 2;
    for (int k = 0; k < side; ++k) {
        dc.FillRect(left + k, top + k, left + k + 1, top + k + 1, colour);
        dc.FillRect(left + side - 1 - k, top + k, left + side - k, top + k + 1, colour);
    }
}

// A thin square frame round the middle of the cell, in a colour halfway to the background: a
// suggestion, fainter than the hint's filled square.
void DrawAnalysisMark(board_paint::DrawingContext& dc, TableCell cell, Coordinate size,
                      framework::ColorRef colour) {
    const QRect inside = CellInside(cell.line, cell.column, size);
    const int side = static_cast<int>(std::max<Coordinate>(3, size * 6 / 10));
    const int left = inside.left() + (inside.width() - side) / 2;
    const int top = inside.top() + (inside.height() - side) / 2;
    dc.FillRect(left, top, left + side, top + 1, colour);
    dc.FillRect(left, top + side - 1, left + side, top + side, colour);
    dc.FillRect(left, top, left + 1, top + side, colour);
    dc.FillRect(left + side - 1, top, left + side, top + side, colour);
}

// The background over the maximized extent and the grid on it. `xs` is room for the columns'
// places, kept from band to band.
void DrawGrid(board_paint::DrawingContext& dc, Coordinate columns, Coordinate lines,
              Coordinate size, const QRect& clip, QSize maximized, framework::ColorRef background,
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

} // namespace

// Line by line, column by column, as far as the symbols can show in the clip box.
void DrawSymbols(board_paint::DrawingContext& dc, const GameTable& table, const Symbols& symbols,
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

namespace {

// White or black, whichever stands out more from the symbol's colour.
framework::ColorRef HaloColour(framework::ColorRef symbol) {
    return ColourDistance(symbol, 0x00FFFFFF) >= ColourDistance(symbol, 0) ? 0x00FFFFFF : 0;
}

// Symbols in a bold face of the symbols' centred size, in the middle of their cells. On the
// highlight of a five each takes a colour readable on it and, for Large Symbols, a one-pixel
// halo.
void DrawCentredSymbols(board_paint::DrawingContext& dc, const GameTable& table,
                        const Symbols& symbols, Coordinate size, const QRect& clip) {
    const int pixelSize = symbols.centredSize;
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
            framework::ColorRef colour = cell == 1 ? symbols.xColour : symbols.oColour;
            const bool onFive = symbols.five != nullptr && InWinSegment(*symbols.five, l, c);
            if (onFive) {
                colour = ReadableOn(colour, kHighlightBlue);
            }
            if (onFive && symbols.halo) {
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

} // namespace

// The layers between the grid and the symbols: the five's highlight and, during a game, the
// marks. Under the symbols, so that a mark never hides one where the cells are small.
void DrawUnderSymbols(board_paint::DrawingContext& dc, const GameTable& table,
                      const Symbols* symbols, const Marks& marks, Coordinate size) {
    if (const WinSegment* five = table.GetWinSegment()) {
        DrawWinSegment(dc, *five, size);
    }
    if (symbols == nullptr) {
        return;
    }
    if (marks.lastMove) {
        DrawLastMoveMark(dc, *marks.lastMove, size, marks.lastMoveColour);
    }
    // Under the hint, which may stand on the same cell.
    if (marks.analysis) {
        DrawAnalysisMark(dc, *marks.analysis, size, marks.analysisColour);
    }
    if (marks.hint) {
        DrawHintMark(dc, *marks.hint, marks.hintSymbol, size, marks.hintColour);
    }
    for (const TableCell cell : marks.forbidden) {
        DrawForbiddenMark(dc, cell, size, marks.forbiddenColour);
    }
}

namespace {

// Every layer of the board, in its order, as far as it shows in the clip box.
void DrawLayers(board_paint::DrawingContext& dc, const GameTable& table, const ViewConfig& config,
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
    if (symbols->centred) {
        DrawCentredSymbols(dc, table, *symbols, size, clip);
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
    const auto drawn = [&](TableCell cell) {
        return cell.line >= 0 && cell.column >= 0 && cell.line < lines && cell.column < columns;
    };
    if (wanted.lastMove && drawn(*wanted.lastMove)) {
        const std::int32_t cell = table.GetCell(wanted.lastMove->line, wanted.lastMove->column);
        if (cell == 1 || cell == 2) {
            marks.lastMove = wanted.lastMove;
            marks.lastMoveColour = MarkColour({background, SymbolColour(cell, config, game)});
        }
    }
    if (wanted.hint && drawn(*wanted.hint) &&
        table.GetCell(wanted.hint->line, wanted.hint->column) == 0) {
        marks.hint = wanted.hint;
        marks.hintSymbol = wanted.hintSymbol == 1 ? 1 : 2;
        const std::optional<framework::ColorRef> frame =
            marks.lastMove ? std::optional(marks.lastMoveColour) : std::nullopt;
        marks.hintColour =
            HintColour(SymbolColour(marks.hintSymbol, config, game), background, frame);
    }
    for (const TableCell cell : wanted.forbidden) {
        if (drawn(cell) && table.GetCell(cell.line, cell.column) == 0) {
            marks.forbidden.push_back(cell);
        }
    }
    if (!marks.forbidden.empty()) {
        const std::int32_t symbol = wanted.forbiddenSymbol == 1 ? 1 : 2;
        marks.forbiddenColour =
            MarkColour({background, SymbolColour(symbol, config, game)},
                       marks.lastMove ? std::optional(marks.lastMoveColour) : std::nullopt);
    }
    if (wanted.analysis && drawn(*wanted.analysis) &&
        table.GetCell(wanted.analysis->line, wanted.analysis->column) == 0) {
        marks.analysis = wanted.analysis;
        const std::int32_t symbol = wanted.analysisSymbol == 1 ? 1 : 2;
        const framework::ColorRef strong =
            MarkColour({background, SymbolColour(symbol, config, game)},
                       marks.lastMove ? std::optional(marks.lastMoveColour) : std::nullopt);
        // Each channel halfway between the mark's colour and the background's.
        framework::ColorRef faint = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const unsigned sum = ((strong >> shift) & 0xFFu) + ((background >> shift) & 0xFFu);
            faint |= static_cast<framework::ColorRef>(sum / 2) << shift;
        }
        marks.analysisColour = faint;
    }
    return marks;
}

} // namespace

} // namespace board_layers

using namespace board_layers;

namespace {

BoardPaintCounts paintCounts;

} // namespace

const BoardPaintCounts& BoardPaintsSoFar() {
    return paintCounts;
}

bool DrawBoard(board_paint::DrawingContext& dc, const GameTable& table, const ViewConfig& config,
               const BoardGameState& game, QSize maximized, const BoardMarks& wantedMarks) {
    const Coordinate columns = config.GetColumns();
    const Coordinate lines = config.GetLines();
    const bool inProgress = game.mode != GameMode::None;
    const int textsThroughPainter = dc.TextsThroughPainter();
    const framework::ColorRef previousPen = dc.SelectPen(Colour(config.GetLineColor()));
    dc.SetBackgroundMode(board_paint::DrawingContext::BackgroundMode::Transparent);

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
        // Large Symbols four fifths of the cell high, scaled ones as high for their cells as
        // the font's are for the configured size.
        const Coordinate size = config.GetSize();
        if (size > 0 && (wantedMarks.largeSymbols || wantedMarks.scaledSymbols)) {
            const Coordinate fifths = wantedMarks.largeSymbols ? 4 : 3;
            symbols->centred = true;
            symbols->centredSize =
                static_cast<int>(std::min<Coordinate>(size * fifths / 5, 1 << 12));
            symbols->halo = wantedMarks.largeSymbols;
        }
        symbols->five = table.GetWinSegment();
    }
    const Marks marks =
        symbols ? ResolveMarks(wantedMarks, table, config, game, columns, lines) : Marks{};

    const Symbols* visitedSymbols = symbols ? &*symbols : nullptr;
    // Each pixel lies in one rectangle of the clip and in one band of it, so the pixels are
    // those of painting every layer over the whole clip box.
    const std::vector<QRect> parts = dc.ClipRects();
    std::vector<int> gridColumns;
    std::optional<CellTiles> tiles = MakeCellTiles(dc, config, visitedSymbols, maximized, parts);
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
    ++paintCounts.paints;
    paintCounts.direct += dc.WritesDirectly() ? 1 : 0;
    paintCounts.tiled += tiles ? 1 : 0;
    paintCounts.textsThroughPainter +=
        static_cast<std::uint64_t>(dc.TextsThroughPainter() - textsThroughPainter);
    return symbols && columns > 0 && (lines > table.GetLines() || columns > table.GetColumns());
}

QRect MarkedCellRect(TableCell cell, std::int32_t size) {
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
