// The game side of the board view: the Play commands, the moves made with the mouse, and the
// end of a game with its results and statistics.
#include "board_view/CQuorvelView.h"
#include "game_play/CQuorvelDoc.h"
#include "game_play/CResultsDlg.h"
#include "game_table/GameTable.h"
#include "resources/ResourceIds.h"
#include "settings/GameHistory.h"
#include "settings/ViewConfig.h"
#include "shell/CMainFrame.h"
#include "shell/framework/GameClock.h"
#include "shell/framework/LocalDate.h"
#include "shell/framework/MessageBox.h"

#include <QMouseEvent>
#include <QRect>
#include <QScrollBar>
#include <algorithm>
#include <limits>

namespace {

// Where the first cell starts in document coordinates.
constexpr std::int32_t kBoardLeft = 8;
// CellOfPoint subtracts this origin and the repaint methods add it, so a change here moves both
// the hit test and the repainted areas.
constexpr std::int32_t kBoardTop = 10;

const char* const kGameInProgress = "You cannot play another game until you finish the current "
                                    "one\nor start a new game from the File menu, option New.";

// Counters come from saved games and the history file as well, so they stop at the largest
// value instead of overflowing.
void Increment(std::int32_t& counter) {
    if (counter < std::numeric_limits<std::int32_t>::max()) {
        ++counter;
    }
}

std::int32_t Incremented(std::int32_t value) {
    Increment(value);
    return value;
}

QString MovesText(const CQuorvelDoc& document) {
    return QString::asprintf("%d + %d", document.player1Moves, document.player2Moves);
}

// Stops the game clock for the results and answers the whole seconds played.
long StopGameClock(CQuorvelDoc& document) {
    // One reading serves both stopTicks and the difference, so the two agree. The division drops
    // the fraction: a difference of 59999 gives 59.
    const std::int32_t now = framework::GameClock();
    document.stopTicks = now;
    return framework::ClockDifference(document.startTicks, now) / 1000;
}

QString TimeText(long seconds) {
    return QString::asprintf("%ld seconds", seconds);
}

} // namespace

void CQuorvelView::MapGameCommands() {
    MapCommand(resources::ID_PLAY_SINGLE, [this] { OnSingle(); });
    MapCommand(resources::ID_PLAY_DOUBLE, [this] { OnDouble(); });
    MapCommand(resources::ID_PLAY_MULTIPLAYER, [this] { OnMultiplayer(); });
    MapCommand(resources::ID_PLAY_ABORT, [this] { OnAbort(); });
}

QPoint CQuorvelView::CellOfPoint(QPoint documentPoint, std::int32_t cellSize) {
    // Division rounds toward zero, so a point in the margin just left of or above the board
    // still belongs to the first column or line.
    const std::int64_t column = (std::int64_t{documentPoint.x()} - kBoardLeft) / cellSize;
    const std::int64_t line = (std::int64_t{documentPoint.y()} - kBoardTop) / cellSize;
    return {static_cast<int>(column), static_cast<int>(line)};
}

void CQuorvelView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OnLButtonUp(event->position().toPoint());
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void CQuorvelView::OnLButtonUp(QPoint point) {
    CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    const std::int32_t cellSize = document->GetConfig()->GetSize();
    // CellOfPoint divides by this size, so a zero must not get past here.
    if (cellSize <= 0) {
        return;
    }
    // The mouse position is relative to the viewport. With the view scrolled by 100, a click at 30
    // is document position 130; RepaintDocumentRect takes the same offset off again.
    const QPoint documentPoint = point + GetScrollPosition();
    const QPoint cell = CellOfPoint(documentPoint, cellSize);
    if (document->singleActive == 1) {
        PlaySingleClick(cell);
    } else if (document->doubleActive == 1) {
        PlayDoubleClick(documentPoint, cell);
    }
}

// Sets gameOver but never clears it, so an ended game stays ended until its state is cleared or a
// game is started or opened. The separate results go back to the caller because EndGame needs them
// to name the winner.
CQuorvelView::TableTest CQuorvelView::TestTable() {
    CQuorvelDoc* document = GetDocument();
    GameTable* table = document->GetTable();
    TableTest test;
    test.five1 = table->HasFive(table->GetSymbol1());
    test.five2 = table->HasFive(table->GetSymbol2());
    test.over = table->IsGameOver();
    if (test.five1 != 0 || test.five2 != 0 || test.over != 0) {
        document->gameOver = 1;
    }
    return test;
}

// Plays a whole round in one call: player 1's stone, the computer's reply and, if either ended the
// game, the results. A click on an occupied cell places nothing but still reaches the test at the
// end.
void CQuorvelView::PlaySingleClick(QPoint cell) {
    CQuorvelDoc* document = GetDocument();
    GameTable* table = document->GetTable();
    const std::int32_t cellSize = document->GetConfig()->GetSize();
    // A game opened from a file may already hold a five or a full table: it ends at once.
    if (document->gameOver == 0) {
        TestTable();
    }
    if (document->gameOver == 0 && table->GetCell(cell.y(), cell.x()) == 0) {
        table->Place(cell.y(), cell.x(), table->GetSymbol1());
        RepaintAroundCell(cell.y(), cell.x(), cellSize);
        Increment(document->player1Moves);
        table->SetComputerTurn(1);
        // Needed before the reply: a five or a full table made by player 1 sets gameOver, and the
        // computer then neither moves nor has a move counted.
        TestTable();
        if (document->gameOver == 0) {
            // Not over, so the table has an empty cell for the computer.
            table->ComputerMove();
            RepaintAroundCell(table->GetLastMoveLine(), table->GetLastMoveColumn(), cellSize);
            Increment(document->player2Moves);
            table->SetComputerTurn(0);
        }
    }
    // Again on every click: the computer's move may have ended the game.
    const TableTest test = TestTable();
    if (document->gameOver == 1) {
        EndGame(test.five1, test.five2, test.over);
    }
}

// Plays one stone for whichever player is next; player1Next alone decides whose symbol is placed
// and whose counter goes up. An occupied cell leaves it unchanged, so the same player tries again.
void CQuorvelView::PlayDoubleClick(QPoint documentPoint, QPoint cell) {
    CQuorvelDoc* document = GetDocument();
    GameTable* table = document->GetTable();
    const std::int64_t cellSize = document->GetConfig()->GetSize();
    if (document->gameOver == 1) {
        return;
    }
    TableTest test = TestTable();
    if (document->gameOver == 0) {
        if (table->GetCell(cell.y(), cell.x()) != 0) {
            return;
        }
        if (document->player1Next == 1) {
            table->Place(cell.y(), cell.x(), table->GetSymbol1());
            Increment(document->player1Moves);
        } else {
            table->Place(cell.y(), cell.x(), table->GetSymbol2());
            Increment(document->player2Moves);
        }
        table->SetComputerTurn(1);
        const std::int64_t x = documentPoint.x();
        const std::int64_t y = documentPoint.y();
        // The area is laid around the mouse point, moved by the board's origin, and not around the
        // cell. With cells of 20 and a click at x = 130 it runs from 130 - 40 + 8 = 98 to 178,
        // which takes in the clicked column from 128 to 148. cellSize is 64 bits wide here so that
        // the products cannot overflow.
        RepaintDocumentRect(x - 2 * cellSize + kBoardLeft, y - 2 * cellSize + kBoardTop,
                            x + 2 * cellSize + kBoardLeft, y + 2 * cellSize + kBoardTop);
        document->player1Next = document->player1Next == 1 ? 0 : 1;
        // Replaces the result from before the stone, since EndGame has to see the five this move
        // may have made.
        test = TestTable();
    }
    if (document->gameOver == 1) {
        EndGame(test.five1, test.five2, test.over);
    }
}

// Takes document coordinates with right and bottom exclusive and asks Qt for a later repaint of
// that part of the viewport; nothing is drawn during the call.
void CQuorvelView::RepaintDocumentRect(std::int64_t left, std::int64_t top, std::int64_t right,
                                       std::int64_t bottom) {
    const QPoint scroll = GetScrollPosition();
    // Far outside the window nothing needs painting; the clamp keeps the rectangle in range.
    const auto clamp = [](std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value, -(1 << 24), 1 << 24));
    };
    // QRect built from two corners includes both, hence the - 1: with no scrolling, a left of 98
    // and a right of 178 give the pixels 98 to 177, a width of 80. The clamp comes after the
    // scroll offset is taken off, so it limits the position in the window.
    const QRect area(QPoint(clamp(left - scroll.x()), clamp(top - scroll.y())),
                     QPoint(clamp(right - scroll.x()) - 1, clamp(bottom - scroll.y()) - 1));
    viewport()->update(area);
}

// The area takes in the cell and its neighbours to the left and above. With cells of 20, column 3
// gives (3 - 1) * 20 + 8 = 48 to (3 + 1) * 20 + 8 = 88, while the cell itself covers 68 to 88.
void CQuorvelView::RepaintAroundCell(std::int32_t line, std::int32_t column,
                                     std::int32_t cellSize) {
    const std::int64_t s = cellSize;
    RepaintDocumentRect((column - 1) * s + kBoardLeft, (line - 1) * s + kBoardTop,
                        (column + 1) * s + kBoardLeft, (line + 1) * s + kBoardTop);
}

// Has to run before the computer's opening move is counted, because it sets both counters to zero.
void CQuorvelView::StartGameClock() {
    CQuorvelDoc* document = GetDocument();
    document->player1Moves = 0;
    document->player2Moves = 0;
    document->startTicks = framework::GameClock();
}

void CQuorvelView::OnSingle() {
    CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    if (document->IsGameInProgress()) {
        framework::AppMessageBox(kGameInProgress);
        return;
    }
    const ViewConfig* config = document->GetConfig();
    GameTable* table = document->GetTable();
    // Player 2's symbol last, so that its choice wins when both chose the same.
    table->SetSymbolsByPlayer1(config->GetSymbol1());
    table->SetSymbolsByPlayer2(config->GetSymbol2());
    table->SetBehaviour(config->GetBehaviour());
    table->SetColumns(config->GetColumns());
    table->SetLines(config->GetLines());
    document->singleActive = 1;
    document->doubleActive = 0;
    document->multiActive = 0;
    document->gameAborted = 0;
    document->gameOver = 0;
    UpdateGameMenus();
    StartGameClock();
    // A nonzero setting lets the computer open. Its stone is counted by assigning 1, as
    // StartGameClock has just zeroed the counter, and the time it takes falls within the game
    // time.
    if (config->GetMove() != 0) {
        table->SetComputerTurn(1);
        table->ComputerMove();
        RepaintAroundCell(table->GetLastMoveLine(), table->GetLastMoveColumn(), config->GetSize());
        document->player2Moves = 1;
        table->SetComputerTurn(0);
    }
}

void CQuorvelView::OnDouble() {
    CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    if (document->IsGameInProgress()) {
        framework::AppMessageBox(kGameInProgress);
        return;
    }
    const ViewConfig* config = document->GetConfig();
    GameTable* table = document->GetTable();
    table->SetSymbolsByPlayer1(config->GetSymbol1());
    table->SetSymbolsByPlayer2(config->GetSymbol2());
    table->SetColumns(config->GetColumns());
    table->SetLines(config->GetLines());
    document->singleActive = 0;
    document->doubleActive = 1;
    document->multiActive = 0;
    document->gameAborted = 0;
    // The setting that lets the computer open a single game lets player 2 open here; no stone is
    // placed until the first click.
    if (config->GetMove() == 0) {
        document->player1Next = 1;
        table->SetComputerTurn(0);
    } else {
        table->SetComputerTurn(1);
        document->player1Next = 0;
    }
    document->gameOver = 0;
    UpdateGameMenus();
    StartGameClock();
}

void CQuorvelView::OnMultiplayer() {
    CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    if (document->IsGameInProgress()) {
        framework::AppMessageBox(kGameInProgress);
        return;
    }
    framework::OwnedMessageBox(
        this, "This option is not available in this release.\nSorry for the inconvenience.",
        "Quorvel Note", QMessageBox::Ok, QMessageBox::Information);
    document->singleActive = 0;
    document->doubleActive = 0;
    document->multiActive = 0;
    document->gameAborted = 0;
    UpdateGameMenus();
}

void CQuorvelView::OnAbort() {
    CQuorvelDoc* document = GetDocument();
    if (document == nullptr || !document->IsGameInProgress()) {
        return;
    }
    if (framework::OwnedMessageBox(this, "Are you sure you want to abort this game?", "Quorvel",
                                   QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::Question) != QMessageBox::Yes) {
        return;
    }
    // RecordStatistics reads this flag to count an abort, so it is set before EndAbortedGame runs.
    document->gameAborted = 1;
    EndAbortedGame();
}

// A running game has already copied symbols and dimensions into its table, so the players and
// table settings are locked together with the Play commands. Without a document or an MdiFrame as
// top-level window nothing changes.
void CQuorvelView::UpdateGameMenus() {
    const CQuorvelDoc* document = GetDocument();
    auto* frame = qobject_cast<framework::MdiFrame*>(window());
    if (document == nullptr || frame == nullptr) {
        return;
    }
    const bool playing = document->IsGameInProgress();
    for (const int id :
         {resources::ID_PLAY_SINGLE, resources::ID_PLAY_DOUBLE, resources::ID_PLAY_MULTIPLAYER,
          resources::ID_SETTINGS_PLAYERS, resources::ID_SETTINGS_TABLE}) {
        frame->EnableMenuItem(id, !playing);
    }
    frame->EnableMenuItem(resources::ID_PLAY_ABORT, playing);
}

// The order matters: clock, names and counters are read first, then the dialog runs, then the
// table is emptied, and the flags are cleared after the statistics have used them. The winner is
// chosen in turn, so five1 takes precedence, and a full table without a five names nobody.
void CQuorvelView::EndGame(int five1, int five2, int over) {
    CQuorvelDoc* document = GetDocument();
    GameTable* table = document->GetTable();
    CResultsDlg results(this);
    // Taken before the dialog opens, so the time it stays on screen does not count.
    const long seconds = StopGameClock(*document);
    results.player1Text = QString::fromStdString(table->GetPlayer1Name());
    results.player2Text = document->singleActive == 1
                              ? QString("Computer")
                              : QString::fromStdString(table->GetPlayer2Name());
    if (five1 != 0) {
        results.winnerText = QString::fromStdString(table->GetPlayer1Name());
        document->player1Won = 1;
    } else if (five2 != 0 && document->singleActive == 1) {
        results.winnerText = "Computer";
        document->player2Won = 1;
    } else if (five2 != 0) {
        results.winnerText = QString::fromStdString(table->GetPlayer2Name());
    } else if (over != 0) {
        results.winnerText = "nobody";
    }
    results.movesText = MovesText(*document);
    results.timeText = TimeText(seconds);
    // The finished table, its five marked, shows behind the dialog in every window on it.
    document->UpdateAllViews(nullptr);
    results.DoModal();
    table->SetWinSegment(nullptr);
    table->Reset();
    RecordStatistics();
    ClearGameState();
    UpdateGameMenus();
    document->UpdateAllViews(nullptr);
}

// Shows the same dialog without testing the table: no winner is set, and gameAborted, set by
// OnAbort, steers RecordStatistics to the abort counter.
void CQuorvelView::EndAbortedGame() {
    CQuorvelDoc* document = GetDocument();
    GameTable* table = document->GetTable();
    CResultsDlg results(this);
    const long seconds = StopGameClock(*document);
    results.player1Text = QString::fromStdString(table->GetPlayer1Name());
    results.player2Text = document->singleActive == 1
                              ? QString("Computer")
                              : QString::fromStdString(table->GetPlayer2Name());
    results.winnerText = "nobody (game aborted)";
    results.movesText = MovesText(*document);
    results.timeText = TimeText(seconds);
    results.DoModal();
    RecordStatistics();
    ClearGameState();
    table->Reset();
    UpdateGameMenus();
    document->UpdateAllViews(nullptr);
}

// Adds one to the games of the mode and one to its aborts, wins or losses, then stores today's
// date. A two-person game matches neither branch and leaves the history as it is. If the top-level
// window is no CMainFrame or has no history, nothing is recorded.
void CQuorvelView::RecordStatistics() {
    const CQuorvelDoc* document = GetDocument();
    auto* frame = qobject_cast<CMainFrame*>(window());
    if (frame == nullptr || frame->GetHistory() == nullptr) {
        return;
    }
    GameHistory* history = frame->GetHistory();
    const framework::LocalDate today = framework::Today();
    const std::string date =
        QString::asprintf("%d.%d.%d", today.day, today.month, today.year).toStdString();
    if (document->singleActive == 1) {
        history->SetSingleGames(Incremented(history->GetSingleGames()));
        if (document->gameAborted == 1) {
            history->SetSingleAborts(Incremented(history->GetSingleAborts()));
        } else if (document->player2Won == 1) {
            history->SetSingleLosses(Incremented(history->GetSingleLosses()));
        } else {
            history->SetSingleWins(Incremented(history->GetSingleWins()));
        }
        history->SetSingleLastGame(date);
    } else if (document->multiActive == 1) {
        history->SetMultiGames(Incremented(history->GetMultiGames()));
        if (document->gameAborted == 1) {
            history->SetMultiAborts(Incremented(history->GetMultiAborts()));
        } else if (document->player1Won == 1) {
            history->SetMultiWins(Incremented(history->GetMultiWins()));
        } else {
            history->SetMultiLosses(Incremented(history->GetMultiLosses()));
        }
        history->SetMultiLastGame(date);
    }
}

// Leaves the table, the two clock values and player1Next alone: the callers empty the table,
// StartGameClock sets startTicks again and OnDouble sets player1Next.
void CQuorvelView::ClearGameState() {
    CQuorvelDoc* document = GetDocument();
    document->singleActive = 0;
    document->doubleActive = 0;
    document->multiActive = 0;
    document->gameOver = 0;
    document->player1Moves = 0;
    document->player2Moves = 0;
    document->gameAborted = 0;
    document->player2Won = 0;
    document->player1Won = 0;
}
