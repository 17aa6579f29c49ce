/*
 * Drives the running program's board with simulated clicks and keys and checks the game state,
 * dialogs, statistics and painted pixels that follow. The helpers at the top write a saved game as
 * text, which StartOnTable opens so that a test can begin one move away from an ending. GamePlay
 * reaches everything from the active view through its document to that document's game, so its
 * accessors follow the active window and need a started program with a board open. A test that
 * expects a dialog queues the answers in a ModalAnswerer before the input that brings it up, and
 * calls WaitDone before reading what was seen.
 */
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "resources/ResourceIds.h"
#include "settings/GameHistory.h"
#include "shell/Actions.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/DialogClosing.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WidgetImage.h"

#include <QAction>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <string>
#include <vector>

using namespace resources;
using testsupport::AppFixture;
using testsupport::ModalAnswerer;

namespace {

// One occupied cell, line before column as in the table's own calls. The code is the value GetCell
// returns for it: 1 for player 1's X, 2 for player 2's or the computer's O; 0 is an empty cell.
struct Stone {
    int line;
    int column;
    int code;
};

// A saved game of the given mode on a table of 39 x 24 (Ann with X against Bob or the
// computer with O), 12 seconds played.
QByteArray SavedGame(int mode, int moves1, int moves2, const std::vector<Stone>& stones,
                     int columns = 39, int lines = 24) {
    // Starts with every cell empty, so the list names just the taken ones. Stones are not checked
    // against the size: each must lie inside lines x columns. If a cell is listed twice, the later
    // code stands.
    std::vector<std::vector<int>> cells(lines, std::vector<int>(columns, 0));
    for (const Stone& stone : stones) {
        cells[stone.line][stone.column] = stone.code;
    }
    // The move counts are written as given, not derived from the stones. A file can therefore say
    // 8 moves each with seven stones on the table, and the results must show the counts from the
    // file plus the moves played since. The 12000 is the time in milliseconds that the results
    // show as "12 seconds".
    std::string text = "[quorvel]\n" + std::to_string(mode) + "\nAnn\n1\nBob\n2\n" +
                       std::to_string(columns) + " " + std::to_string(lines) + "\n0\n" +
                       std::to_string(moves1) + " " + std::to_string(moves2) + "\n12000\n0\n";
    // The cells follow the header line by line, so the number of values has to agree with the size
    // written there.
    for (const auto& row : cells) {
        for (const int code : row) {
            text += std::to_string(code) + " ";
        }
        text += "\n";
    }
    return QByteArray::fromStdString(text);
}

std::vector<Stone> Row(int line, int firstColumn, int count, int code) {
    std::vector<Stone> stones;
    for (int column = firstColumn; column < firstColumn + count; ++column) {
        stones.push_back({line, column, code});
    }
    return stones;
}

// The first list is taken by value and serves as the result, so the caller's lists stay unchanged.
std::vector<Stone> Joined(std::vector<Stone> a, const std::vector<Stone>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The five rows of the results dialog, read when it opens; then its OK button is clicked.
ModalAnswerer::Action ReadResults(QStringList& rows) {
    // The returned action keeps a reference to rows, so the list must outlive the answerer's run.
    // A failed ASSERT leaves just this lambda, not the test, and rows then stays empty for the
    // caller's own check to catch.
    return [&rows](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The title goes in first, so a complete reading has six entries: title 0, player1 1,
        // player2 2, winner 3, moves 4, time 5.
        rows << dialog->windowTitle();
        for (const char* id : {"player1", "player2", "winner", "moves", "time"}) {
            rows << testsupport::Item<QLabel>(dialog, id)->text();
        }
        QTest::mouseClick(testsupport::Item<QPushButton>(dialog, "ok"), Qt::LeftButton);
    };
}

// A copy of the eight counters, so that the state before a game can be compared with the state
// after it although the frame's history changes in place. The cases below fill it in member order:
// games, wins, losses, aborts, first for single and then for multi.
struct History {
    int singleGames, singleWins, singleLosses, singleAborts;
    int multiGames, multiWins, multiLosses, multiAborts;
    bool operator==(const History&) const = default;
};

History Counts(const GameHistory& history) {
    return {history.Single().games,  history.Single().wins, history.Single().losses,
            history.Single().aborts, history.Multi().games, history.Multi().wins,
            history.Multi().losses,  history.Multi().aborts};
}

class GamePlay : public AppFixture {
protected:
    // Looked up again on each call, so the result changes with the active window. It is null if
    // the active view is not a board view, and the accessors below use it unchecked.
    CQuorvelView* View() const { return dynamic_cast<CQuorvelView*>(Frame()->ActiveView()); }
    CQuorvelDoc* Doc() const { return View()->GetDocument(); }
    const GameTable* Table() const { return &Doc()->GetGame().Board(); }
    const ComputerPlayer& Computer() const { return Doc()->GetGame().Computer(); }
    const GameState& State() const { return Doc()->GetGame().State(); }
    // A real click in the middle of the cell, where the view shows it now.
    void ClickCell(int line, int column) const {
        // The board starts at document point (8, 10) with cells of 20 pixels, and the last 10
        // moves to the cell's middle. Cell (4, 4) gives (98, 100). Subtracting the scroll position
        // turns this into a viewport point, so the cell must be scrolled into view first.
        const QPoint inDocument(8 + column * 20 + 10, 10 + line * 20 + 10);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                          inDocument - View()->GetScrollPosition());
    }
    void Press(Qt::Key key) const { testsupport::PressInDocument(Frame(), key); }
    // Enabled state of Single, Double, Multiplayer, Abort, Players, Table.
    std::vector<bool> GameItems() const {
        // The order here is the order of kIdleItems and kPlayingItems; a change in one needs the
        // same change in the others.
        const Actions& commands = Frame()->GetActions();
        std::vector<bool> items;
        for (const QAction* item :
             {commands.playSingle, commands.playDouble, commands.playMultiplayer,
              commands.playAbort, commands.settingsPlayers, commands.settingsTable}) {
            items.push_back(item->isEnabled());
        }
        return items;
    }
};

// Abort, the fourth entry, is the opposite of the other five: a running game can be aborted, but
// no game can be started and neither players nor table changed until it ends.
const std::vector<bool> kIdleItems{true, true, true, false, true, true};
const std::vector<bool> kPlayingItems{false, false, false, true, false, false};

} // namespace

// A document point and a cell size in pixels, with the line and column they should give.
struct CellCase {
    QPoint point;
    int size;
    TableCell cell;
};

TEST(CellOfPoint, CountsFromTheBoardOriginAndDropsTheFraction) {
    // The origin is subtracted and the rest divided by the size, rounding toward zero. With size
    // 20, x 27 gives 19 / 20 = 0 and x 28 gives column 1. Left of the board x 3 gives -5 / 20 = 0,
    // still column 0, while x -13 gives -21 / 20 = -1. The result is not limited to a table: x 788
    // gives column 39, one past the end of a 39-column table.
    const CellCase cases[] = {
        {{8, 10}, 20, {0, 0}},          {{27, 29}, 20, {0, 0}},   {{28, 30}, 20, {1, 1}},
        {{3, 4}, 20, {0, 0}},           {{788, 10}, 20, {0, 39}}, {{110, 15}, 20, {0, 5}},
        {{-13, 10}, 20, {0, -1}},       {{37, 39}, 30, {0, 0}},   {{38, 40}, 30, {1, 1}},
        {{8, 10 + 23 * 4}, 4, {23, 0}},
    };
    for (const CellCase& c : cases) {
        EXPECT_EQ(CQuorvelView::CellOfPoint(c.point, c.size), c.cell)
            << c.point.x() << "," << c.point.y();
    }
}

// How the opened game is brought to its end: one click on a cell, or F5 confirmed with Yes.
enum class Finish { Click, Abort };

// One ending and what it must leave behind. The results hold the five label texts without the
// window title, which the test puts in front. For Finish::Abort the click is not read, so those
// cases leave it empty.
struct EndCase {
    const char* name;
    int columns; // and lines, of the configuration
    int lines;
    QByteArray savedGame;
    Finish finish;
    Stone click; // the cell clicked (Finish::Click)
    QStringList results;
    History counted; // added to the history 3 2 1 0 / 0 0 0 0
};

class GameEnd : public GamePlay, public ::testing::WithParamInterface<EndCase> {};

// Each game is opened from a file, finished with one real click or with F5 answered Yes,
// and the results, the statistics and the idle state that follows are checked.
TEST_P(GameEnd, ShowsTheResultsCountsTheGameAndReturnsToIdle) {
    const EndCase& c = GetParam();
    ASSERT_TRUE(StartOnTable(c.columns, c.lines, 0, c.savedGame));
    EXPECT_EQ(GameItems(), kPlayingItems);
    // Taken after the program has started, so the check below concerns what this game adds and not
    // the totals the fixture begins with.
    const History before = Counts(*Frame()->GetHistory());
    QStringList rows;
    ModalAnswerer answerer;
    // An abort brings up two dialogs in turn, the question and then the results, so two answers
    // are queued in that order. A click that ends the game brings up the results alone.
    if (c.finish == Finish::Abort) {
        answerer.Expect("Yes").ExpectAction(ReadResults(rows));
        Press(Qt::Key_F5);
    } else {
        answerer.ExpectAction(ReadResults(rows));
        ClickCell(c.click.line, c.click.column);
    }
    // Stops the test if a dialog did not come, since the lines below index into what was seen.
    ASSERT_TRUE(answerer.WaitDone());
    if (c.finish == Finish::Abort) {
        EXPECT_EQ(answerer.seen()[0].text, "Are you sure you want to abort this game?");
        EXPECT_EQ(answerer.seen()[0].caption, "Quorvel");
        EXPECT_EQ(answerer.seen()[0].buttons, (QStringList{"Yes", "No"}));
    }
    EXPECT_EQ(rows, QStringList{"Quorvel results"} + c.results);

    const History after = Counts(*Frame()->GetHistory());
    // All eight differences are compared, so a game counted under the wrong heading fails as well
    // as one not counted.
    const History added{
        after.singleGames - before.singleGames,   after.singleWins - before.singleWins,
        after.singleLosses - before.singleLosses, after.singleAborts - before.singleAborts,
        after.multiGames - before.multiGames,     after.multiWins - before.multiWins,
        after.multiLosses - before.multiLosses,   after.multiAborts - before.multiAborts};
    EXPECT_EQ(added, c.counted);
    // The date of the last game moves only together with its own group's counter. A game that is
    // not counted leaves both dates as the fixture wrote them, with no date at all for multi.
    const QString today = QDate::currentDate().toString("d.M.yyyy");
    EXPECT_EQ(QString::fromStdString(Frame()->GetHistory()->Single().lastGame),
              c.counted.singleGames != 0 ? today : QString("4.5.2026"));
    EXPECT_EQ(QString::fromStdString(Frame()->GetHistory()->Multi().lastGame),
              c.counted.multiGames != 0 ? today : QString());

    EXPECT_FALSE(Doc()->IsGameInProgress());
    // One check for six values: as none of these flags and counts goes below zero, the sum is 0
    // only when each of them is.
    EXPECT_EQ(State().gameOver + State().gameAborted + State().player1Won + State().player2Won +
                  State().player1Moves + State().player2Moves,
              0);
    EXPECT_EQ(Table()->GetWinSegment(), nullptr);
    EXPECT_EQ(Table()->HasEmptyCell(), 1);
    // ASSERT stops at the first cell still taken; EXPECT could report up to 39 x 24 = 936 failures
    // for one table that was not emptied.
    for (int line = 0; line < Table()->GetLines(); ++line) {
        for (int column = 0; column < Table()->GetColumns(); ++column) {
            ASSERT_EQ(Table()->GetCell(line, column), 0) << line << "," << column;
        }
    }
    EXPECT_EQ(GameItems(), kIdleItems);
}

namespace {

// A 3 x 3 table with every cell but the last taken, no five possible.
std::vector<Stone> AllButLast() {
    // Cells are numbered 0 to 7 line by line and the codes alternate, giving 1 2 1 / 2 1 2 / 1 2
    // and a free cell at (2, 2). That is four stones for each side, matching the 4 and 4 moves of
    // the case that uses it.
    std::vector<Stone> stones;
    for (int cell = 0; cell < 8; ++cell) {
        stones.push_back({cell / 3, cell % 3, cell % 2 + 1});
    }
    return stones;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Games, GameEnd,
    ::testing::Values(EndCase{"HumanCompletesFive",
                              39,
                              24,
                              SavedGame(0, 8, 8, Joined(Row(3, 4, 4, 1), Row(10, 4, 3, 2))),
                              Finish::Click,
                              {3, 8, 0},
                              {"Ann", "Computer", "Ann", "9 + 8", "12 seconds"},
                              {1, 1, 0, 0, 0, 0, 0, 0}},
                      EndCase{"ComputerCompletesFive",
                              39,
                              24,
                              SavedGame(0, 4, 4, Row(5, 10, 4, 2)),
                              Finish::Click,
                              {20, 30, 0},
                              {"Ann", "Computer", "Computer", "5 + 5", "12 seconds"},
                              {1, 0, 1, 0, 0, 0, 0, 0}},
                      EndCase{"FullTableCountsAsAWin",
                              3,
                              3,
                              SavedGame(0, 4, 4, AllButLast(), 3, 3),
                              Finish::Click,
                              {2, 2, 0},
                              {"Ann", "Computer", "nobody", "5 + 4", "12 seconds"},
                              {1, 1, 0, 0, 0, 0, 0, 0}},
                      EndCase{"DoubleGameWonByPlayer2IsNotCounted",
                              39,
                              24,
                              SavedGame(1, 4, 4, Joined(Row(5, 10, 4, 2), Row(7, 2, 3, 1))),
                              Finish::Click,
                              {5, 14, 0},
                              {"Ann", "Bob", "Bob", "4 + 5", "12 seconds"},
                              {0, 0, 0, 0, 0, 0, 0, 0}},
                      EndCase{"SavedFiveEndsWithoutAMove",
                              39,
                              24,
                              SavedGame(0, 5, 1, Row(3, 4, 5, 1)),
                              Finish::Click,
                              {12, 20, 0},
                              {"Ann", "Computer", "Ann", "5 + 1", "12 seconds"},
                              {1, 1, 0, 0, 0, 0, 0, 0}},
                      EndCase{"AbortedSingleGame",
                              39,
                              24,
                              SavedGame(0, 2, 2, Row(3, 4, 2, 1)),
                              Finish::Abort,
                              {},
                              {"Ann", "Computer", "nobody (game aborted)", "2 + 2", "12 seconds"},
                              {1, 0, 0, 1, 0, 0, 0, 0}},
                      EndCase{"AbortedNetworkGame",
                              39,
                              24,
                              SavedGame(2, 3, 2, Row(3, 4, 2, 1)),
                              Finish::Abort,
                              {},
                              {"Ann", "Bob", "nobody (game aborted)", "3 + 2", "12 seconds"},
                              {0, 0, 0, 0, 1, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePlay, SingleWhereTheComputerOpensPlacesItsStoneAndRefusesAnOccupiedCell) {
    // The third argument is 1 here, which lets the computer open; with 0, as in the other tests,
    // the human does.
    ASSERT_TRUE(StartOnTable(39, 24, 1));
    EXPECT_EQ(GameItems(), kIdleItems);
    Press(Qt::Key_F2);
    EXPECT_EQ(State().mode, GameMode::Single);
    EXPECT_EQ(GameItems(), kPlayingItems);
    EXPECT_EQ(State().player1Moves, 0);
    EXPECT_EQ(State().player2Moves, 1);
    // The opening cell is asked for rather than assumed, so the test does not depend on where the
    // computer chooses to play.
    const int line = Computer().GetLastMove().line;
    const int column = Computer().GetLastMove().column;
    EXPECT_EQ(Table()->GetCell(line, column), 2);

    ClickCell(line, column);
    EXPECT_EQ(Table()->GetCell(line, column), 2);
    EXPECT_EQ(State().player1Moves, 0);
    EXPECT_EQ(State().player2Moves, 1);

    // A free cell two lines and columns toward the middle: the human's X and the
    // computer's answer in the same click.
    const int freeLine = line >= 2 ? line - 2 : line + 2;
    const int freeColumn = column >= 2 ? column - 2 : column + 2;
    ClickCell(freeLine, freeColumn);
    EXPECT_EQ(Table()->GetCell(freeLine, freeColumn), 1);
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(State().player2Moves, 2);
    EXPECT_EQ(Table()->GetCell(Computer().GetLastMove().line, Computer().GetLastMove().column), 2);
}

TEST_F(GamePlay, DoubleGameOnAScrolledViewAndNoSecondGameDuringIt) {
    // 60 columns of 20 pixels are wider than the window, so the view scrolls.
    ASSERT_TRUE(StartOnTable(60, 24, 0));
    Press(Qt::Key_F3);
    EXPECT_EQ(State().mode, GameMode::Double);
    EXPECT_EQ(State().player1Next, 1);
    View()->horizontalScrollBar()->setValue(100);
    ASSERT_EQ(View()->GetScrollPosition(), QPoint(100, 0));
    // Viewport x 10 is document x 110 after scrolling by 100, and (110 - 8) / 20 = 5, so the stone
    // belongs in column 5. Without the scroll position it would land in column 0.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, QPoint(10, 15));
    EXPECT_EQ(Table()->GetCell(0, 5), 1);
    EXPECT_EQ(State().player1Next, 0);
    // Player 1's red X, drawn in the cell at document x 108..127, window x 8..27.
    const QImage image = testsupport::RenderWidget(*View()->viewport());
    int red = 0;
    // The ranges start one pixel inside the cell, past its grid lines at x 8 and y 10. A lower
    // bound is checked instead of an exact count, so the test does not hang on the precise shape
    // of the X.
    for (int y = 11; y < 30; ++y) {
        for (int x = 9; x < 28; ++x) {
            red += testsupport::PixelRgb(image, x, y) == 0xFF0000u ? 1 : 0;
        }
    }
    EXPECT_GE(red, 10);

    // F2 meanwhile: Single is gray, so its key does nothing.
    ModalAnswerer answerer;
    Press(Qt::Key_F2);
    EXPECT_TRUE(answerer.seen().empty());
    EXPECT_EQ(State().mode, GameMode::Double);
    // The game refuses a second game all the same, when asked for one.
    answerer.Expect("OK");
    // Calls the view's handler directly, past the disabled menu item, to reach the game's own
    // refusal.
    View()->OnSingle();
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_EQ(answerer.seen()[0].caption, "Quorvel");
    EXPECT_EQ(answerer.seen()[0].text,
              "You cannot play another game until you finish the current one\nor start a new "
              "game from the File menu, option New.");
    EXPECT_EQ(State().mode, GameMode::Double);
    EXPECT_NE(State().mode, GameMode::Single);
    EXPECT_EQ(Table()->GetCell(0, 5), 1);

    // Player 2's turn now; a click right of the last column, scrolled into view, places
    // nothing.
    QScrollBar* across = View()->horizontalScrollBar();
    across->setValue(across->maximum());
    // Document x is 8 + 1200 + 5 = 1213, which is column 60 where the last is 59. Scrolled fully
    // right, this strip beside the board is in view.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                      QPoint(8 + 60 * 20 + 5 - View()->GetScrollPosition().x(), 15));
    EXPECT_EQ(State().player2Moves, 0);
    // Scrolls back so that column 5 is in view again. The stone placed there is player 2's, which
    // shows that the click beside the board did not use up the turn.
    across->setValue(100);
    ClickCell(1, 5);
    EXPECT_EQ(Table()->GetCell(1, 5), 2);
    EXPECT_EQ(State().player2Moves, 1);
}

TEST_F(GamePlay, MultiplayerWhileIdleOnlyShowsItsNote) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    ModalAnswerer answerer;
    // This action looks at the icon and so has to close the box itself.
    answerer.ExpectAction([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        box->button(QMessageBox::Ok)->click();
    });
    Press(Qt::Key_F4);
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_EQ(answerer.seen()[0].caption, "Quorvel Note");
    EXPECT_EQ(answerer.seen()[0].text,
              "This option is not available in this release.\nSorry for the inconvenience.");
    EXPECT_FALSE(Doc()->IsGameInProgress());
    EXPECT_EQ(GameItems(), kIdleItems);
}

TEST_F(GamePlay, AbortIsSilentWhileIdleAndAnsweredNoLeavesTheGame) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    ModalAnswerer answerer;
    Press(Qt::Key_F5);
    // That no dialog appears can be seen only by waiting; the pause gives one the time to open.
    QTest::qWait(100);
    EXPECT_TRUE(answerer.seen().empty());

    // Triggers the menu's action directly, which starts the same game as F2.
    Frame()->GetActions().playSingle->trigger();
    ClickCell(4, 4);
    answerer.Expect("No");
    Press(Qt::Key_F5);
    ASSERT_TRUE(answerer.WaitDone());
    // The answerer has watched since before the first F5, so a count of one covers both: nothing
    // came up while idle, and no results followed the No.
    EXPECT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(State().mode, GameMode::Single);
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(Table()->GetCell(4, 4), 1);
    EXPECT_EQ(GameItems(), kPlayingItems);
}

TEST_F(GamePlay, MenuFollowsTheGameOfTheActiveWindow) {
    ASSERT_TRUE(StartOnTable(39, 24, 0, SavedGame(0, 1, 1, Row(3, 4, 1, 1))));
    // Remembered before File > New, because the new document's window becomes the current one.
    QMdiSubWindow* playing = Frame()->MdiArea()->currentSubWindow();
    EXPECT_EQ(GameItems(), kPlayingItems);
    Frame()->GetActions().fileNew->trigger();
    // Makes sure a second window really took over; otherwise the idle check below would say
    // nothing about switching.
    ASSERT_NE(Frame()->MdiArea()->currentSubWindow(), playing);
    EXPECT_EQ(GameItems(), kIdleItems);
    Frame()->MdiArea()->setActiveSubWindow(playing);
    EXPECT_EQ(GameItems(), kPlayingItems);
}

TEST_F(GamePlay, CountersAtTheirLargestValueStayThere) {
    // 2147483647 is the largest 32-bit int, so one more would overflow. The click completes X's
    // five, which raises player 1's count and the single games and wins at once. The computer
    // makes no further move, so player 2's count is merely shown.
    ASSERT_TRUE(StartOnTable(
        39, 24, 0,
        SavedGame(0, 2147483647, 2147483647, Joined(Row(3, 4, 4, 1), Row(10, 4, 3, 2)))));
    // Set on the live history after the program has started, as the frame that owns access to it
    // exists only from then on.
    Frame()->GetHistory()->Single().games = 2147483647;
    Frame()->GetHistory()->Single().wins = 2147483647;
    QStringList rows;
    ModalAnswerer answerer;
    answerer.ExpectAction(ReadResults(rows));
    ClickCell(3, 8);
    ASSERT_TRUE(answerer.WaitDone());
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[4], "2147483647 + 2147483647");
    EXPECT_EQ(Frame()->GetHistory()->Single().games, 2147483647);
    EXPECT_EQ(Frame()->GetHistory()->Single().wins, 2147483647);
}

TEST_F(GamePlay, TheFiveShowsBehindTheResultsThenAnEmptyGridRemains) {
    ASSERT_TRUE(StartOnTable(39, 24, 0, SavedGame(0, 4, 4, Row(3, 4, 4, 1))));
    // The first pixel of the highlight in the five's last cell (line 3, column 8), left of its X.
    const QPoint highlight(10 + 8 * 20 + 1, 12 + 3 * 20 + 1);
    // Starts at a value other than the expected blue, so the test fails if the dialog never opens.
    unsigned behind = 0;
    ModalAnswerer answerer;
    answerer.ExpectAction([&](QWidget* modal) {
        // The board is painted while the results are still open, as closing them empties the table
        // and takes the highlight away.
        behind = testsupport::PixelRgb(testsupport::RenderWidget(*View()->viewport()),
                                       highlight.x(), highlight.y());
        qobject_cast<QDialog*>(modal)->accept();
    });
    ClickCell(3, 8);
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_EQ(behind, 0x0000FFu);
    const QImage after = testsupport::RenderWidget(*View()->viewport());
    EXPECT_EQ(testsupport::PixelRgb(after, highlight.x(), highlight.y()), 0xFFFFFFu);
    // The cell's top-left corner at (168, 70) lies on the grid and is still black, so the white
    // above comes from an emptied cell and not from a board left undrawn.
    EXPECT_EQ(testsupport::PixelRgb(after, 8 + 8 * 20, 10 + 3 * 20), 0u);
}

// The results window shows over the finished game: while it is open the game is not yet
// counted and the table still holds the five; once OK is pressed both change.
TEST_F(GamePlay, TheGameIsCountedAndTheTableEmptiedOnlyOnceTheResultsAreClosed) {
    ASSERT_TRUE(StartOnTable(39, 24, 0, SavedGame(0, 4, 4, Row(3, 4, 4, 1))));
    const History before = Counts(*Frame()->GetHistory());
    // The action fills these three while the dialog is open and they are compared afterwards.
    // Their first values differ from the expected ones, so an action that never ran is noticed.
    History whileOpen{};
    int fiveWhileOpen = 0;
    bool inProgressWhileOpen = false;
    ModalAnswerer answerer;
    answerer.ExpectAction([&](QWidget* modal) {
        whileOpen = Counts(*Frame()->GetHistory());
        for (int column = 4; column <= 8; ++column) {
            fiveWhileOpen += Table()->GetCell(3, column) == 1 ? 1 : 0;
        }
        inProgressWhileOpen = Doc()->IsGameInProgress();
        QDialog* dialog = testsupport::AsDialog(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(testsupport::Item<QPushButton>(dialog, "ok"), Qt::LeftButton);
    });
    ClickCell(3, 8);
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_EQ(whileOpen, before);
    EXPECT_EQ(fiveWhileOpen, 5);
    EXPECT_TRUE(inProgressWhileOpen);
    // Built from the earlier counters with one game and one win added, so the comparison also
    // proves that the other six did not move.
    History counted = before;
    ++counted.singleGames;
    ++counted.singleWins;
    EXPECT_EQ(Counts(*Frame()->GetHistory()), counted);
    int stones = 0;
    for (int line = 0; line < Table()->GetLines(); ++line) {
        for (int column = 0; column < Table()->GetColumns(); ++column) {
            stones += Table()->GetCell(line, column) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(stones, 0);
    EXPECT_FALSE(Doc()->IsGameInProgress());
}
