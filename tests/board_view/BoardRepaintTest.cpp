// The board as DrawBoard and the view paint it, pixel for pixel against a plain rendering
// that paints every layer over everything with QPainter: whatever way the drawing splits its
// work (clip boxes, bands of rows, pixels written straight into the image), it must not show.
#include "board_view/BoardDrawing.h"
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/ColorRef.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "tests/support/GamePosition.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

using testsupport::ModalAnswerer;

namespace {

// Paints the same position twice, once through DrawBoard or the view and once through
// PaintReference, and compares the two images pixel by pixel. The parameterized test builds a
// table and a configuration by hand and calls DrawBoard on an image; the last test loads a game
// into a real document and renders its view's viewport at several scroll positions. FillTable and
// the loaded game share PatternCode, and both tests judge with Difference and then use Count to
// make sure that the reference was not blank. Images start in this grey, so a pixel painted by
// only one side, outside the clip for instance, shows up as a difference.
const QColor kUntouched(0x80, 0x80, 0x80);

bool OnFive(const WinSegment& five, int l, int c) {
    const int fl = five.firstLine;
    const int fc = five.firstColumn;
    const int ll = five.lastLine;
    const int lc = five.lastColumn;
    if (fl == ll || fc == lc) {
        return fl <= l && l <= ll && fc <= c && c <= lc;
    }
    if (c < fc || c > lc) {
        return false;
    }
    return fl < ll ? fl <= l && l <= ll && l - fl == c - fc
                   : ll <= l && l <= fl && l - ll == lc - c;
}

// Player 1's colour is the starting value and stays unless the cell belongs to the other side.
// With symbol1 at 2 and symbol2 at 1 in a single game, a cell of 1 gets the computer's colour and
// a cell of 2 keeps player 1's. In a double game the other side gets player 2's colour instead.
QColor SymbolColour(int cell, const ViewConfig& config, const BoardGameState& game) {
    std::int32_t colour = config.GetPlayer1Color();
    if (cell == 1 && game.sides.symbol1 != 1) {
        colour = game.mode == GameMode::Single && game.sides.symbol2 == 1
                     ? config.GetComputerColor()
                     : config.GetPlayer2Color();
    } else if (cell == 2 && game.sides.symbol2 == 2) {
        if (game.mode == GameMode::Single) {
            colour = config.GetComputerColor();
        } else if (game.mode == GameMode::Double) {
            colour = config.GetPlayer2Color();
        }
    }
    return framework::ToQColor(static_cast<framework::ColorRef>(colour));
}

// Every layer over everything, in document coordinates: the background over the maximized
// area, each grid line as the one-pixel rectangle from its start up to its end point, the
// highlight, and each symbol's text placed by its cell's top-left corner in the painter's
// font without anti-aliasing.
void PaintReference(QPainter& painter, const GameTable& table, const ViewConfig& config,
                    const BoardGameState& game, QSize maximized) {
    const int columns = config.GetColumns();
    const int lines = config.GetLines();
    const int s = config.GetSize();
    const auto colour = [](std::int32_t value) {
        return framework::ToQColor(static_cast<framework::ColorRef>(value));
    };
    painter.fillRect(QRect(QPoint(0, 0), maximized), colour(config.GetBackground()));
    // One line more than there are columns closes the board on the right. The vertical lines stop
    // one pixel above the last horizontal line and the horizontal ones one pixel short of the last
    // vertical line, so their common corner keeps the background: with 39 x 24 cells of 20 pixels
    // that is the pixel (788, 490).
    for (int k = 0; k <= columns; ++k) {
        painter.fillRect(QRect(8 + k * s, 10, 1, lines * s), colour(config.GetLineColor()));
    }
    for (int k = 0; k <= lines; ++k) {
        painter.fillRect(QRect(8, 10 + k * s, columns * s, 1), colour(config.GetLineColor()));
    }
    if (const WinSegment* five = table.GetWinSegment()) {
        for (int l = 0; l < lines; ++l) {
            for (int c = 0; c < columns; ++c) {
                if (OnFive(*five, l, c)) {
                    // The highlight leaves one pixel of background inside the grid lines on each
                    // side. In column 0 with 20-pixel cells the lines are at x 8 and 28 and the
                    // blue runs from 10 to 26.
                    painter.fillRect(QRect(10 + c * s, 12 + l * s, s - 3, s - 3), Qt::blue);
                }
            }
        }
    }
    // The highlight above is painted even with no game in progress; only the symbols depend on the
    // mode.
    if (game.mode == GameMode::None) {
        return;
    }
    QFont font = painter.font();
    // Without anti-aliasing each painted text pixel has exactly the pen's colour, which Count
    // relies on to find symbols.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    // drawText takes the baseline, so the ascent is added to reach it from the top of the text.
    // The metrics are taken for the painter's device to match what is really drawn on it.
    const int ascent = QFontMetrics(font, painter.device()).ascent();
    // The order matters when symbols are larger than their cells: they overlap their neighbours,
    // and the later cell, line by line and left to right, ends up on top.
    for (int l = 0; l < lines; ++l) {
        for (int c = 0; c < columns; ++c) {
            const int cell = table.GetCell(l, c);
            if (cell == 1 || cell == 2) {
                painter.setPen(SymbolColour(cell, config, game));
                painter.drawText(QPoint(8 + c * s + s / 5, 10 + l * s + s / 5 + ascent),
                                 cell == 1 ? "X" : "O");
            }
        }
    }
}

// Empty when the images match, else how many pixels differ and where the first one is.
std::string Difference(const QImage& drawn, const QImage& expected) {
    // Checked first, because the loops below use the drawn image's size to read both images.
    if (drawn.size() != expected.size()) {
        return "the sizes differ";
    }
    int count = 0;
    std::ostringstream first;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != expected.pixel(x, y)) {
                // Only the first mismatch is written down; the others just raise the count.
                if (count++ == 0) {
                    first << std::hex << " first at (" << std::dec << x << ", " << y
                          << "): " << std::hex << drawn.pixel(x, y) << " for "
                          << expected.pixel(x, y);
                }
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first.str();
}

// Exact matches only: a blended shade of the colour does not count.
int Count(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour.rgb() ? 1 : 0;
        }
    }
    return count;
}

// Fills the table's cells with X, O, empty cells and a code that is not drawn, in a pattern
// that sets different symbols side by side.
int PatternCode(int l, int c) {
    const int code = (l * 7 + c * 3 + l * c) % 5;
    return code == 4 ? 1 : code;
}

// Takes its bounds from the table, so the table's size must be set before the call.
void FillTable(GameTable& table) {
    for (int l = 0; l < table.GetLines(); ++l) {
        for (int c = 0; c < table.GetColumns(); ++c) {
            table.Place(l, c, PatternCode(l, c));
        }
    }
}

// The columns and lines configured for drawing are kept apart from the table's own, so that a case
// can draw a board larger than its table.
struct RepaintCase {
    const char* name;
    int columns;
    int lines;
    int size;
    int tableColumns;
    int tableLines;
    // Gives the mode; the test sets the sides from symbol1 in a copy.
    BoardGameState game;
    int symbol1;
    std::optional<WinSegment> five;
    QSize image; // device-independent pixels
    int scale;   // device pixels to a device-independent one
    QPoint scroll;
    QRect clip; // in the image's coordinates; none when empty
    QSize maximized;
    // The result expected from DrawBoard.
    bool outOfTable;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const RepaintCase& param, std::ostream* out) {
    *out << param.name;
}

class BoardRepaint : public ::testing::TestWithParam<RepaintCase> {};

TEST_P(BoardRepaint, GivesThePixelsOfPaintingEveryLayerOverEverything) {
    const RepaintCase& param = GetParam();
    GameTable table;
    ASSERT_EQ(table.SetColumns(param.tableColumns), 1);
    ASSERT_EQ(table.SetLines(param.tableLines), 1);
    FillTable(table);
    BoardGameState game = param.game;
    ASSERT_EQ(game.sides.SetSymbolsByPlayer1(param.symbol1), 1);
    // The five is set by hand, so its cells need not hold equal symbols: only the drawing is
    // tested here.
    if (param.five) {
        table.SetWinSegment(std::make_unique<WinSegment>(*param.five));
    }
    ViewConfig config;
    config.SetColumns(param.columns);
    config.SetLines(param.lines);
    config.SetSize(param.size);
    // The colours hold red in the lowest byte, so 0x000000C0 is a red. They all differ, so that a
    // symbol in the wrong side's colour or a misplaced line shows.
    config.SetBackground(0x00E0F0FF);
    config.SetLineColor(0x00203040);
    config.SetPlayer1Color(0x000000C0);
    config.SetPlayer2Color(0x0000A000);
    config.SetComputerColor(0x00B00000);

    // Both renderings go through this one set-up, so that font, clip, scroll and scale cannot be
    // the cause of a difference.
    const auto paint = [&](const std::function<void(QPainter&)>& board) {
        QImage image(param.image * param.scale, QImage::Format_RGB32);
        // Set before the painter is made, so that it works in device-independent pixels: 700 x 450
        // at scale 2 is an image of 1400 x 900.
        image.setDevicePixelRatio(param.scale);
        image.fill(kUntouched);
        QPainter painter(&image);
        painter.setFont(QApplication::font());
        if (!param.clip.isEmpty()) {
            // Clipped before the translation, which keeps the clip in the image's coordinates.
            // After it, the corner (37, 45) under a scroll of (333, 217) would land at (-296,
            // -172).
            painter.setClipRect(param.clip);
        }
        painter.translate(-param.scroll);
        board(painter);
        painter.end();
        return image;
    };
    // Starts as the opposite of the expected value, so the check below passes only with what
    // DrawBoard returned.
    bool outOfTable = !param.outOfTable;
    const QImage drawn = paint([&](QPainter& painter) {
        board_paint::DrawingContext dc(painter);
        outOfTable = DrawBoard(dc, table, config, game, param.maximized);
    });
    const QImage expected = paint(
        [&](QPainter& painter) { PaintReference(painter, table, config, game, param.maximized); });
    EXPECT_EQ(Difference(drawn, expected), "");
    EXPECT_EQ(outOfTable, param.outOfTable);
    // Not two empty pictures: the reference shows grid lines and, during a game, symbols.
    const bool inProgress = game.mode != GameMode::None;
    EXPECT_GT(Count(expected, framework::ToQColor(0x00203040)), 0);
    // Works both ways: with no game in progress the reference must hold no symbol pixel at all.
    EXPECT_EQ(Count(expected, framework::ToQColor(0x000000C0)) +
                      Count(expected, framework::ToQColor(0x0000A000)) +
                      Count(expected, framework::ToQColor(0x00B00000)) >
                  0,
              inProgress);
}

constexpr BoardGameState kSingle{GameMode::Single, {}};
constexpr BoardGameState kDouble{GameMode::Double, {}};
constexpr BoardGameState kNoGame{GameMode::None, {}};

// The cases vary cell size, scroll, clip, device scale and the five's direction. Where the
// maximized size is smaller than the image, the rest must stay grey except for grid lines and
// symbols: in BeyondTheTable the background ends at x 999 but the last column line is at 8 + 45 *
// 24 = 1088. That case also draws 45 x 30 cells over a table of 40 x 25, the one time DrawBoard
// has to report true.
INSTANTIATE_TEST_SUITE_P(
    Boards, BoardRepaint,
    ::testing::Values(
        RepaintCase{"DefaultTable", 39, 24, 20, 39, 24, kSingle, 1, WinSegment{3, 2, 3, 6, 1},
                    QSize(900, 600), 1, QPoint(0, 0), QRect(), QSize(800, 550), false},
        RepaintCase{"LargestTableScrolled", 99, 99, 20, 99, 99, kSingle, 2,
                    WinSegment{50, 48, 54, 52, 2}, QSize(640, 480), 1, QPoint(1013, 987), QRect(),
                    QSize(1900, 1400), false},
        RepaintCase{"LargeCellsClippedAndScrolled", 30, 20, 50, 30, 20, kDouble, 2,
                    WinSegment{8, 10, 4, 14, 2}, QSize(2600, 700), 1, QPoint(333, 217),
                    QRect(37, 45, 2301, 603), QSize(1200, 800), false},
        RepaintCase{"SmallCellsUnderOverlappingSymbols", 99, 60, 10, 99, 60, kDouble, 1,
                    WinSegment{1, 9, 5, 9, 1}, QSize(1000, 620), 1, QPoint(0, 0),
                    QRect(3, 7, 990, 600), QSize(1000, 620), false},
        RepaintCase{"TinyCells", 99, 99, 4, 99, 99, kSingle, 1, std::nullopt, QSize(500, 420), 1,
                    QPoint(0, 0), QRect(), QSize(500, 420), false},
        RepaintCase{"OddSizeInAThinStrip", 60, 40, 13, 60, 40, kSingle, 2,
                    WinSegment{0, 0, 4, 4, 1}, QSize(800, 560), 1, QPoint(5, 3),
                    QRect(0, 101, 800, 7), QSize(800, 560), false},
        RepaintCase{"BeyondTheTable", 45, 30, 24, 40, 25, kSingle, 1, std::nullopt,
                    QSize(1200, 800), 1, QPoint(0, 0), QRect(), QSize(1000, 700), true},
        RepaintCase{"NoGameInProgress", 39, 24, 20, 39, 24, kNoGame, 1, WinSegment{2, 2, 2, 6, 1},
                    QSize(900, 600), 1, QPoint(0, 0), QRect(), QSize(800, 550), false},
        RepaintCase{"ScaledDevice", 39, 24, 20, 39, 24, kSingle, 1, WinSegment{3, 2, 3, 6, 1},
                    QSize(700, 450), 2, QPoint(40, 30), QRect(13, 21, 600, 400), QSize(650, 420),
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardRepaintView, PaintsScrolledViewsAndPartsOfThemAsTheReference) {
    TemporaryWorkingDirectory folder;
    folder.EnterWithDataFolder();
    RecordingMessageSink messages;
    // Made before the document, so that the document goes first and lets the view go.
    CQuorvelView view;
    CQuorvelDoc document;
    ViewConfig& config = document.GetConfig();
    config.SetColumns(99);
    config.SetLines(99);
    config.SetPlayer1Color(0x000000C0);
    config.SetComputerColor(0x00B00000);
    document.AddView(&view);
    view.OnInitialUpdate();
    // A single game opened on a 99 x 99 table filled with the pattern.
    GamePosition position;
    position.columns = 99;
    position.lines = 99;
    for (int l = 0; l < position.lines; ++l) {
        for (int c = 0; c < position.columns; ++c) {
            position.stones.push_back({l, c, PatternCode(l, c)});
        }
    }
    ASSERT_TRUE(document.GetGame().Load(position.Text()));
    const GameTable& table = document.GetGame().Board();
    ASSERT_EQ(table.GetColumns(), 99);
    // Also tells lines from columns: this cell has code 3, while (97, 98) has 1, so a swapped load
    // would fail here.
    ASSERT_EQ(table.GetCell(98, 97), PatternCode(98, 97));
    ASSERT_EQ(document.GetGame().State().mode, GameMode::Single);
    view.resize(700, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    QWidget& viewport = *view.viewport();
    const QSize maximized = view.screen()->availableGeometry().size();
    struct Look {
        QPoint scroll;
        QRegion region; // of the viewport to paint
    };
    // The whole view; a part of it scrolled past the maximized area; two separate parts.
    const auto compareLooks = [&] {
        for (const Look& look :
             {Look{QPoint(0, 0), QRegion(viewport.rect())},
              Look{QPoint(1234, 911), QRegion(40, 30, 333, 222)},
              Look{QPoint(517, 2), QRegion(0, 0, 100, 400) + QRegion(300, 100, 250, 90)}}) {
            view.horizontalScrollBar()->setValue(look.scroll.x());
            view.verticalScrollBar()->setValue(look.scroll.y());
            // A scroll bar limits the value to its range, so this proves that the wanted place was
            // reached. A failed ASSERT leaves only this lambda, not the test.
            ASSERT_EQ(view.GetScrollPosition(), look.scroll);
            QImage drawn(viewport.size(), QImage::Format_RGB32);
            drawn.fill(kUntouched);
            // Rendering puts the region's corner at the offset given.
            viewport.render(&drawn, look.region.boundingRect().topLeft(), look.region);

            QImage expected(viewport.size(), QImage::Format_RGB32);
            expected.fill(kUntouched);
            QPainter painter(&expected);
            painter.setClipRegion(look.region);
            // The viewport's own background shows wherever the scrolled view reaches past the
            // maximized area, so the reference needs it beneath the board.
            painter.fillRect(expected.rect(), viewport.palette().color(viewport.backgroundRole()));
            painter.translate(-look.scroll);
            painter.setFont(viewport.font());
            // The mode is fixed to a single game, which also holds while the results are shown;
            // the action below checks that it does.
            const BoardGameState game{GameMode::Single, document.GetGame().GetPlayers().sides};
            PaintReference(painter, table, config, game, maximized);
            painter.end();
            EXPECT_EQ(Difference(drawn, expected), "") << look.scroll.x() << "," << look.scroll.y();
            EXPECT_GT(Count(expected, QColor(0xC0, 0, 0)), 0);
        }
    };
    compareLooks();

    // The table holds fives, so a click ends the game: the five found is highlighted behind
    // the results, and the looks are compared again while they are shown.
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    ModalAnswerer answerer;
    // Registered before the click that brings the results up. The comparison has to run inside the
    // action, while the dialog is still open, and accepting the dialog comes last.
    answerer.ExpectAction([&](QWidget* modal) {
        EXPECT_NE(table.GetWinSegment(), nullptr);
        EXPECT_EQ(document.GetGame().State().mode, GameMode::Single);
        compareLooks();
        qobject_cast<QDialog*>(modal)->accept();
    });
    QTest::mouseClick(&viewport, Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_TRUE(answerer.WaitDone());
}

} // namespace
