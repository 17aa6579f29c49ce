/*
 * Turns clicks and play commands into the steps of a game on one table. A click goes to the single
 * or the double handler by the mode flag that is raised; the handler tests the table, places a
 * stone, tests again and passes a finished game to EndGame. The gameOver flag decides that the
 * game ends, while the test result handed along with it decides who won. The start commands copy
 * the configuration into the table before they raise a mode flag, and zero the counters before an
 * opening move by the computer is counted.
 */
#include "game_session/GameSession.h"

#include "settings/ViewConfig.h"

#include <utility>

namespace {

void Increment(std::int32_t& counter) {
    counter = Incremented(counter);
}

} // namespace

std::string_view MessageText(SessionMessage message) {
    switch (message) {
    case SessionMessage::GameInProgress:
        return "You cannot play another game until you finish the current one\nor start a new "
               "game from the File menu, option New.";
    case SessionMessage::NotAvailable:
        return "This option is not available in this release.\nSorry for the inconvenience.";
    }
    // Reached only with a value outside the enumeration; the caller then gets an empty text.
    return {};
}

// The table and the configuration are kept by reference, so both must outlive the session; the
// clock and the date source are moved in and owned.
GameSession::GameSession(GameTable& table, const ViewConfig& config, Clock clock, DateSource today)
    : table(table), config(config), clock(std::move(clock)), today(std::move(today)) {}

// Without a positive cell size the click is ignored, and so is a click while neither a single nor
// a double game is active.
void GameSession::OnLButtonUp(SessionPort& port, BoardCell cell, BoardPoint documentPoint) {
    if (config.GetSize() <= 0) {
        return;
    }
    if (state.singleActive == 1) {
        PlaySingleClick(port, cell);
    } else if (state.doubleActive == 1) {
        PlayDoubleClick(port, cell, documentPoint);
    }
}

// Only ever raises gameOver. Lowering it is left to the start commands, ContinueOpenedGame and
// ClearGameState, so a game once found over stays over until one of them runs.
TableTest GameSession::TestTable() {
    const TableTest test = table.TestForEnd();
    if (test.five1 != 0 || test.five2 != 0 || test.over != 0) {
        state.gameOver = 1;
    }
    return test;
}

void GameSession::PlaySingleClick(SessionPort& port, BoardCell cell) {
    // A game opened from a file may already hold a five or a full table: it ends at once.
    if (state.gameOver == 0) {
        TestTable();
    }
    // On an occupied cell nothing is placed or counted and the computer does not answer; control
    // falls through to the last test.
    if (state.gameOver == 0 && table.GetCell(cell.line, cell.column) == 0) {
        table.Place(cell.line, cell.column, table.GetSymbol1());
        RepaintAroundCell(port, cell.line, cell.column);
        Increment(state.player1Moves);
        table.SetComputerTurn(1);
        TestTable();
        // The computer answers only if the human's stone did not end the game, so after a winning
        // stone player 1's count is one ahead of its value before the click and player 2's is
        // unchanged.
        if (state.gameOver == 0) {
            // Not over, so the table has an empty cell for the computer.
            PlayComputerMove(port);
            Increment(state.player2Moves);
            table.SetComputerTurn(0);
        }
    }
    // Again on every click: the computer's move may have ended the game.
    const TableTest test = TestTable();
    if (state.gameOver == 1) {
        EndGame(port, test);
    }
}

// The table is tested before the stone is placed, so an opened game that already holds a five or
// is full ends on the first click without a new stone. An occupied cell returns early, which
// leaves the turn with the same player.
void GameSession::PlayDoubleClick(SessionPort& port, BoardCell cell, BoardPoint documentPoint) {
    if (state.gameOver == 1) {
        return;
    }
    TableTest test = TestTable();
    if (state.gameOver == 0) {
        if (table.GetCell(cell.line, cell.column) != 0) {
            return;
        }
        if (state.player1Next == 1) {
            table.Place(cell.line, cell.column, table.GetSymbol1());
            Increment(state.player1Moves);
        } else {
            table.Place(cell.line, cell.column, table.GetSymbol2());
            Increment(state.player2Moves);
        }
        table.SetComputerTurn(1);
        // Centred on the point shifted by the board origin, not on the cell.
        const std::int64_t s = config.GetSize();
        port.RepaintDocumentRect(
            {documentPoint.x - 2 * s + kBoardLeft, documentPoint.y - 2 * s + kBoardTop,
             documentPoint.x + 2 * s + kBoardLeft, documentPoint.y + 2 * s + kBoardTop});
        // The turn passes only here, after a stone was placed, counted and repainted.
        state.player1Next = state.player1Next == 1 ? 0 : 1;
        test = TestTable();
    }
    if (state.gameOver == 1) {
        EndGame(port, test);
    }
}

// The table chooses and places the stone itself, so its cell is read back from the last move.
// Counting the move is left to the caller.
void GameSession::PlayComputerMove(SessionPort& port) {
    table.ComputerMove();
    RepaintAroundCell(port, table.GetLastMoveLine(), table.GetLastMoveColumn());
}

// The cell and its neighbours to the left, above and above-left.
void GameSession::RepaintAroundCell(SessionPort& port, std::int32_t line,
                                    std::int32_t column) const {
    // With size 20 and column 3 the rectangle spans x from 40 to 80, plus kBoardLeft: columns 2
    // and 3.
    const std::int64_t s = config.GetSize();
    port.RepaintDocumentRect({(column - 1) * s + kBoardLeft, (line - 1) * s + kBoardTop,
                              (column + 1) * s + kBoardLeft, (line + 1) * s + kBoardTop});
}

bool GameSession::RefuseDuringGame(SessionPort& port) const {
    if (!state.IsGameInProgress()) {
        return false;
    }
    port.ShowMessage(SessionMessage::GameInProgress);
    return true;
}

void GameSession::CopySymbols() {
    table.SetSymbolsByPlayer1(config.GetSymbol1());
    table.SetSymbolsByPlayer2(config.GetSymbol2());
}

void GameSession::CopyDimensions() {
    table.SetColumns(config.GetColumns());
    table.SetLines(config.GetLines());
}

void GameSession::StartGameClock() {
    state.player1Moves = 0;
    state.player2Moves = 0;
    state.startTicks = clock();
}

void GameSession::OnSingle(SessionPort& port) {
    if (RefuseDuringGame(port)) {
        return;
    }
    CopySymbols();
    table.SetBehaviour(config.GetBehaviour());
    CopyDimensions();
    state.singleActive = 1;
    state.doubleActive = 0;
    state.multiActive = 0;
    state.gameAborted = 0;
    state.gameOver = 0;
    port.UpdateGameMenus();
    StartGameClock();
    // Any nonzero setting lets the computer open. This must follow StartGameClock, which zeroes
    // the counters and would otherwise wipe out the opening move counted here.
    if (config.GetMove() != 0) {
        table.SetComputerTurn(1);
        PlayComputerMove(port);
        state.player2Moves = 1;
        table.SetComputerTurn(0);
    }
}

void GameSession::OnDouble(SessionPort& port) {
    if (RefuseDuringGame(port)) {
        return;
    }
    CopySymbols();
    CopyDimensions();
    state.singleActive = 0;
    state.doubleActive = 1;
    state.multiActive = 0;
    state.gameAborted = 0;
    // Here the same setting picks the player who begins: 0 gives player 1 the first stone,
    // anything else player 2. No stone is placed until the first click.
    if (config.GetMove() == 0) {
        state.player1Next = 1;
        table.SetComputerTurn(0);
    } else {
        table.SetComputerTurn(1);
        state.player1Next = 0;
    }
    state.gameOver = 0;
    port.UpdateGameMenus();
    StartGameClock();
}

void GameSession::OnMultiplayer(SessionPort& port) {
    if (RefuseDuringGame(port)) {
        return;
    }
    port.ShowMessage(SessionMessage::NotAvailable);
    state.singleActive = 0;
    state.doubleActive = 0;
    state.multiActive = 0;
    state.gameAborted = 0;
    port.UpdateGameMenus();
}

void GameSession::OnAbort(SessionPort& port) {
    // The question is asked only when a game is in progress; a No leaves the state untouched.
    if (!state.IsGameInProgress() || !port.ConfirmAbort()) {
        return;
    }
    // Must be set before the call, since RecordStatistics reads it to count an abort instead of a
    // win or loss.
    state.gameAborted = 1;
    EndAbortedGame(port);
}

// The mode flags, counters and clock readings stay as they are. A table that is already finished
// is noticed at the next click, when the handlers test it again.
void GameSession::ContinueOpenedGame() {
    state.gameAborted = 0;
    state.gameOver = 0;
    state.player1Won = 0;
    state.player2Won = 0;
}
