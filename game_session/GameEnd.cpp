// The end of a game: the results, the statistics and the return to no game in progress.
#include "files/ClockDifference.h"
#include "game_session/Game.h"
#include "settings/GameHistory.h"

// Closes a game in two stages. EndGame and EndAbortedGame stop the clock, gather the facts of the
// game into rows and hand them to the listeners. ResultsClosed runs later, once the results are
// closed: it empties the table, counts the game and clears the state. The counting reads the mode
// and flags that the clearing resets, so the two cannot change places. EnglishRows stands apart
// from this path and only turns such rows into text.
ResultTexts EnglishRows(const ResultRows& rows) {
    ResultTexts texts;
    texts.player1 = rows.player1;
    texts.player2 = rows.againstComputer ? std::string(kComputerRow) : rows.player2;
    switch (rows.winner) {
    case ResultRows::Winner::None:
        break;
    case ResultRows::Winner::Player1:
        texts.winner = rows.player1;
        break;
    case ResultRows::Winner::Player2:
        texts.winner = rows.player2;
        break;
    case ResultRows::Winner::Computer:
        texts.winner = kComputerRow;
        break;
    case ResultRows::Winner::Nobody:
        texts.winner = kNobodyRow;
        break;
    case ResultRows::Winner::Aborted:
        texts.winner = kAbortedRow;
        break;
    }
    texts.moves = std::to_string(rows.player1Moves) + " + " + std::to_string(rows.player2Moves);
    texts.time = std::to_string(rows.seconds) + " seconds";
    return texts;
}

// Reads the clock once, so the stored stop time and the seconds shown agree. It takes the mode
// from the state, so it has to run before ClearGameState.
ResultRows Game::Results(ResultRows::Winner winner) {
    const std::int32_t now = clock();
    state.stopTicks = now;
    ResultRows rows;
    rows.player1 = players.player1Name;
    rows.player2 = players.player2Name;
    rows.againstComputer = state.mode == GameMode::Single;
    rows.winner = winner;
    rows.player1Moves = state.player1Moves;
    rows.player2Moves = state.player2Moves;
    // Whole seconds, the rest dropped: a difference of 12999 ms gives 12.
    rows.seconds = ClockDifference(state.startTicks, now) / 1000;
    return rows;
}

// The order of the tests decides: a five comes before the full table, so a last stone that
// completes a five on the last free cell gives a winner and not Nobody.
void Game::EndGame(const TableTest& test) {
    ResultRows::Winner winner = ResultRows::Winner::None;
    if (test.five1) {
        winner = ResultRows::Winner::Player1;
        state.player1Won = true;
    } else if (test.five2 && state.mode == GameMode::Single) {
        winner = ResultRows::Winner::Computer;
        state.player2Won = true;
    } else if (test.five2) {
        winner = ResultRows::Winner::Player2;
    } else if (test.over) {
        winner = ResultRows::Winner::Nobody;
    }
    const ResultRows rows = Results(winner);
    // The finished table, its five marked, shows behind the results in every window on it.
    Tell([](GameListener& listener) { listener.OnBoardChanged(); });
    TellResults(rows);
}

void Game::EndAbortedGame() {
    TellResults(Results(ResultRows::Winner::Aborted));
}

void Game::TellResults(const ResultRows& rows) {
    // Raised before the telling: the window may close the results before it returns.
    resultsPending = true;
    // Copied before the telling, because a listener that closes the results at once gets the table
    // emptied by ResultsClosed.
    lastFinished = Record();
    Tell([&rows](GameListener& listener) { listener.OnGameEnded(rows); });
}

void Game::ResultsClosed() {
    // A second call finds the flag lowered and returns, so a game is counted once.
    if (!resultsPending) {
        return;
    }
    resultsPending = false;
    board->SetWinSegment(nullptr);
    ResetTable();
    // A double game, the computer's against itself too, is not counted.
    RecordStatistics();
    computerPlaysBoth = false;
    // After RecordStatistics, since with the mode back at None neither of its branches would count
    // anything.
    ClearGameState();
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
    Tell([](GameListener& listener) { listener.OnBoardChanged(); });
}

void Game::RecordStatistics() const {
    if (history == nullptr) {
        return;
    }
    const CalendarDate date = today();
    const std::string text = std::to_string(date.day) + '.' + std::to_string(date.month) + '.' +
                             std::to_string(date.year);
    // The abort is tested before `won`, because an aborted single game arrives here with `won`
    // true while player2Won is unset. A full table has no win flag either: it counts as a win in a
    // single game and as a loss in a network game.
    const auto count = [this, &text](ModeStats& stats, bool won) {
        stats.games = Incremented(stats.games);
        if (state.gameAborted) {
            stats.aborts = Incremented(stats.aborts);
        } else if (won) {
            stats.wins = Incremented(stats.wins);
        } else {
            stats.losses = Incremented(stats.losses);
        }
        stats.lastGame = text;
    };
    // A single game is won unless the computer won it; a network game only when player 1 did.
    if (state.mode == GameMode::Single) {
        count(history->Single(), !state.player2Won);
    } else if (state.mode == GameMode::Multi) {
        count(history->Multi(), state.player1Won);
    }
}

// The clock readings, player1Next and computerTurn keep their values.
void Game::ClearGameState() {
    state.mode = GameMode::None;
    state.computerThinking = false;
    state.gameOver = false;
    state.player1Moves = 0;
    state.player2Moves = 0;
    state.gameAborted = false;
    state.player2Won = false;
    state.player1Won = false;
}
