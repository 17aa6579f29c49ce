#include "board_view/BoardDrawing.h"

#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"

#include <QString>
#include <algorithm>
#include <utility>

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

framework::ColorRef SymbolColour(std::int32_t cell, const GameTable& table,
                                 const ViewConfig& config, const BoardGameState& game) {
    if (cell == 1) {
        if (table.GetSymbol1() == 1) {
            return Colour(config.GetPlayer1Color());
        }
        if (game.singleActive != 0 && table.GetSymbol2() == 1) {
            return Colour(config.GetComputerColor());
        }
        return Colour(config.GetPlayer2Color());
    }
    if (game.singleActive != 0 && table.GetSymbol2() == 2) {
        return Colour(config.GetComputerColor());
    }
    if (game.doubleActive != 0 && table.GetSymbol2() == 2) {
        return Colour(config.GetPlayer2Color());
    }
    return Colour(config.GetPlayer1Color());
}

// The inside of a cell less one free pixel along each of its grid lines.
void HighlightCell(framework::DrawingContext& dc, Coordinate line, Coordinate column,
                   Coordinate size) {
    const Coordinate left = kBoardOriginX + 2 + column * size;
    const Coordinate top = kBoardOriginY + 2 + line * size;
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

} // namespace

bool DrawBoard(framework::DrawingContext& dc, const GameTable& table, const ViewConfig& config,
               const BoardGameState& game, QSize maximized) {
    const Coordinate columns = config.GetColumns();
    const Coordinate lines = config.GetLines();
    const Coordinate size = config.GetSize();
    const QRect clip = dc.ClipBox();

    dc.FillRect(0, 0, maximized.width(), maximized.height(), Colour(config.GetBackground()));
    const framework::ColorRef previousPen = dc.SelectPen(Colour(config.GetLineColor()));

    const int gridTop = kBoardOriginY;
    const int gridBottom = Clamp(kBoardOriginY + lines * size);
    const auto [firstColumn, lastColumn] =
        StepsWithin(kBoardOriginX, size, columns, clip.left(), Coordinate{clip.right()} + 1);
    for (Coordinate k = firstColumn; k <= lastColumn; ++k) {
        const int x = Clamp(kBoardOriginX + k * size);
        dc.MoveTo(x, gridTop);
        dc.LineTo(x, gridBottom);
    }
    const int gridLeft = kBoardOriginX;
    const int gridRight = Clamp(kBoardOriginX + columns * size);
    const auto [firstLine, lastLine] =
        StepsWithin(kBoardOriginY, size, lines, clip.top(), Coordinate{clip.bottom()} + 1);
    for (Coordinate k = firstLine; k <= lastLine; ++k) {
        const int y = Clamp(kBoardOriginY + k * size);
        dc.MoveTo(gridLeft, y);
        dc.LineTo(gridRight, y);
    }

    if (const WinSegment* five = table.GetWinSegment()) {
        DrawWinSegment(dc, *five, size);
    }

    dc.SetBackgroundMode(framework::DrawingContext::BackgroundMode::Transparent);
    bool outOfTable = false;
    const bool inProgress =
        game.singleActive != 0 || game.doubleActive != 0 || game.multiActive != 0;
    if (inProgress && lines > 0) {
        static const QString kX = QStringLiteral("X");
        static const QString kO = QStringLiteral("O");
        // Cells beyond the table's own dimensions answer "outside" and are not drawn, so
        // only the table's cells need visiting.
        outOfTable = columns > 0 && (lines > table.GetLines() || columns > table.GetColumns());
        const Coordinate visitLines = std::min<Coordinate>(lines, table.GetLines());
        const Coordinate visitColumns = std::min<Coordinate>(columns, table.GetColumns());
        const Coordinate inset = size / 5;
        for (Coordinate l = 0; l < visitLines; ++l) {
            const Coordinate y = kBoardOriginY + l * size + inset;
            for (Coordinate c = 0; c < visitColumns; ++c) {
                const std::int32_t cell =
                    table.GetCell(static_cast<std::int32_t>(l), static_cast<std::int32_t>(c));
                if (cell != 1 && cell != 2) {
                    continue;
                }
                const Coordinate x = kBoardOriginX + c * size + inset;
                dc.SetTextColor(SymbolColour(cell, table, config, game));
                dc.TextOut(Clamp(x), Clamp(y), cell == 1 ? kX : kO);
            }
        }
    }

    dc.SelectPen(previousPen);
    return outOfTable;
}

QSize BoardScrollSize(const ViewConfig& config) {
    const auto extent = [](Coordinate count, Coordinate size, Coordinate margin) {
        return static_cast<int>(std::clamp<Coordinate>(count * size + margin, 0, kMaxBoardExtent));
    };
    return {extent(config.GetColumns(), config.GetSize(), 16),
            extent(config.GetLines(), config.GetSize(), 20)};
}
