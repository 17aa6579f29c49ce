#pragma once

#include "computer_player/ComputerPlayer.h"
#include "game_session/GameEvents.h"
#include "game_session/GameRecord.h"
#include "game_session/GameState.h"
#include "game_session/Players.h"
#include "game_table/GameTable.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ComputerThinker;
class GameHistory;
class ViewConfig;

// A day of the local calendar.
struct CalendarDate {
    int day = 1;   // 1 .. 31
    int month = 1; // 1 .. 12
    int year = 1970;
};

// The whole game of one document: the board, the players, the computer player, the game
// state and the moves in the order they were played, with the configuration games are
// started with. Windows hand it the cell the user chose and the commands; it runs the
// steps of the game and tells its listeners what changed. It counts finished games in the
// history it is handed, and is handed the clock (game clock milliseconds) and today's date,
// so that a game can be played without a window or a real clock.
class Game {
public:
    using Clock = std::function<std::int32_t()>;
    using DateSource = std::function<CalendarDate()>;

    Game(const ViewConfig& config, GameHistory* history, Clock clock, DateSource today);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const GameTable& Board() const { return *board; }
    const Players& GetPlayers() const { return players; }
    const GameState& State() const { return state; }
    const ComputerPlayer& Computer() const { return computer; }
    const ViewConfig& Config() const { return config; }
    bool IsGameInProgress() const { return state.IsGameInProgress(); }
    // The stones placed since the game started or was opened, in order.
    std::span<const Move> Moves() const { return moves; }

    void AddListener(GameListener* listener);
    void RemoveListener(GameListener* listener);
    // Where the Master behaviour thinks apart from the game, for its moves and its hints;
    // without one it thinks within the click, as every other behaviour does. An answer is
    // taken only for the position it was asked for: one that comes after the table changed
    // (a move taken back, the game aborted or ended) is dropped.
    void SetThinker(ComputerThinker* value) { thinker = value; }
    // Another program that plays the computer's moves of single games in place of the
    // behaviour (hints keep the behaviour); none: the behaviour plays. Its name is shown in
    // place of "Computer" (empty: "Computer").
    void SetOpponent(ComputerThinker* value) { opponent = value; }
    void SetComputerName(std::string name) { computerName = std::move(name); }
    const std::string& ComputerName() const { return computerName; }

    // The side to move plays on the cell (a click on it, or the key that plays). In a single
    // game the computer answers at once, or later when it thinks apart. A game that ends
    // tells its results (GameListener::OnGameEnded).
    void PlayCell(TableCell cell);

    // Play commands: a game against the computer, a game of two people, the network game
    // that is not offered; a refusal is told as a message (GameListener::OnMessage). Abort
    // ends the game in progress at once: the window has asked the user before.
    void OnSingle();
    void OnDouble();
    void OnMultiplayer();
    void OnAbort();
    // A game of the computer against itself: a double game whose moves come only through
    // PlayForBoth (each side's cell chosen by the caller, as a hint is), not counted.
    void OnComputerVsComputer();
    bool ComputerPlaysBoth() const { return computerPlaysBoth; }
    void PlayForBoth(TableCell cell);
    // The results of the game that ended were closed: the game is counted, the table emptied
    // and no game is in progress any more. Until then nothing acts on the finished game.
    void ResultsClosed();
    bool ResultsPending() const { return resultsPending; }

    // Take back: in a single game the computer's last answer and the human's move before it,
    // so that the human is to move again; in a double game the last move, whose side is to move
    // again. The counters go down with it and the clock runs on. Only the moves played since the
    // game started can be taken back (a game opened from a file holds no order of moves).
    bool CanTakeBack() const;
    void TakeBack();
    // Redo: the moves taken back are played again, in a single game the human's move with the
    // computer's answer, in a double game one move, until another move is played.
    bool CanRedo() const;
    void Redo();
    // A human is to move: a single or double game is being played, not over (nor its
    // results shown), and the computer is not thinking. Player 1 is the human of a single game.
    bool HumanToMove() const;
    bool Player1ToMove() const { return state.mode == GameMode::Single || state.player1Next; }
    // The cell the computer player would choose, with the configured behaviour, for the human
    // to move; none when no human is to move. It plays and counts nothing.
    std::optional<TableCell> Hint();
    // The hint given to `show`: at once, or for the Master behaviour with a thinker when the
    // thinker answers, and then only while the position it was asked for stands.
    using HintAnswer = std::function<void(TableCell)>;
    void AskHint(HintAnswer show);

    // Settings: the table takes the configured dimensions (where it accepts them), the
    // players' names, the computer's behaviour; and the configuration changed (layout or
    // colours), which every window on the table shows.
    void FitTableToConfig();
    void SetPlayerNames(const std::string& player1, const std::string& player2);
    void SetBehaviour(std::int32_t code);
    void ConfigChanged();
    // The rule of the games started from now on; the game in progress keeps its own. A
    // game takes it when it starts, with the side that moves first (the side renju binds).
    void SetRuleOfNextGames(Rule rule) { nextRule = rule; }
    Rule RuleOfNextGames() const { return nextRule; }
    const RuleOfGame& GameRule() const { return board->GetRule(); }
    // Whether the rule forbids the cell to the side to move now (renju's first player).
    bool IsForbiddenToMover(TableCell cell) const;
    // Every cell the rule forbids to the human to move now, line by line; none while the
    // computer thinks or no human is to move.
    std::vector<TableCell> ForbiddenToMover() const;

    // The saved game of the table as it stands, with the time played up to now.
    std::string Save();
    // Reads a saved game in full, then installs what its rules take; the game goes on in the
    // file's mode, not over, nobody having won. False when the header was refused (after its
    // message): the table is then emptied and the rest stays.
    bool Load(std::string_view bytes);
    // After opening: a single game saved while the computer was to move (its turn flag raised)
    // goes on with the computer's move, thought apart or played at once.
    void ResumeComputerTurn();

    std::int32_t ClockNow() const { return clock(); }

    // The game as its moves in order, each with its symbol and the milliseconds it took, on
    // the table's size (in a review, the whole game reviewed).
    GameRecord Record() const;
    // Every stone on the table is one of the moves: false for a game opened from a saved game,
    // whose stones came without their order, so that a record of it would lose them.
    bool RecordHoldsEveryStone() const;
    // A game of two people from a record, on the record's table: its stones placed in order,
    // player 1 first, the sides alternating; the game goes on with the side after the last
    // move, and its time continues from the moves' times.
    void LoadRecord(const GameRecord& record);
    // The game that ended last on this table (by a five, a full table or Abort), kept after
    // its results were closed and its table emptied.
    const std::optional<GameRecord>& LastFinished() const { return lastFinished; }

    // A review of a finished game: the table shows its first `step` moves, starting on the
    // last, as a game of two people that is over; no move is played or taken back on it, and
    // no command starts or aborts a game.
    void StartReview(const GameRecord& finished);
    bool IsReview() const { return review.has_value(); }
    std::int32_t ReviewStep() const { return static_cast<std::int32_t>(moves.size()); }
    std::int32_t ReviewLength() const;
    // Steps to the table after `step` moves (clamped to the game), a stone at a time.
    void ReviewTo(std::int32_t step);

private:
    void PlaySingle(TableCell cell);
    void PlayDouble(TableCell cell);
    // Tests the table for a five of either side and for its end; an end sets gameOver.
    TableTest TestTable();
    void PlaceStone(TableCell cell, std::int32_t symbol, bool byComputer);
    // A stone placed on the board and in the list, the time it took given.
    void PlaceTimedStone(const Move& move, std::int32_t time);
    // No moves, none to redo; the next move's time counts from now.
    void ClearMoves();
    // A move on a cell forbidden to its side is told and refused: true when refused.
    bool RefuseForbidden(TableCell cell, std::int32_t symbol);
    // The next games' rule on the table, the side that moves first being `firstSymbol`'s.
    void TakeRule(std::int32_t firstSymbol);
    void RemoveLastStone();
    void PlayComputerMove();
    // Starts the computer's move apart when a thinker takes it; false when it is to be played
    // at once.
    bool StartThinking();
    // Ends whatever the thinker thinks for this game; the move it thought of is not played.
    void StopThinking();
    // The thinker's answer to the move asked for when the table was at `askedAt`.
    void OnComputerAnswer(std::uint64_t askedAt, std::optional<TableCell> cell);
    // The Master behaviour thinks apart, with a thinker, for the behaviour code given.
    bool ThinksApart(std::int32_t behaviour) const;
    bool RefuseDuringGame();
    // Every change of the stones or of the game played on them.
    void PositionChanged() { ++position; }
    // From the configuration into the game: player 1's symbol, then player 2's, so that
    // player 2's choice wins when both chose the same; the columns, then the lines. A value
    // the table refuses leaves the table's.
    void CopySymbols();
    void StartGame(GameMode mode);
    // The end of a game by a five or a full table, with the last test of the table, and the
    // end of a game by Abort. Each tells the results and waits for them to be closed.
    void EndGame(const TableTest& test);
    void EndAbortedGame();
    // The results told, the finished table kept until ResultsClosed.
    void TellResults(const ResultRows& rows);
    // The results with the winner given; stops the game clock.
    ResultRows Results(ResultRows::Winner winner);
    // Counts the game that just ended in the history (if any) with today's date.
    void RecordStatistics() const;
    // No game in progress, counters and flags cleared; the clock readings and player1Next stay.
    void ClearGameState();
    // An empty table, the symbols X and O, the computer's work area new, no moves.
    void ResetTable();

    template <class Event>
    void Tell(Event&& event) {
        // A listener may go while it is told (a window closed by a dialog): work on a copy.
        const std::vector<GameListener*> current = listeners;
        for (GameListener* listener : current) {
            if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) {
                event(*listener);
            }
        }
    }

    const ViewConfig& config;
    GameHistory* history;
    Clock clock;
    DateSource today;
    std::unique_ptr<GameTable> board = std::make_unique<GameTable>();
    ComputerPlayer computer;
    Players players;
    GameState state;
    std::vector<Move> moves;
    // The milliseconds each of `moves` took, and the clock when the last was placed.
    std::vector<std::int32_t> moveTimes;
    std::int32_t lastMoveTicks = 0;
    // The moves taken back, the last taken back at the end, with their times.
    struct TakenBack {
        Move move;
        std::int32_t time = 0;
    };
    std::vector<TakenBack> redoMoves;
    std::optional<GameRecord> lastFinished;
    std::optional<GameRecord> review;
    std::vector<GameListener*> listeners;
    ComputerThinker* thinker = nullptr;
    ComputerThinker* opponent = nullptr;
    std::string computerName;
    // Counts the changes of the position, so that an answer can tell it is for this one.
    std::uint64_t position = 0;
    // The position the computer's move was asked for, while it thinks.
    std::uint64_t thinkingAt = 0;
    bool resultsPending = false;
    Rule nextRule = Rule::FreeStyle;
    bool computerPlaysBoth = false;
};
