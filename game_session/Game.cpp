/*
 * Runs a game from start to end: a command sets up players, rule and counters, each cell chosen
 * becomes a stone, and the table is tested for an end around each move. In a single game the
 * computer's reply is either played inside the same call or asked of a ComputerThinker, whose
 * answer re-enters through OnComputerAnswer. The `position` counter ties such an answer to the
 * table it was asked for, so every change of the stones has to advance it. Listeners are told of
 * each change, and `resultsPending` blocks play between a game's end and the closing of its
 * results.
 */
#include "game_session/Game.h"

#include "computer_player/MasterComputerMove.h"
#include "computer_player/RuleMove.h"
#include "files/CoreText.h"
#include "game_session/ComputerThinker.h"
#include "game_session/SavedGameFormat.h"
#include "settings/Behaviour.h"
#include "settings/ViewConfig.h"

#include <limits>
#include <utility>

namespace {

// FitTableToConfig hands the configured dimensions straight to the board, so the two limits must
// not drift apart.
static_assert(ViewConfig::kMaxDimension == GameTable::kMaxDimension,
              "the settings allow the dimensions the table can hold");

void Increment(std::int32_t& counter) {
    counter = Incremented(counter);
}

} // namespace

std::string_view MessageText(SessionMessage message) {
    switch (message) {
    case SessionMessage::GameInProgress:
        return CORE_TEXT("Core", "You cannot play another game until you finish the current "
                                 "one\nor start a new game from the File menu, option New.");
    case SessionMessage::NotAvailable:
        return CORE_TEXT("Core", "This option is not available in this release.\nSorry for the "
                                 "inconvenience.");
    }
    return {};
}

Game::Game(const ViewConfig& config, GameHistory* history, Clock clock, DateSource today)
    : config(config), history(history), clock(std::move(clock)), today(std::move(today)) {}

void Game::AddListener(GameListener* listener) {
    if (listener != nullptr &&
        std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void Game::RemoveListener(GameListener* listener) {
    std::erase(listeners, listener);
}

// A click that comes while the computer thinks is dropped, not kept for later. When the computer
// plays both sides, cells come in through PlayForBoth, which goes around this check.
void Game::PlayCell(TableCell cell) {
    if (config.GetSize() <= 0 || state.computerThinking || resultsPending || computerPlaysBoth) {
        return;
    }
    if (state.mode == GameMode::Single) {
        PlaySingle(cell);
    } else if (state.mode == GameMode::Double) {
        PlayDouble(cell);
    }
}

// Only ever raises gameOver; StartGame and Load lower it. The test is returned as well because
// EndGame needs to know how the table ended.
TableTest Game::TestTable() {
    const TableTest test = board->TestForEnd(players.sides);
    if (test.five1 || test.five2 || test.over) {
        state.gameOver = true;
    }
    return test;
}

// Records a stone and does not put it on the board: PlaySingle, PlayDouble and OnComputerAnswer
// call Place first.
void Game::PlaceStone(TableCell cell, std::int32_t symbol, bool byComputer) {
    // A new move: what was taken back can no longer be played again.
    redoMoves.clear();
    // Taken before PlaceTimedStone moves lastMoveTicks on. The difference is made in 64 bits
    // because two 32-bit readings can lie further apart than 32 bits hold: from -2000000000 to
    // 2000000000 is 4000000000, which is clamped to 2147483647. A clock that went back counts as
    // 0.
    const std::int64_t taken = std::int64_t{clock()} - lastMoveTicks;
    PlaceTimedStone({cell, symbol, byComputer},
                    static_cast<std::int32_t>(std::clamp<std::int64_t>(
                        taken, 0, std::numeric_limits<std::int32_t>::max())));
}

// `moves` and `moveTimes` grow together, so that an index means the same move in both. The
// position advances before the listeners are told, so an answer asked for earlier is already stale
// if one of them acts on the new stone.
void Game::PlaceTimedStone(const Move& move, std::int32_t time) {
    moves.push_back(move);
    moveTimes.push_back(time);
    lastMoveTicks = clock();
    PositionChanged();
    Tell([&move](GameListener& listener) { listener.OnStonePlaced(move); });
}

void Game::ClearMoves() {
    moves.clear();
    moveTimes.clear();
    redoMoves.clear();
    lastMoveTicks = clock();
}

// Must be asked before the stone is placed, since a refusal has to leave the table, counters and
// turn as they were. Only the side whose symbol the rule names as first is bound.
bool Game::RefuseForbidden(TableCell cell, std::int32_t symbol) {
    const RuleOfGame& rule = board->GetRule();
    if (symbol != rule.firstSymbol || !board->IsForbiddenToFirst(cell.line, cell.column)) {
        return false;
    }
    Tell([cell](GameListener& listener) { listener.OnMoveRefused(cell); });
    return true;
}

// The same test as RefuseForbidden, but without telling anyone, so it can be asked for any cell at
// any time.
bool Game::IsForbiddenToMover(TableCell cell) const {
    if (!HumanToMove()) {
        return false;
    }
    const std::int32_t symbol = Player1ToMove() ? players.sides.symbol1 : players.sides.symbol2;
    return symbol == board->GetRule().firstSymbol &&
           board->IsForbiddenToFirst(cell.line, cell.column);
}

std::vector<TableCell> Game::ForbiddenToMover() const {
    if (!HumanToMove()) {
        return {};
    }
    return ForbiddenCellsOf(*board,
                            Player1ToMove() ? players.sides.symbol1 : players.sides.symbol2);
}

// `firstSymbol` comes from players.sides, so CopySymbols has to run before this or the rule would
// bind a symbol of the previous setup.
void Game::TakeRule(std::int32_t firstSymbol) {
    board->SetRule({nextRule, firstSymbol});
}

void Game::PlaySingle(TableCell cell) {
    // A game opened from a file may already hold a five or a full table: it ends at once.
    if (!state.gameOver) {
        TestTable();
    }
    if (!state.gameOver && board->GetCell(cell.line, cell.column) == 0) {
        if (RefuseForbidden(cell, players.sides.symbol1)) {
            return;
        }
        board->Place(cell.line, cell.column, players.sides.symbol1);
        PlaceStone(cell, players.sides.symbol1, false);
        Increment(state.player1Moves);
        state.computerTurn = true;
        // The result is dropped because the table is tested again below; this call only settles
        // gameOver, so that the computer does not answer a winning move.
        TestTable();
        // When StartThinking takes the move, the turn flag stays raised and OnComputerAnswer does
        // the counting, the lowering of the flag and the test for an end.
        if (!state.gameOver && StartThinking()) {
            return; // the rest of the move comes with the answer
        }
        if (!state.gameOver) {
            // Not over, so the table has an empty cell for the computer.
            PlayComputerMove();
            Increment(state.player2Moves);
            state.computerTurn = false;
        }
    }
    // Again on every click: the computer's move may have ended the game.
    const TableTest test = TestTable();
    if (state.gameOver) {
        EndGame(test);
    }
}

void Game::PlayDouble(TableCell cell) {
    // The end was already told when gameOver was raised, so a later click must not tell it a
    // second time.
    if (state.gameOver) {
        return;
    }
    // Tested before the stone as well: a table opened with a five on it ends on this click, and no
    // stone is placed.
    TableTest test = TestTable();
    if (!state.gameOver) {
        if (board->GetCell(cell.line, cell.column) != 0) {
            return;
        }
        const std::int32_t symbol =
            state.player1Next ? players.sides.symbol1 : players.sides.symbol2;
        if (RefuseForbidden(cell, symbol)) {
            return;
        }
        board->Place(cell.line, cell.column, symbol);
        Increment(state.player1Next ? state.player1Moves : state.player2Moves);
        state.computerTurn = true;
        // Told before player1Next is turned, so during OnStonePlaced the side to move is still the
        // one that just played. The symbol and the counter above also depend on the old value.
        PlaceStone(cell, symbol, false);
        state.player1Next = !state.player1Next;
        test = TestTable();
    }
    if (state.gameOver) {
        EndGame(test);
    }
}

void Game::PlayComputerMove() {
    // A cell refused (where a five stands or the table is full) changes nothing.
    if (const std::optional<TableCell> cell = ::ComputerMove(*board, computer, players.sides)) {
        PlaceStone(*cell, players.sides.symbol2, true);
    }
}

bool Game::ThinksApart(std::int32_t behaviour) const {
    return thinker != nullptr && BehaviourOf(behaviour) == Behaviour::Master;
}

// True means the answer will arrive through OnComputerAnswer and the caller must stop there; false
// means the caller plays the move itself with PlayComputerMove. An opponent program comes before
// the thinker and is asked even for forced moves.
bool Game::StartThinking() {
    ComputerThinker* const mover =
        opponent != nullptr ? opponent : (ThinksApart(computer.GetBehaviour()) ? thinker : nullptr);
    // A win or a block the rule makes is played at once by the game's own computer player.
    if (mover == nullptr || (mover == thinker && RuleForcedCell(*board, players.sides.symbol2,
                                                                players.sides.symbol1))) {
        return false;
    }
    // Both are set before Start because OnComputerAnswer drops an answer when the flag is down or
    // `thinkingAt` differs. The position is also captured by value: if the human's stone made it
    // 12, a later change makes it 13 and the answer for 12 is ignored.
    state.computerThinking = true;
    thinkingAt = position;
    mover->Start(MasterBoardUnderRule(*board, players.sides.symbol2), players.sides.symbol2,
                 [this, askedAt = position](std::optional<TableCell> cell) {
                     OnComputerAnswer(askedAt, cell);
                 });
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
    return true;
}

// Stops both without asking which one was started. With the flag down, OnComputerAnswer also
// refuses an answer that still arrives.
void Game::StopThinking() {
    if (thinker != nullptr) {
        thinker->Stop();
    }
    if (opponent != nullptr) {
        opponent->Stop();
    }
    state.computerThinking = false;
}

void Game::OnComputerAnswer(std::uint64_t askedAt, std::optional<TableCell> cell) {
    // Only the move asked for the position on the table, while it is still awaited.
    if (!state.computerThinking || askedAt != thinkingAt || askedAt != position || resultsPending) {
        return;
    }
    // Lowered before the stone is placed, so listeners told of the stone no longer see the
    // computer as thinking.
    state.computerThinking = false;
    board->RecallAnyFive(players.sides);
    // The cell is tested again even though the position matches, so an answer naming a taken cell
    // falls to the game's own computer player.
    if (cell && board->GetCell(cell->line, cell->column) == 0) {
        board->Place(cell->line, cell->column, players.sides.symbol2);
        PlaceStone(*cell, players.sides.symbol2, true);
    } else {
        // No cell from the search (it cannot miss one while a cell is free): chosen here.
        PlayComputerMove();
    }
    Increment(state.player2Moves);
    state.computerTurn = false;
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
    const TableTest test = TestTable();
    if (state.gameOver) {
        EndGame(test);
    }
}

// True tells the caller to give up its command, whether or not a message was told.
bool Game::RefuseDuringGame() {
    // A review shows a finished game: nothing is played on it.
    if (review) {
        return true;
    }
    if (!state.IsGameInProgress()) {
        return false;
    }
    // While the results of the game that ended are open, nothing is told: the finished game
    // takes no command.
    if (!resultsPending) {
        Tell([](GameListener& listener) { listener.OnMessage(SessionMessage::GameInProgress); });
    }
    return true;
}

void Game::CopySymbols() {
    players.sides.SetSymbolsByPlayer1(config.GetSymbol1());
    players.sides.SetSymbolsByPlayer2(config.GetSymbol2());
}

void Game::FitTableToConfig() {
    // A review keeps the table of the game it shows.
    if (review) {
        return;
    }
    board->SetColumns(config.GetColumns());
    board->SetLines(config.GetLines());
}

// The board's stones are not touched here. Callers set symbols, dimensions and rule first, and
// make an opening move of the computer afterwards, since the counters go back to 0 here.
void Game::StartGame(GameMode mode) {
    computerPlaysBoth = false;
    state.mode = mode;
    state.gameAborted = false;
    state.gameOver = false;
    ClearMoves();
    PositionChanged();
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
    state.player1Moves = 0;
    state.player2Moves = 0;
    state.startTicks = clock();
}

void Game::OnSingle() {
    if (RefuseDuringGame()) {
        return;
    }
    CopySymbols();
    computer.SetBehaviour(config.GetBehaviour());
    FitTableToConfig();
    // The rule binds the side that opens: with a move setting of 0 that is player 1, otherwise the
    // computer.
    TakeRule(config.GetMove() != 0 ? players.sides.symbol2 : players.sides.symbol1);
    StartGame(GameMode::Single);
    if (config.GetMove() != 0) {
        state.computerTurn = true;
        if (StartThinking()) {
            return;
        }
        PlayComputerMove();
        // The counter was just set to 0 and this is the first move; when the thinker takes it,
        // OnComputerAnswer counts from 0 to 1 instead.
        state.player2Moves = 1;
        state.computerTurn = false;
    }
}

void Game::OnDouble() {
    if (RefuseDuringGame()) {
        return;
    }
    CopySymbols();
    FitTableToConfig();
    state.player1Next = config.GetMove() == 0;
    state.computerTurn = !state.player1Next;
    TakeRule(state.player1Next ? players.sides.symbol1 : players.sides.symbol2);
    StartGame(GameMode::Double);
}

void Game::OnComputerVsComputer() {
    if (RefuseDuringGame()) {
        return;
    }
    OnDouble();
    // Set after OnDouble because StartGame clears it. The listeners are told once more, since the
    // first notice went out while the flag was still down.
    computerPlaysBoth = true;
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
}

void Game::PlayForBoth(TableCell cell) {
    if (computerPlaysBoth && !resultsPending && state.mode == GameMode::Double) {
        PlayDouble(cell);
    }
}

void Game::OnMultiplayer() {
    if (RefuseDuringGame()) {
        return;
    }
    Tell([](GameListener& listener) { listener.OnMessage(SessionMessage::NotAvailable); });
    state.mode = GameMode::None;
    state.gameAborted = false;
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
}

void Game::OnAbort() {
    if (!state.IsGameInProgress() || resultsPending || review) {
        return;
    }
    // Stopped first, so that no answer can place a stone on a game that is ending.
    StopThinking();
    state.gameAborted = true;
    EndAbortedGame();
}

void Game::SetPlayerNames(const std::string& player1, const std::string& player2) {
    players.player1Name = player1;
    players.player2Name = player2;
    Tell([](GameListener& listener) { listener.OnBoardChanged(); });
}

void Game::SetBehaviour(std::int32_t code) {
    computer.SetBehaviour(code);
}

void Game::ConfigChanged() {
    Tell([](GameListener& listener) { listener.OnLayoutChanged(); });
}

// The players' names stay, and no listener is told; that is left to the caller.
void Game::ResetTable() {
    board->Reset();
    players.sides = {};
    computer.ResetWorkArea();
    state.computerTurn = false;
    ClearMoves();
    PositionChanged();
}

std::string Game::Save() {
    // The game time is measured up to the save.
    state.stopTicks = clock();
    return WriteSavedGame(*board, players, state, computer.GetBehaviour());
}

bool Game::Load(std::string_view bytes) {
    // What the file does not give keeps what an emptied table has.
    SavedGame saved;
    // The file is read into a separate SavedGame filled beforehand with the current dimensions,
    // names, state and behaviour, so a field the file lacks falls back to these. The live game is
    // untouched until the reading is done.
    saved.board->SetColumns(board->GetColumns());
    saved.board->SetLines(board->GetLines());
    saved.players = {players.player1Name, players.player2Name, Sides{}};
    saved.state = state;
    saved.state.computerTurn = false;
    saved.behaviour = computer.GetBehaviour();
    const bool read = ReadSavedGame(bytes, saved, clock());
    StopThinking();
    resultsPending = false;
    computerPlaysBoth = false;

    // The old board goes into `saved` and is freed on return, so a pointer or reference to it must
    // not be kept across Load.
    std::swap(board, saved.board);
    players = saved.players;
    state = saved.state;
    computer.ResetWorkArea();
    computer.SetBehaviour(saved.behaviour);
    // The stones read came without their order, so there is nothing to take back or redo, and the
    // next move's time counts from now.
    ClearMoves();
    // Even after a refused header the document opens, with the emptied table.
    state.gameAborted = false;
    state.gameOver = false;
    state.player1Won = false;
    state.player2Won = false;
    PositionChanged();
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
    Tell([](GameListener& listener) { listener.OnBoardChanged(); });
    return read;
}

void Game::ResumeComputerTurn() {
    if (state.mode != GameMode::Single || !state.computerTurn || state.computerThinking) {
        return;
    }
    // Saved while the computer thought: its move is still owed. A table that holds a five or
    // is full waits for the click that ends the game, as any such table does.
    const TableTest test = board->TestForEnd(players.sides);
    if (test.five1 || test.five2 || test.over || StartThinking()) {
        return;
    }
    PlayComputerMove();
    Increment(state.player2Moves);
    state.computerTurn = false;
    Tell([](GameListener& listener) { listener.OnStateChanged(); });
}
