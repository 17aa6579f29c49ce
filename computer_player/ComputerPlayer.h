#pragma once

#include "computer_player/MoveCandidate.h"
#include "game_table/Sides.h"
#include "game_table/TableCell.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

class GameTable;
class SymbolRows;

// The computer player: its behaviour and its work area (the candidate list, the flags of
// the analyses and the cell it chose), choosing a cell for the computer's side from a board
// it only reads. The cell it chose last stays between moves: when a move finds nothing, the
// cell that the single-stone analysis proposed last is played again.
class ComputerPlayer {
public:
    static constexpr std::int32_t kMaxCandidates = 100;

    // The work area as a new table leaves it: nothing found, the cell (1, 1) chosen.
    void ResetWorkArea();

    void SetBehaviour(std::int32_t code) { behaviour = code; }
    std::int32_t GetBehaviour() const { return behaviour; }

    // The computer's move for symbol2 on `board`: the analyses, the choice by behaviour and
    // the fallbacks. The board's five record must be up to date (RecallAnyFive): while a five
    // stands, the cell kept from before is answered. The caller places it.
    TableCell ChooseMove(const GameTable& board, Sides sides);

    void ClearCandidates();
    void AddCandidate(std::int32_t symbol, std::int32_t column, std::int32_t line,
                      std::int32_t stones, std::int32_t closed);
    int ChooseCandidate(Sides sides) const;
    void CommitChosenMove();
    // A cell the rule makes the move (a win, or the block of one), taken without the analyses.
    void TakeCell(TableCell cell) {
        chosen = cell;
        CommitChosenMove();
    }
    // Each scan analyses symbol2 before symbol1 (the computer's before the human's).
    void ScanFours(const GameTable& board, Sides sides);
    void ScanThrees(const GameTable& board, Sides sides);
    void ScanTwos(const GameTable& board, Sides sides);
    void ScanSingles(const GameTable& board, Sides sides);
    void FindFours(const GameTable& board, std::int32_t symbol);
    void FindThrees(const GameTable& board, std::int32_t symbol);
    void FindTwos(const GameTable& board, std::int32_t symbol);
    void FindSingles(const GameTable& board, std::int32_t symbol);

    // Read access to the work area, for callers that show or check it.
    std::int32_t GetCandidateCount() const { return candidateCount; }
    std::span<const MoveCandidate> GetCandidates() const {
        return {candidates.data(), static_cast<std::size_t>(candidateCount)};
    }
    std::int32_t GetOneFound() const { return oneFound; }
    std::int32_t GetTwoFound() const { return twoFound; }
    std::int32_t GetThreeFound() const { return threeFound; }
    std::int32_t GetFourFound() const { return fourFound; }
    TableCell GetChosenCell() const { return chosen; }
    // The cell of the last move committed.
    TableCell GetLastMove() const { return lastMove; }

private:
    void RandomFallback(const GameTable& board);
    // The Master behaviour's choice: the look-ahead search of master_player/.
    void ChooseAsMaster(const GameTable& board);
    // What every find of an analysis does first: raise the analysis's flag and take the
    // proposed cell as the chosen one.
    void ProposeCell(std::int32_t& flag, std::int32_t column, std::int32_t line);
    // A find of the analyses that list theirs: its cell proposed, then the find listed. The
    // answer is whether the analysis has to go on (see ListState).
    bool ListFind(std::int32_t& flag, const MoveCandidate& find);
    bool ChoiceMadeAnd(std::int32_t flag) const {
        return listState == ListState::kChoiceMade && flag != 0;
    }
    // A move builds one SymbolRows for each side and lets every analysis use them.
    void ScanFoursIn(const SymbolRows& computer, const SymbolRows& human);
    void ScanThreesIn(const SymbolRows& computer, const SymbolRows& human);
    void ScanTwosIn(const SymbolRows& computer, const SymbolRows& human);
    void ScanSinglesIn(const SymbolRows& computer, const SymbolRows& human);
    void FindFoursIn(const SymbolRows& rows);
    void FindThreesIn(const SymbolRows& rows);
    void FindTwosIn(const SymbolRows& rows);
    void FindSinglesIn(const SymbolRows& rows);

    std::int32_t oneFound = 0;
    std::int32_t twoFound = 0;
    std::int32_t threeFound = 0;
    std::int32_t fourFound = 0;
    TableCell lastMove{0, 0};
    TableCell chosen{1, 1};
    std::array<MoveCandidate, kMaxCandidates> candidates{};
    std::int32_t candidateCount = 0;
    // Within ChooseMove the list, once full, is final and so is the choice made from it.
    // If that choice is a cell, no later find changes the move: an analysis then only has to
    // raise its flag and can end at its first find.
    enum class ListState { kNotInMove, kFilling, kChoiceMade, kNoChoice };
    ListState listState = ListState::kNotInMove;
    std::int32_t behaviour = 0;
    // The sides of the scan or move in progress, for the choice made when the list fills.
    Sides sides;
};

// The computer's move as the game makes it: the five record brought up to date, the cell
// chosen and symbol2 placed there. The answer is the cell when it was placed (a five
// standing, or a full table, refuses it).
std::optional<TableCell> ComputerMove(GameTable& board, ComputerPlayer& player, Sides sides);
