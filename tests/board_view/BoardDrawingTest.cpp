/*
 * Draws the board into an image in memory and checks single pixels: the grid, the background, the
 * highlight of a winning five, the symbols with their colours, and extreme configurations. A test
 * fills the table, configuration and game state of a Board, calls Draw and reads the image it
 * returns. The expected positions follow from a grid that starts at x 8, y 10 and has cells of 20
 * pixels unless the test sets another size.
 */
#include "board_view/BoardDrawing.h"

#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "tests/support/WidgetImage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr unsigned kWhite = 0xFFFFFFu;
constexpr unsigned kGrey = 0x808080u;
constexpr unsigned kBlue = 0x0000FFu;

// Draws the board on an image first painted grey, so that what the board leaves untouched
// shows; the maximized-window area is 600 x 400 unless given.
struct Board {
    GameTable table;
    ViewConfig config;
    BoardGameState game;
    QSize maximized{600, 400};
    // What DrawBoard returned in the latest Draw; each Draw overwrites it.
    bool outOfTable = false;

    QImage Draw(QSize imageSize = {900, 600}) {
        QImage image(imageSize, QImage::Format_RGB32);
        image.fill(QColor(0x80, 0x80, 0x80));
        QPainter painter(&image);
        // ExpectSymbolInCell measures with this same font; with another one the symbols would not
        // match the expected box.
        painter.setFont(QApplication::font());
        {
            // The block ends the drawing context's life before the painter it works on is ended.
            board_paint::DrawingContext dc(painter);
            outOfTable = DrawBoard(dc, table, config, game, maximized);
        }
        painter.end();
        return image;
    }
};

// 0x00BBGGRR as the image's 0x00RRGGBB.
unsigned Rgb(std::int32_t bgr) {
    const auto value = static_cast<unsigned>(bgr);
    // Swaps the lowest and the third byte and keeps the middle one: 0x00123456 gives 0x00563412.
    return ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}

} // namespace

TEST(BoardDrawing, GridLinesLeaveTheirEndPointsAndTheBackgroundCoversTheMaximizedArea) {
    Board board;
    board.config.SetLineColor(0x00123456);
    board.config.SetBackground(0x00F0E0D0);
    // Covers the whole grid, which ends at x 788 and y 490, and a few pixels beyond; the default
    // 600 x 400 would end inside the grid.
    board.maximized = {795, 495};
    const QImage image = board.Draw();
    const unsigned line = Rgb(0x00123456);
    const unsigned background = Rgb(0x00F0E0D0);

    // 40 vertical lines from y 10 to 489, 25 horizontal lines from x 8 to 787.
    for (int k = 0; k <= 39; ++k) {
        const int x = 8 + 20 * k;
        EXPECT_EQ(testsupport::PixelRgb(image, x, 10), line) << k;
        EXPECT_EQ(testsupport::PixelRgb(image, x, 489), line) << k;
        EXPECT_EQ(testsupport::PixelRgb(image, x, 9), background) << k;
        // y 255 lies between the horizontal lines at 250 and 270, so only a vertical line wider
        // than one pixel could colour this point.
        EXPECT_EQ(testsupport::PixelRgb(image, x + 1, 255), background) << k;
    }
    for (int k = 0; k <= 24; ++k) {
        const int y = 10 + 20 * k;
        EXPECT_EQ(testsupport::PixelRgb(image, 8, y), line) << k;
        EXPECT_EQ(testsupport::PixelRgb(image, 787, y), line) << k;
        EXPECT_EQ(testsupport::PixelRgb(image, 7, y), background) << k;
    }
    // Each line stops one pixel short: the lower right corner stays unpainted, and beyond the
    // maximized area the board's background is not drawn.
    EXPECT_EQ(testsupport::PixelRgb(image, 788, 490), background);
    EXPECT_EQ(testsupport::PixelRgb(image, 788, 489), line);
    EXPECT_EQ(testsupport::PixelRgb(image, 787, 490), line);
    EXPECT_EQ(testsupport::PixelRgb(image, 8, 491), background);
    EXPECT_EQ(testsupport::PixelRgb(image, 794, 494), background);
    EXPECT_EQ(testsupport::PixelRgb(image, 795, 494), kGrey);
    EXPECT_EQ(testsupport::PixelRgb(image, 794, 495), kGrey);
    EXPECT_FALSE(board.outOfTable);
}

TEST(BoardDrawing, ScrollSizeFollowsTheConfigurationAndStaysInRange) {
    ViewConfig config;
    // 39 columns of 20 plus 8 on either side make 796; 24 lines of 20 plus 10 above and below make
    // 500. In the same way 99 * 50 + 16 = 4966 and 10 * 50 + 20 = 520.
    EXPECT_EQ(BoardScrollSize(config), QSize(796, 500));
    config.SetColumns(99);
    config.SetLines(10);
    config.SetSize(50);
    EXPECT_EQ(BoardScrollSize(config), QSize(4966, 520));
    // Even 10 lines of this size make 20000000000 pixels, beyond 32 bits, so both extents must be
    // capped instead of wrapping round.
    config.SetSize(2000000000);
    EXPECT_EQ(BoardScrollSize(config),
              QSize(kMaxBoardExtent, 2000000000 > 0 ? kMaxBoardExtent : 0));
}

struct FiveCase {
    const char* name;
    WinSegment five;
    std::vector<std::pair<int, int>> cells;  // (line, column) highlighted
    std::vector<std::pair<int, int>> spared; // cells in the five's box left alone
};

class BoardDrawingFive : public ::testing::TestWithParam<FiveCase> {};

TEST_P(BoardDrawingFive, FillsEachCellInPureBlueLessOnePixelAlongEachGridLine) {
    Board board;
    // The segment is set directly, with no stones and no game in progress, so the highlight is all
    // that the cells can show.
    board.table.SetWinSegment(std::make_unique<WinSegment>(GetParam().five));
    const QImage image = board.Draw();
    for (const auto& [l, c] : GetParam().cells) {
        const int left = 8 + 20 * c;
        const int top = 10 + 20 * l;
        EXPECT_EQ(testsupport::PixelRgb(image, left + 2, top + 2), kBlue) << l << "," << c;
        EXPECT_EQ(testsupport::PixelRgb(image, left + 18, top + 18), kBlue) << l << "," << c;
        EXPECT_EQ(testsupport::PixelRgb(image, left + 1, top + 10), kWhite) << l << "," << c;
        EXPECT_EQ(testsupport::PixelRgb(image, left + 19, top + 10), kWhite) << l << "," << c;
        EXPECT_EQ(testsupport::PixelRgb(image, left + 10, top + 1), kWhite) << l << "," << c;
        EXPECT_EQ(testsupport::PixelRgb(image, left + 10, top + 19), kWhite) << l << "," << c;
        EXPECT_EQ(testsupport::PixelRgb(image, left, top + 10), 0u) << "grid line kept";
    }
    for (const auto& [l, c] : GetParam().spared) {
        // The centre of the cell. For the diagonal fives these include corners of the box off the
        // diagonal, which catches a highlight filled as one rectangle.
        EXPECT_EQ(testsupport::PixelRgb(image, 18 + 20 * c, 20 + 20 * l), kWhite) << l << "," << c;
    }
}

// The reversed five runs from column 6 back to column 2 and must highlight nothing, so its cells
// are listed as spared.
INSTANTIATE_TEST_SUITE_P(
    Fives, BoardDrawingFive,
    ::testing::Values(FiveCase{"Horizontal",
                               {3, 2, 3, 6, 1},
                               {{3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}},
                               {{3, 1}, {3, 7}, {2, 4}}},
                      FiveCase{"Vertical",
                               {1, 9, 5, 9, 2},
                               {{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}},
                               {{0, 9}, {6, 9}, {3, 8}}},
                      FiveCase{"Falling",
                               {0, 0, 4, 4, 1},
                               {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}},
                               {{0, 4}, {4, 0}, {1, 0}}},
                      FiveCase{"Rising",
                               {8, 10, 4, 14, 2},
                               {{8, 10}, {7, 11}, {6, 12}, {5, 13}, {4, 14}},
                               {{4, 10}, {8, 14}, {6, 11}}},
                      FiveCase{"Reversed", {3, 6, 3, 2, 1}, {}, {{3, 2}, {3, 4}, {3, 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardDrawing, NoSymbolsAreDrawnWhileNoGameIsInProgress) {
    Board board;
    board.table.Place(0, 0, 1);
    board.table.Place(1, 1, 2);
    const QImage image = board.Draw();
    for (int y = 11; y < 50; ++y) {
        for (int x = 9; x < 48; ++x) {
            if ((x - 8) % 20 != 0 && (y - 10) % 20 != 0) {
                ASSERT_EQ(testsupport::PixelRgb(image, x, y), kWhite) << x << "," << y;
            }
        }
    }
}

struct SymbolCase {
    const char* name;
    int symbol1; // player 1's code
    GameMode mode;
    unsigned xColour; // expected colour of X, as 0x00RRGGBB
    unsigned oColour;
};

// Three different colours, none of them white or the grid's black, so that a symbol drawn in
// another side's colour is noticed.
constexpr std::int32_t kPlayer1 = 0x000000C0;  // red
constexpr std::int32_t kPlayer2 = 0x0000A000;  // green
constexpr std::int32_t kComputer = 0x00B00000; // blue

class BoardDrawingSymbols : public ::testing::TestWithParam<SymbolCase> {};

// Ink of the symbol colour inside the text cell placed at size / 5 from the cell's corner,
// its capitals starting where the default font puts them, and nothing else in the cell.
void ExpectSymbolInCell(const QImage& image, int line, int column, int size, unsigned colour) {
    const QFontMetrics metrics(QApplication::font());
    const int cellLeft = 8 + column * size;
    const int cellTop = 10 + line * size;
    // The division is in whole numbers: cells of 20 and of 24 pixels both put the text 4 pixels
    // in, cells of 50 put it 10 in.
    const QRect box(cellLeft + size / 5, cellTop + size / 5, metrics.horizontalAdvance("W"),
                    metrics.height());
    int ink = 0;
    int topInk = cellTop + size;
    for (int y = cellTop + 1; y < cellTop + size; ++y) {
        for (int x = cellLeft + 1; x < cellLeft + size; ++x) {
            const unsigned pixel = testsupport::PixelRgb(image, x, y);
            if (pixel == kWhite) {
                continue;
            }
            // The comparison is exact, so a pixel blended at the edge of a letter would fail as
            // well as a wrong colour.
            ASSERT_EQ(pixel, colour) << x << "," << y;
            ASSERT_TRUE(box.contains(x, y)) << x << "," << y;
            ++ink;
            topInk = std::min(topInk, y);
        }
    }
    EXPECT_GE(ink, 10);
    // The baseline lies the ascent below the top of the box, and capitals rise capHeight above the
    // baseline. Without ink topInk keeps its start value below the scanned rows.
    EXPECT_EQ(topInk, box.top() + metrics.ascent() - metrics.capHeight());
}

TEST_P(BoardDrawingSymbols, DrawsEachSymbolInTheColourOfItsSide) {
    const SymbolCase& param = GetParam();
    Board board;
    board.config.SetPlayer1Color(kPlayer1);
    board.config.SetPlayer2Color(kPlayer2);
    board.config.SetComputerColor(kComputer);
    board.game.mode = param.mode;
    ASSERT_EQ(board.game.sides.SetSymbolsByPlayer1(param.symbol1), 1);
    // Stones are placed by symbol, not by player: 1 is X and 2 is O, whichever of them player 1
    // holds.
    board.table.Place(2, 3, 1);
    board.table.Place(5, 7, 2);
    const QImage image = board.Draw();
    ExpectSymbolInCell(image, 2, 3, 20, param.xColour);
    ExpectSymbolInCell(image, 5, 7, 20, param.oColour);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, BoardDrawingSymbols,
    ::testing::Values(
        SymbolCase{"SinglePlayer1OnX", 1, GameMode::Single, Rgb(kPlayer1), Rgb(kComputer)},
        SymbolCase{"SinglePlayer1OnO", 2, GameMode::Single, Rgb(kComputer), Rgb(kPlayer1)},
        SymbolCase{"DoublePlayer1OnX", 1, GameMode::Double, Rgb(kPlayer1), Rgb(kPlayer2)},
        SymbolCase{"DoublePlayer1OnO", 2, GameMode::Double, Rgb(kPlayer2), Rgb(kPlayer1)},
        SymbolCase{"NetworkPlayer1OnX", 1, GameMode::Multi, Rgb(kPlayer1), Rgb(kPlayer1)},
        SymbolCase{"NetworkPlayer1OnO", 2, GameMode::Multi, Rgb(kPlayer2), Rgb(kPlayer1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardDrawing, SymbolsMoveInWithTheCellSizeAndAreDrawnOverTheHighlight) {
    for (const int size : {24, 50}) {
        Board board;
        board.config.SetSize(size);
        board.game.mode = GameMode::Double;
        board.table.Place(1, 2, 1);
        const QImage image = board.Draw({1200, 700});
        ExpectSymbolInCell(image, 1, 2, size, 0u);
    }
    Board board;
    board.game.mode = GameMode::Single;
    for (int c = 0; c < 5; ++c) {
        board.table.Place(0, c, 1);
    }
    // FindFive leaves the segment in the table, where DrawBoard finds it for the highlight.
    board.table.FindFive(1);
    ASSERT_NE(board.table.GetWinSegment(), nullptr);
    const QImage image = board.Draw();
    int ink = 0;
    // These bounds are the blue square of cell (0, 0), 10 to 26 across and 12 to 28 down: white
    // round the letter would mean that the text had painted over the highlight.
    for (int y = 12; y < 29; ++y) {
        for (int x = 10; x < 27; ++x) {
            const unsigned pixel = testsupport::PixelRgb(image, x, y);
            ASSERT_TRUE(pixel == kBlue || pixel == 0u) << x << "," << y;
            ink += pixel == 0u ? 1 : 0;
        }
    }
    EXPECT_GE(ink, 10);
}

TEST(BoardDrawing, ReportsCellsBeyondTheTableOnlyWhileDrawingSymbols) {
    Board board;
    // 99 columns end at x 1988, and the symbol check needs white behind column 38, which the
    // default width of 600 would leave grey.
    board.maximized = {2500, 600};
    ASSERT_EQ(board.config.SetColumns(99), 1); // the table keeps its 39 columns
    board.Draw({2500, 600});
    EXPECT_FALSE(board.outOfTable);
    board.game.mode = GameMode::Single;
    board.table.Place(0, 38, 2);
    const QImage image = board.Draw({2500, 600});
    EXPECT_TRUE(board.outOfTable);
    // The grid still covers the configured 99 columns, and the table's cells are drawn.
    EXPECT_EQ(testsupport::PixelRgb(image, 8 + 20 * 99, 20), 0u);
    ExpectSymbolInCell(image, 0, 38, 20, 0u);

    // From here only the lines can exceed the table, so the flag answers for them alone.
    board.config.SetColumns(39);
    ASSERT_EQ(board.config.SetLines(99), 1);
    board.Draw();
    EXPECT_TRUE(board.outOfTable);
    board.config.SetLines(24);
    board.Draw();
    EXPECT_FALSE(board.outOfTable);
}

struct HostileCase {
    std::int64_t columns;
    std::int64_t lines;
    std::int64_t size;
    bool gridStartPainted; // a grid of zero-sized cells has lines of no length
};

class BoardDrawingHostile : public ::testing::TestWithParam<HostileCase> {};

// Values a hand-edited configuration file can hold: the paint must end at once, without
// overflowing, and the scroll size must stay in range.
TEST_P(BoardDrawingHostile, PaintsPromptlyWithoutOverflow) {
    Board board;
    board.game.mode = GameMode::Single;
    board.table.Place(0, 0, 1);
    // The values come in as text through Read, the way a configuration file brings them.
    std::istringstream file("[view_config]\ncolumn = " + std::to_string(GetParam().columns) +
                            "\nlines = " + std::to_string(GetParam().lines) +
                            "\nsize = " + std::to_string(GetParam().size) + "\n");
    ASSERT_EQ(board.config.Read(file), 1);
    // Read must keep even a zero or negative size as written; otherwise the drawing below would be
    // tried with a tamer value.
    ASSERT_EQ(board.config.GetSize(), GetParam().size);
    const QImage image = board.Draw();
    EXPECT_EQ(testsupport::PixelRgb(image, 8, 10), GetParam().gridStartPainted ? 0u : kWhite);
    const QSize scroll = BoardScrollSize(board.config);
    EXPECT_GE(scroll.width(), 0);
    EXPECT_GE(scroll.height(), 0);
    EXPECT_LE(scroll.width(), kMaxBoardExtent);
    EXPECT_LE(scroll.height(), kMaxBoardExtent);
}

// The first row asks for over two thousand million lines one pixel apart, so painting must stop at
// what can be seen; the second makes the products overflow 32 bits.
INSTANTIATE_TEST_SUITE_P(Configurations, BoardDrawingHostile,
                         ::testing::Values(HostileCase{2147483647, 2147483647, 1, true},
                                           HostileCase{2147483647, 2147483647, 2147483647, true},
                                           HostileCase{1000000, 3, 0, false},
                                           HostileCase{-2147483647 - 1, 40, -2147483647 - 1, true},
                                           HostileCase{50, 30, -20, true}));
