// Taking moves back and the hint: both read the game's own list of moves.
#include "computer_player/MasterComputerMove.h"
#include "computer_player/RuleMove.h"
#include "game_session/ComputerThinker.h"
#include "game_session/Game.h"
#include "settings/ViewConfig.h"

#include <utility>

namespace {

void Increment(std::int32_t& counter) {
    counter = Incremented(counter);
}

void Decrement(std::int32_t& counter) {
    if (counter > 0) {
        --counter;
    }
}

} // namespace

bool Game::CanTakeBack() const {
    if (resultsPending || review) {
        return false;
    }
    if (state.mode == GameMode::Single) {
        return std::any_of(moves.begin(), moves.end(),
                           [](const Move& move) { return !move.byComputer; });
    }
    return state.mode == GameMode::Double && !moves.empty();
}

void Game::RemoveLastStone() {
    const Move move = moves.back();
    moves.pop_back();
    redoMoves.push_back({move, moveTimes.back()});
    moveTimes.pop_back();
    board->Remove(move.cell.line, move.cell.column);
    PositionChanged();
    if (move.byComputer ||
        (state.mode == GameMode::Double && move.symbol == players.sides.symbol2)) {
        Decrement(state.player2Moves);
    } else {
        Decrement(state.player1Moves);
    }
    Tell([&move](GameListener& listener) { listener.OnStoneRemoved(move); });
}

void Game::TakeBack() {
    if (!CanTakeBack()) {
        return;
    }
    // A move still being thought about is given up with the human's move before it.
    StopThinking();
    // A five taken back is no longer a win: the five record goes with its stones.
    board->SetWinSegment(nullptr);
    state.gameOver = false;
    if (state.mode == GameMode::Single) {
        while (moves.back().byComputer) {
            RemoveLastStone();
        }
        RemoveLastStone();
        state.computerTurn = false;
    } else {
        RemoveLastStone();
        state.player1Next = !state.player1Next;
        // Back at the start the turn flag is as the game began; after any move it is raised.
        state.computerTurn = moves.empty() ? !state.player1Next : true;
    }
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
}

bool Game::CanRedo() const {
    return !redoMoves.empty() && HumanToMove() &&
           (state.mode == GameMode::Single ? !redoMoves.back().move.byComputer : true);
}

void Game::Redo() {
    if (!CanRedo()) {
        return;
    }
    const auto replay = [this] {
        const TakenBack taken = redoMoves.back();
        redoMoves.pop_back();
        const Move& move = taken.move;
        board->Place(move.cell.line, move.cell.column, move.symbol);
        Increment(move.byComputer || (state.mode == GameMode::Double && !state.player1Next)
                      ? state.player2Moves
                      : state.player1Moves);
        PlaceTimedStone(move, taken.time);
    };
    if (state.mode == GameMode::Single) {
        // The human's move, then the computer's answer as it was played.
        replay();
        while (!redoMoves.empty() && redoMoves.back().move.byComputer) {
            replay();
        }
        state.computerTurn = false;
    } else {
        replay();
        state.player1Next = !state.player1Next;
        state.computerTurn = true;
    }
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
    const TableTest test = TestTable();
    if (state.gameOver) {
        EndGame(test);
    }
}

bool Game::HumanToMove() const {
    return (state.mode == GameMode::Single || state.mode == GameMode::Double) && !state.gameOver &&
           !state.computerThinking && !resultsPending;
}

std::optional<TableCell> Game::Hint() {
    if (!HumanToMove() || !board->HasEmptyCell()) {
        return std::nullopt;
    }
    // The computer player chooses for symbol2: the side to move takes that place.
    const Sides hinted =
        Player1ToMove() ? Sides{players.sides.symbol2, players.sides.symbol1} : players.sides;
    // The computer's own work area stays as it is: the hint is a copy's choice.
    ComputerPlayer adviser = computer;
    adviser.SetBehaviour(config.GetBehaviour());
    board->RecallAnyFive(hinted);
    const TableCell cell = ChooseMoveUnderRule(*board, adviser, hinted);
    if (board->GetCell(cell.line, cell.column) != 0) {
        return std::nullopt;
    }
    return cell;
}

void Game::AskHint(HintAnswer show) {
    if (!ThinksApart(config.GetBehaviour())) {
        if (const std::optional<TableCell> cell = Hint()) {
            show(*cell);
        }
        return;
    }
    if (!HumanToMove() || !board->HasEmptyCell()) {
        return;
    }
    const std::int32_t symbol = Player1ToMove() ? players.sides.symbol1 : players.sides.symbol2;
    if (const std::optional<TableCell> forced = RuleForcedCell(*board, symbol, 3 - symbol)) {
        show(*forced);
        return;
    }
    thinker->Start(
        MasterBoardUnderRule(*board, symbol), symbol,
        [this, askedAt = position, show = std::move(show)](std::optional<TableCell> cell) {
            if (cell && askedAt == position && HumanToMove() &&
                board->GetCell(cell->line, cell->column) == 0) {
                show(*cell);
            }
        });
}
