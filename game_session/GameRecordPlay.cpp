// The game as a record: written out, started from, and reviewed a move at a time.
#include "game_session/Game.h"
#include "settings/ViewConfig.h"

#include <numeric>

GameRecord Game::Record() const {
    if (review) {
        return *review;
    }
    GameRecord record{board->GetColumns(), board->GetLines(), {}};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        record.moves.push_back({moves[i].cell, moves[i].symbol, moveTimes[i]});
    }
    return record;
}

bool Game::RecordHoldsEveryStone() const {
    if (review) {
        return true;
    }
    std::size_t stones = 0;
    for (std::int32_t line = 0; line < board->GetLines(); ++line) {
        for (std::int32_t column = 0; column < board->GetColumns(); ++column) {
            stones += board->GetCell(line, column) != 0 ? 1 : 0;
        }
    }
    return stones == moves.size();
}

void Game::LoadRecord(const GameRecord& record) {
    StopThinking();
    resultsPending = false;
    review.reset();
    ResetTable();
    CopySymbols();
    computer.SetBehaviour(config.GetBehaviour());
    board->SetColumns(record.columns);
    board->SetLines(record.lines);
    state = {};
    state.mode = GameMode::Double;
    std::int64_t played = 0;
    bool player1 = true;
    for (const RecordedMove& recorded : record.moves) {
        const std::int32_t symbol = player1 ? players.sides.symbol1 : players.sides.symbol2;
        if (board->Place(recorded.cell.line, recorded.cell.column, symbol)) {
            moves.push_back({recorded.cell, symbol, false});
            moveTimes.push_back(recorded.time);
            played += recorded.time;
            state.player1Moves += player1 ? 1 : 0;
            state.player2Moves += player1 ? 0 : 1;
            player1 = !player1;
        }
    }
    state.player1Next = player1;
    // As after any move of a game of two people; before the first, as a game begins.
    state.computerTurn = moves.empty() ? !player1 : true;
    lastMoveTicks = clock();
    // The game time goes on from the time the moves took.
    state.startTicks = static_cast<std::int32_t>(
        std::int64_t{lastMoveTicks} - std::min<std::int64_t>(played, std::int64_t{1} << 30));
    PositionChanged();
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
    Tell([](GameListener& listener) { listener.OnBoardChanged(); });
}

void Game::StartReview(const GameRecord& finished) {
    StopThinking();
    resultsPending = false;
    ResetTable();
    // Shown as a game of two people that is over: its stones and marks are drawn, and no
    // click or key plays on it.
    state = {};
    state.mode = GameMode::Double;
    state.gameOver = true;
    board->SetColumns(finished.columns);
    board->SetLines(finished.lines);
    review = finished;
    // A record that does not give the symbols alternates them, player 1 first.
    bool player1 = true;
    for (RecordedMove& move : review->moves) {
        if (move.symbol == 0) {
            move.symbol = player1 ? players.sides.symbol1 : players.sides.symbol2;
        }
        player1 = !player1;
    }
    PositionChanged();
    Tell([](GameListener& listener) { listener.OnBoardChanged(); });
    ReviewTo(ReviewLength());
}

std::int32_t Game::ReviewLength() const {
    return review ? static_cast<std::int32_t>(review->moves.size()) : 0;
}

void Game::ReviewTo(std::int32_t step) {
    if (!review) {
        return;
    }
    const std::int32_t target = std::clamp(step, 0, ReviewLength());
    while (ReviewStep() > target) {
        const Move move = moves.back();
        moves.pop_back();
        moveTimes.pop_back();
        board->Remove(move.cell.line, move.cell.column);
        PositionChanged();
        Tell([&move](GameListener& listener) { listener.OnStoneRemoved(move); });
    }
    while (ReviewStep() < target) {
        const RecordedMove& next = review->moves[moves.size()];
        if (!board->Place(next.cell.line, next.cell.column, next.symbol)) {
            break; // a record holds no cell twice; a table never takes one twice
        }
        PlaceTimedStone({next.cell, next.symbol, false}, next.time);
    }
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
}
