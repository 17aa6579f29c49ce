// The end of a game: the results, the statistics and the return to no game in progress.
#include "files/ClockDifference.h"
#include "files/CoreText.h"
#include "game_session/Game.h"
#include "settings/GameHistory.h"

std::string Game::Player2Row() const {
    return state.mode == GameMode::Single ? std::string(CORE_TEXT("Core", "Computer"))
                                          : players.player2Name;
}

ResultRows Game::Results(const std::string& winner) {
    const std::int32_t now = clock();
    state.stopTicks = now;
    const std::int32_t seconds = ClockDifference(state.startTicks, now) / 1000;
    ResultRows rows;
    rows.player1 = players.player1Name;
    rows.player2 = Player2Row();
    rows.winner = winner;
    rows.moves = std::to_string(state.player1Moves) + " + " + std::to_string(state.player2Moves);
    rows.time = std::to_string(seconds) + " seconds";
    return rows;
}

void Game::EndGame(const TableTest& test) {
    std::string winner;
    if (test.five1) {
        winner = players.player1Name;
        state.player1Won = true;
    } else if (test.five2 && state.mode == GameMode::Single) {
        winner = CORE_TEXT("Core", "Computer");
        state.player2Won = true;
    } else if (test.five2) {
        winner = players.player2Name;
    } else if (test.over) {
        winner = CORE_TEXT("Core", "nobody");
    }
    const ResultRows rows = Results(winner);
    // The finished table, its five marked, shows behind the results in every window on it.
    Tell([](GameListener& listener) { listener.OnBoardChanged(); });
    TellResults(rows);
}

void Game::EndAbortedGame() {
    TellResults(Results(CORE_TEXT("Core", "nobody (game aborted)")));
}

void Game::TellResults(const ResultRows& rows) {
    // Raised before the telling: the window may close the results before it returns.
    resultsPending = true;
    lastFinished = Record();
    Tell([&rows](GameListener& listener) { listener.OnGameEnded(rows); });
}

void Game::ResultsClosed() {
    if (!resultsPending) {
        return;
    }
    resultsPending = false;
    board->SetWinSegment(nullptr);
    ResetTable();
    RecordStatistics();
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
