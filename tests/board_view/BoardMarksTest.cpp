// The marks drawn over the table during a game: the frame of the last move, the faint symbol
// of a hint, and the symbols drawn large; checked on exact pixels.
#include "board_view/BoardDrawing.h"
#include "board_view/MarkColours.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "tests/support/WidgetImage.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using testsupport::PixelRgb;

constexpr unsigned kWhite = 0xFFFFFFu;
constexpr unsigned kBlack = 0x000000u;
constexpr unsigned kBlue = 0x0000FFu;
constexpr unsigned kMagenta = 0xFF00FFu;
constexpr unsigned kOrange = 0xFF8000u;
constexpr unsigned kGreen = 0x00A000u;

// A single game on the default table (20-pixel cells, white, black lines and symbols) with
// an X at line 3, column 5 and an O at line 4, column 6.
struct Board {
    GameTable table;
    ViewConfig config;
    BoardGameState game;
    BoardMarks marks;
    QFont font = QApplication::font();

    Board() {
        game.mode = GameMode::Single;
        table.Place(3, 5, 1);
        table.Place(4, 6, 2);
    }

    QImage Draw(const QRect& clip = {}, const QImage& under = {}) const {
        QImage image = under.isNull() ? QImage(QSize(900, 600), QImage::Format_RGB32) : under;
        if (under.isNull()) {
            image.fill(QColor(0x80, 0x80, 0x80));
        }
        QPainter painter(&image);
        painter.setFont(font);
        if (!clip.isNull()) {
            painter.setClipRect(clip);
        }
        {
            board_paint::DrawingContext dc(painter);
            DrawBoard(dc, table, config, game, QSize(800, 520), marks);
        }
        return image;
    }
};

// The left and top pixel of a cell's square, on its grid lines.
int CellX(int column, int size = 20) {
    return 8 + column * size;
}
int CellY(int line, int size = 20) {
    return 10 + line * size;
}

// The pixels of the image that differ from the other one, as a rectangle around them.
QRect Differences(const QImage& a, const QImage& b) {
    QRect found;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

// A plain difference of colours, channel by channel: how far apart they look at the least.
int ChannelDifference(unsigned a, unsigned b) {
    int sum = 0;
    for (const int shift : {0, 8, 16}) {
        sum += std::abs(static_cast<int>((a >> shift) & 0xFFu) -
                        static_cast<int>((b >> shift) & 0xFFu));
    }
    return sum;
}

// The ink of one colour inside a cell's grid lines.
QRect InkIn(const QImage& image, int line, int column, int size, unsigned colour) {
    QRect ink;
    for (int y = CellY(line, size) + 1; y < CellY(line + 1, size); ++y) {
        for (int x = CellX(column, size) + 1; x < CellX(column + 1, size); ++x) {
            if (PixelRgb(image, x, y) == colour) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

} // namespace

TEST(BoardMarks, LastMoveIsAFrameJustInsideItsCellThatLeavesTheSymbolAndTheGridAsTheyWere) {
    Board board;
    const QImage plain = board.Draw();
    board.marks.lastMove = TableCell{3, 5};
    const QImage marked = board.Draw();
    const int x = CellX(5);
    const int y = CellY(3);

    // Two pixels thick, inside the grid lines, around the whole cell.
    for (int k = 1; k <= 19; ++k) {
        for (const int depth : {1, 2, 18, 19}) {
            EXPECT_EQ(PixelRgb(marked, x + k, y + depth), kMagenta) << k << " " << depth;
            EXPECT_EQ(PixelRgb(marked, x + depth, y + k), kMagenta) << k << " " << depth;
        }
    }
    for (int k = 0; k <= 20; ++k) {
        EXPECT_EQ(PixelRgb(marked, x, y + k), kBlack) << k;
        EXPECT_EQ(PixelRgb(marked, x + k, y), kBlack) << k;
        EXPECT_EQ(PixelRgb(marked, x + 20, y + k), kBlack) << k;
    }
    // Inside the frame everything is as before: the symbol, its background.
    EXPECT_EQ(PixelRgb(marked, x + 3, y + 3), kWhite);
    EXPECT_EQ(Differences(marked, plain), QRect(x + 1, y + 1, 19, 19));
    for (int py = y + 3; py <= y + 17; ++py) {
        for (int px = x + 3; px <= x + 17; ++px) {
            EXPECT_EQ(marked.pixel(px, py), plain.pixel(px, py)) << px << "," << py;
        }
    }
}

TEST(BoardMarks, HintIsAFaintSymbolOfTheSideToMoveFillingMostOfAFreeCell) {
    Board board;
    const QImage plain = board.Draw();
    board.marks.lastMove = TableCell{4, 6};
    const QImage framed = board.Draw();
    board.marks.hint = TableCell{10, 12};
    const int x = CellX(12);
    const int y = CellY(10);
    const QRect cell(x, y, 21, 21);
    // The black symbols two fifths of the way from the white background.
    constexpr unsigned kFaintBlack = 0x999999u;
    QImage shapes[3];
    for (const int symbol : {1, 2}) {
        board.marks.hintSymbol = symbol;
        const QImage marked = board.Draw();
        const QRect ink = InkIn(marked, 10, 12, 20, kFaintBlack);
        // Only the cell's inside changed, and only to the faint colour.
        EXPECT_TRUE(QRect(x + 1, y + 1, 19, 19).contains(Differences(marked, framed))) << symbol;
        for (int py = y + 1; py < y + 20; ++py) {
            for (int px = x + 1; px < x + 20; ++px) {
                const unsigned pixel = PixelRgb(marked, px, py);
                EXPECT_TRUE(pixel == kWhite || pixel == kFaintBlack) << px << "," << py;
            }
        }
        // Most of the cell, in its middle.
        EXPECT_GE(ink.height(), 12) << symbol;
        EXPECT_GE(ink.width(), 10) << symbol;
        EXPECT_LE(std::abs((ink.left() - x) - (x + 20 - ink.right())), 1) << symbol;
        EXPECT_LE(std::abs((ink.top() - y) - (y + 20 - ink.bottom())), 1) << symbol;
        EXPECT_EQ(PixelRgb(marked, CellX(6) + 1, CellY(4) + 1), kMagenta);
        shapes[symbol] = marked.copy(cell);
    }
    // An X crosses the middle of the cell, an O leaves it free.
    EXPECT_EQ(PixelRgb(shapes[1], 10, 10), kFaintBlack);
    EXPECT_EQ(PixelRgb(shapes[2], 10, 10), kWhite);

    // No hint on a cell that holds a symbol, nor outside the drawn table.
    board.marks.lastMove.reset();
    board.marks.hint = TableCell{3, 5};
    EXPECT_EQ(board.Draw(), plain);
    board.marks.hint = TableCell{24, 0};
    EXPECT_EQ(board.Draw(), plain);
}

// Under renju the first player's forbidden cells get a small diagonal cross, one pixel thick,
// six pixels wide in the middle of the cell, in a colour apart from the last move's frame.
TEST(BoardMarks, ForbiddenCellsAreSmallCrossesOnFreeCellsOnly) {
    Board board;
    board.marks.lastMove = TableCell{4, 6};
    const QImage plain = board.Draw();
    board.marks.forbidden = {TableCell{10, 12}, TableCell{3, 5}, TableCell{24, 0}};
    board.marks.forbiddenSymbol = 1;
    const QImage marked = board.Draw();
    const int x = CellX(12);
    const int y = CellY(10);
    EXPECT_EQ(Differences(marked, plain), QRect(x + 7, y + 7, 6, 6));
    for (int dy = 0; dy < 6; ++dy) {
        for (int dx = 0; dx < 6; ++dx) {
            const bool onCross = dx == dy || dx == 5 - dy;
            EXPECT_EQ(PixelRgb(marked, x + 7 + dx, y + 7 + dy), onCross ? kOrange : kWhite)
                << dx << "," << dy;
        }
    }
    // Repainting the cell alone gives the full paint.
    EXPECT_EQ(board.Draw(QRect(x, y, 21, 21), plain), marked);
}

TEST(BoardMarks, OnColoursCloseToTheMarkTheMarksTakeOthersThatStandApartFromBoth) {
    Board board;
    // The background and the computer's symbols in and near the last move's own colour.
    board.config.SetBackground(0x00FF00FF);
    board.config.SetComputerColor(0x00F000F0);
    board.config.SetPlayer1Color(0x00F000F0);
    board.marks.lastMove = TableCell{4, 6};
    board.marks.hint = TableCell{8, 8};
    board.marks.hintSymbol = 1;
    const QImage marked = board.Draw();
    const unsigned frame = PixelRgb(marked, CellX(6) + 1, CellY(4) + 1);
    const unsigned hint = PixelRgb(marked, CellX(8) + 10, CellY(8) + 10);
    EXPECT_EQ(frame, kGreen);
    // A faint X of its own colour would hardly show: the yellow apart from the frame's green,
    // two fifths of the way from the background.
    EXPECT_EQ(hint, 0xFF6699u);
    EXPECT_GE(ChannelDifference(frame, 0xFF00FFu), 255);
    EXPECT_GE(ChannelDifference(frame, 0xF000F0u), 255);
    for (const unsigned symbol : {0xFF00FFu, 0xF000F0u}) {
        EXPECT_GE(ChannelDifference(hint, symbol), 180) << std::hex << symbol;
    }
}

TEST(BoardMarks, MarksShowOnlyDuringAGameAndOnlyOnTheirCells) {
    Board board;
    board.game.mode = GameMode::None;
    const QImage idle = board.Draw();
    board.marks.lastMove = TableCell{3, 5};
    board.marks.hint = TableCell{0, 0};
    EXPECT_EQ(board.Draw(), idle);

    // A last move on a cell without a symbol is not marked.
    board.game.mode = GameMode::Single;
    board.marks.hint.reset();
    const QImage withSymbols = [&] {
        Board plain;
        return plain.Draw();
    }();
    board.marks.lastMove = TableCell{0, 0};
    EXPECT_EQ(board.Draw(), withSymbols);
}

TEST(BoardMarks, RepaintingTheMarkedCellsAloneGivesTheFullPaint) {
    Board board;
    const QImage before = board.Draw();
    board.marks.lastMove = TableCell{3, 5};
    board.marks.hint = TableCell{7, 2};
    board.marks.hintSymbol = 1;
    const QImage full = board.Draw();
    QImage repainted = board.Draw(MarkedCellRect({3, 5}, 20), before);
    repainted = board.Draw(MarkedCellRect({7, 2}, 20), repainted);
    EXPECT_EQ(repainted, full);
    EXPECT_EQ(MarkedCellRect({3, 5}, 20), QRect(CellX(5), CellY(3), 21, 21));
}

// In a small font on small cells the last move's frame reaches under the symbol's ink: the
// symbol stays on top, whether the whole table is painted or the marked cell alone.
TEST(BoardMarks, TheLastMovesSymbolStaysOverItsFrameOnSmallCells) {
    constexpr int kSize = 10;
    Board board;
    board.config.SetSize(kSize);
    board.config.SetPlayer1Color(0x00FF0000); // the X in blue
    board.font.setPixelSize(9);
    const QImage before = board.Draw();
    board.marks.lastMove = TableCell{3, 5};
    const QImage full = board.Draw();
    const QImage repainted = board.Draw(MarkedCellRect({3, 5}, kSize), before);
    EXPECT_EQ(Differences(repainted, full), QRect());
    // The X's ink meets the frame's bottom row, one pixel above the grid line below the cell.
    int inkOnFrame = 0;
    for (int x = CellX(5, kSize) + 1; x < CellX(6, kSize); ++x) {
        inkOnFrame += PixelRgb(full, x, CellY(4, kSize) - 1) == kBlue ? 1 : 0;
    }
    EXPECT_GT(inkOnFrame, 0);
}

TEST(BoardMarks, LargeSymbolsAreCentredAndScaledToTheCell) {
    for (const int size : {20, 34, 50}) {
        Board board;
        board.config.SetSize(size);
        board.config.SetComputerColor(0x000000C0); // the O in dark red
        const QImage small = board.Draw();
        board.marks.largeSymbols = true;
        const QImage large = board.Draw();
        struct Symbol {
            int line;
            int column;
            unsigned colour;
        };
        for (const Symbol symbol : {Symbol{3, 5, kBlack}, Symbol{4, 6, 0xC00000u}}) {
            const QRect ink = InkIn(large, symbol.line, symbol.column, size, symbol.colour);
            const QRect smallInk = InkIn(small, symbol.line, symbol.column, size, symbol.colour);
            ASSERT_FALSE(ink.isEmpty()) << size;
            const int left = ink.left() - CellX(symbol.column, size);
            const int right = CellX(symbol.column + 1, size) - ink.right();
            const int top = ink.top() - CellY(symbol.line, size);
            const int bottom = CellY(symbol.line + 1, size) - ink.bottom();
            EXPECT_LE(std::abs(left - right), 1) << size << " " << left << " " << right;
            EXPECT_LE(std::abs(top - bottom), 1) << size << " " << top << " " << bottom;
            // More than half the cell high, where today's letters are 9 pixels whatever the
            // cell.
            EXPECT_GT(ink.height() * 2, size) << size;
            EXPECT_GE(ink.height(), smallInk.height()) << size;
            EXPECT_LT(ink.height(), size - 2) << size;
        }
        // Only the two symbols' cells changed.
        EXPECT_TRUE((QRect(CellX(5, size), CellY(3, size), 2 * size + 1, 2 * size + 1))
                        .contains(Differences(large, small)))
            << size;
    }
}

TEST(BoardMarks, LargeSymbolsOfAFiveStayReadableOnItsHighlight) {
    Board board;
    for (int column = 0; column < 5; ++column) {
        board.table.Place(8, column, 1);
    }
    board.table.SetWinSegment(std::make_unique<WinSegment>(WinSegment{8, 0, 8, 4, 1}));
    const QImage small = board.Draw();
    board.marks.largeSymbols = true;
    const QImage large = board.Draw();
    for (int column = 0; column < 5; ++column) {
        const QRect cell(CellX(column) + 2, CellY(8) + 2, 17, 17);
        int black = 0;
        int white = 0;
        int smallWhite = 0;
        int smallBlack = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                black += PixelRgb(large, x, y) == kBlack ? 1 : 0;
                white += PixelRgb(large, x, y) == kWhite ? 1 : 0;
                smallWhite += PixelRgb(small, x, y) == kWhite ? 1 : 0;
                smallBlack += PixelRgb(small, x, y) == kBlack ? 1 : 0;
                const unsigned pixel = PixelRgb(large, x, y);
                EXPECT_TRUE(pixel == kBlack || pixel == kWhite || pixel == kBlue);
            }
        }
        // Black on blue is 2.4 : 1: the large symbols are white (8.6 : 1), outlined in black.
        // The small ones stay black on blue, as they always were.
        EXPECT_GT(white, 20) << column;
        EXPECT_GT(black, white) << column;
        EXPECT_EQ(smallWhite, 0) << column;
        EXPECT_GT(smallBlack, 10) << column;
    }
}

TEST(BoardMarks, ScaledSymbolsOfAFiveTakeAReadableColourWithoutAHalo) {
    // Cells of 30 pixels, as Fit to Window or a zoom gives them; the X in red.
    Board board;
    board.config.SetSize(30);
    board.config.SetComputerColor(0x000000FF);
    board.config.SetPlayer1Color(0x000000FF);
    for (int column = 0; column < 5; ++column) {
        board.table.Place(8, column, 1);
    }
    board.table.SetWinSegment(std::make_unique<WinSegment>(WinSegment{8, 0, 8, 4, 1}));
    board.marks.scaledSymbols = true;
    const QImage scaled = board.Draw();
    for (int column = 0; column < 5; ++column) {
        // Red on blue is 2.1 : 1: the symbols are white on the highlight, the X off it red.
        const QRect ink = InkIn(scaled, 8, column, 30, kWhite);
        EXPECT_GE(ink.height(), 12) << column;
        for (int y = CellY(8, 30) + 2; y < CellY(9, 30) - 1; ++y) {
            for (int x = CellX(column, 30) + 2; x < CellX(column + 1, 30) - 1; ++x) {
                const unsigned pixel = PixelRgb(scaled, x, y);
                EXPECT_TRUE(pixel == kWhite || pixel == kBlue) << x << "," << y;
            }
        }
    }
    EXPECT_FALSE(InkIn(scaled, 3, 5, 30, 0xFF0000u).isEmpty());
}

TEST(MarkColours, ASymbolOnAHighlightReachesFourAndAHalfToOne) {
    struct Case {
        framework::ColorRef symbol;
        framework::ColorRef highlight;
        framework::ColorRef readable;
    };
    // Colours are 0x00BBGGRR.
    const Case cases[] = {
        {0x00000000, 0x00FF0000, 0x00FFFFFF}, // black on blue: white
        {0x000000FF, 0x00FF0000, 0x00FFFFFF}, // red on blue (2.1 : 1): white
        {0x0000FFFF, 0x00FF0000, 0x0000FFFF}, // yellow on blue (8.0 : 1) stays
        {0x00FFFFFF, 0x0000FFFF, 0x00000000}, // white on yellow: black
        {0x00808080, 0x00C0C0C0, 0x00000000}, // grey on silver: black
        {0x00000080, 0x00FFFFFF, 0x00000080}, // maroon on white (11 : 1) stays
        {0x00FF00FF, 0x00808080, 0x00000000}, // magenta on grey: black (5.3 : 1 beats 4.0)
        {0x00000000, 0x00404040, 0x00FFFFFF}, // black on dark grey: white
    };
    for (const Case& c : cases) {
        const framework::ColorRef chosen = ReadableOn(c.symbol, c.highlight);
        EXPECT_EQ(chosen, c.readable) << std::hex << c.symbol << " on " << c.highlight;
        EXPECT_GE(ContrastRatio(chosen, c.highlight), 4.5) << std::hex << c.highlight;
    }
    EXPECT_NEAR(ContrastRatio(0x00000000, 0x00FFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0x00000000, 0x00FF0000), 2.44, 0.01);
    EXPECT_NEAR(ContrastRatio(0x00FFFFFF, 0x00FF0000), 8.59, 0.01);
    // Over every highlight of six levels a channel, the colour chosen reaches the ratio.
    for (unsigned r = 0; r < 256; r += 51) {
        for (unsigned g = 0; g < 256; g += 51) {
            for (unsigned b = 0; b < 256; b += 51) {
                const framework::ColorRef highlight = r | g << 8 | b << 16;
                EXPECT_GE(ContrastRatio(ReadableOn(0x00000000, highlight), highlight), 4.5);
                EXPECT_GE(ContrastRatio(ReadableOn(0x00FFFFFF, highlight), highlight), 4.5);
            }
        }
    }
}

TEST(MarkColours, StandApartFromAnyBackgroundAndSymbolColours) {
    // Every pair of 216 colours, six levels a channel, as background and symbol.
    std::vector<framework::ColorRef> colours;
    for (const unsigned red : {0u, 51u, 102u, 153u, 204u, 255u}) {
        for (const unsigned green : {0u, 51u, 102u, 153u, 204u, 255u}) {
            for (const unsigned blue : {0u, 51u, 102u, 153u, 204u, 255u}) {
                colours.push_back(red | green << 8 | blue << 16);
            }
        }
    }
    const auto rgb = [](framework::ColorRef colour) {
        return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
    };
    int nearest = 1 << 30;
    for (const framework::ColorRef background : colours) {
        for (const framework::ColorRef symbol : colours) {
            const framework::ColorRef mark = MarkColour({background, symbol});
            const framework::ColorRef other = MarkColour({background, symbol}, mark);
            ASSERT_NE(other, mark);
            for (const framework::ColorRef chosen : {mark, other}) {
                nearest = std::min({nearest, ChannelDifference(rgb(chosen), rgb(background)),
                                    ChannelDifference(rgb(chosen), rgb(symbol))});
                ASSERT_GT(ColourDistance(chosen, background), 255) << background << " " << symbol;
                ASSERT_GT(ColourDistance(chosen, symbol), 255) << background << " " << symbol;
            }
        }
    }
    EXPECT_GE(nearest, 200);
}
