// The end of a game: the results, the statistics and the return to no game in progress.
#include "game_session/GameSession.h"
#include "settings/GameHistory.h"

#include <cstdint>

namespace {

// to - from around the wrap of the 32-bit game clock.
std::int32_t ClockDifference(std::int32_t from, std::int32_t to) {
    // Unsigned subtraction works modulo 2^32, where the signed one could overflow. From 2147483000
    // to -2147483296, a reading taken after the wrap, the result is 1000.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(to) -
                                     static_cast<std::uint32_t>(from));
}

} // namespace

// Depends on singleActive, so the rows must be built before ClearGameState lowers that flag.
std::string GameSession::Player2Row() const {
    return state.singleActive == 1 ? std::string("Computer") : table.GetPlayer2Name();
}

ResultRows GameSession::Results(const std::string& winner) {
    const std::int32_t now = clock();
    state.stopTicks = now;
    // Whole seconds, rounded down: a start at 10000 and a stop at 75500 give 65500 ms, shown as 65
    // seconds.
    const std::int32_t seconds = ClockDifference(state.startTicks, now) / 1000;
    ResultRows rows;
    rows.player1 = table.GetPlayer1Name();
    rows.player2 = Player2Row();
    rows.winner = winner;
    rows.moves = std::to_string(state.player1Moves) + " + " + std::to_string(state.player2Moves);
    rows.time = std::to_string(seconds) + " seconds";
    return rows;
}

// The given test names the winner, with player 1's five taken first, then player 2's, then the
// full table. The won flags set on the way are what RecordStatistics reads later.
void GameSession::EndGame(SessionPort& port, const TableTest& test) {
    std::string winner;
    if (test.five1 != 0) {
        winner = table.GetPlayer1Name();
        state.player1Won = 1;
    } else if (test.five2 != 0 && state.singleActive == 1) {
        winner = "Computer";
        state.player2Won = 1;
    } else if (test.five2 != 0) {
        winner = table.GetPlayer2Name();
    } else if (test.over != 0) {
        winner = "nobody";
    }
    // Built while the counters and the mode still hold the finished game; ShowResults then works
    // from these copies.
    const ResultRows rows = Results(winner);
    // The finished table, its five marked, shows behind the results in every window on it.
    port.RepaintAllViews();
    port.ShowResults(rows);
    table.SetWinSegment(nullptr);
    table.Reset();
    // Must stay ahead of ClearGameState, which lowers the mode and outcome flags this count is
    // chosen by. The port may hand over a null history, and then nothing is counted.
    RecordStatistics(port.History());
    ClearGameState();
    port.UpdateGameMenus();
    port.RepaintAllViews();
}

// No winner is worked out and no won flag is set; gameAborted, raised by OnAbort, steers the
// count.
void GameSession::EndAbortedGame(SessionPort& port) {
    port.ShowResults(Results("nobody (game aborted)"));
    RecordStatistics(port.History());
    ClearGameState();
    table.Reset();
    port.UpdateGameMenus();
    port.RepaintAllViews();
}

void GameSession::RecordStatistics(GameHistory* history) const {
    if (history == nullptr) {
        return;
    }
    const CalendarDate date = today();
    // Numbers are not padded: day 5, month 3, year 2024 gives "5.3.2024".
    const std::string text = std::to_string(date.day) + '.' + std::to_string(date.month) + '.' +
                             std::to_string(date.year);
    if (state.singleActive == 1) {
        history->SetSingleGames(Incremented(history->GetSingleGames()));
        // Checked ahead of the outcome, so each counted game adds to exactly one of aborts, losses
        // and wins besides the total.
        if (state.gameAborted == 1) {
            history->SetSingleAborts(Incremented(history->GetSingleAborts()));
        } else if (state.player2Won == 1) {
            history->SetSingleLosses(Incremented(history->GetSingleLosses()));
        } else {
            // Everything that is neither an abort nor a computer win lands here, a full table
            // without a five included.
            history->SetSingleWins(Incremented(history->GetSingleWins()));
        }
        history->SetSingleLastGame(text);
    } else if (state.multiActive == 1) {
        history->SetMultiGames(Incremented(history->GetMultiGames()));
        if (state.gameAborted == 1) {
            history->SetMultiAborts(Incremented(history->GetMultiAborts()));
        } else if (state.player1Won == 1) {
            // The default is reversed from the single game: without player1Won the game counts as
            // a loss.
            history->SetMultiWins(Incremented(history->GetMultiWins()));
        } else {
            history->SetMultiLosses(Incremented(history->GetMultiLosses()));
        }
        history->SetMultiLastGame(text);
    }
}

// Erases what Results and RecordStatistics read apart from the clock readings, so it belongs after
// both.
void GameSession::ClearGameState() {
    state.singleActive = 0;
    state.doubleActive = 0;
    state.multiActive = 0;
    state.gameOver = 0;
    state.player1Moves = 0;
    state.player2Moves = 0;
    state.gameAborted = 0;
    state.player2Won = 0;
    state.player1Won = 0;
}
