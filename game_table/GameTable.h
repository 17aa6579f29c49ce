#pragma once

#include "computer_player/MoveCandidate.h"
#include "game_table/CellMasks.h"
#include "game_table/WinSegment.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

// The three answers of testing the table after a move: a five of symbol1, a five of
// symbol2, and the end of the game (a five or no empty cell).
struct TableTest {
    int five1 = 0;
    int five2 = 0;
    int over = 0;
};

// The model of one game: the cells with the dimensions in play, the symbols of the two
// sides, the players' names, the computer behaviour, the computer player's work area and
// the record of the last five in a row found. It knows nothing of windows, files or turns.
//
// Cell and symbol codes: 0 empty, 1 X, 2 O; any other non-zero value also occupies a cell.
// Cells are indexed [line][column] in a fixed 100 x 100 array of which `lines` x `columns`
// are in play; cells outside keep their codes while the dimensions shrink.
class GameTable {
public:
    static constexpr std::int32_t kCapacity = 100;    // cells per side of the array
    static constexpr std::int32_t kMaxDimension = 99; // largest number of lines or columns
    static constexpr std::int32_t kMaxCandidates = 100;
    static_assert(kCapacity == kCellArraySide);

    GameTable() = default;
    virtual ~GameTable() = default;
    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    // Construction and reset.
    void ClearCells();
    void ResetWorkArea();
    void Reset();

    // Dimensions: 1..99 accepted (result 1), anything else refused (result 0).
    int SetColumns(std::int32_t n);
    int SetLines(std::int32_t n);
    std::int32_t GetColumns() const { return columns; }
    std::int32_t GetLines() const { return lines; }

    // Cells; positions outside the in-play area are refused (Place) or answered -1 (GetCell).
    int Place(std::int32_t line, std::int32_t column, std::int32_t code);
    std::int32_t GetCell(std::int32_t line, std::int32_t column) const;
    int HasEmptyCell() const;

    // Symbols: choice 1 is X, 2 is O; the other side always gets the other code.
    int SetSymbolsByPlayer1(std::int32_t choice);
    int SetSymbolsByPlayer2(std::int32_t choice);
    std::int32_t GetSymbol1() const { return symbol1; }
    std::int32_t GetSymbol2() const { return symbol2; }

    std::int32_t GetLastMoveColumn() const { return lastMoveColumn; }
    std::int32_t GetLastMoveLine() const { return lastMoveLine; }

    void SetPlayer1Name(const std::string& text) { player1Name = text; }
    void SetPlayer2Name(const std::string& text) { player2Name = text; }
    std::string GetPlayer1Name() const { return player1Name; }
    std::string GetPlayer2Name() const { return player2Name; }

    int SetComputerTurn(std::int32_t value);
    std::int32_t GetComputerTurn() const { return computerTurn; }

    void SetBehaviour(std::int32_t code) { behaviour = code; }
    std::int32_t GetBehaviour() const { return behaviour; }

    const WinSegment* GetWinSegment() const { return winSegment.get(); }
    void SetWinSegment(std::unique_ptr<WinSegment> segment) { winSegment = std::move(segment); }

    // Five in a row and the end of a game.
    int FindFive(std::int32_t symbol);
    int HasFive(std::int32_t symbol);
    void FindAnyFive();
    int IsGameOver();
    std::int32_t GetFiveFound() const { return fiveFound; }
    // HasFive(symbol1), HasFive(symbol2) and IsGameOver(), in this order, with the answers,
    // fiveFound and the recorded segment those three leave. Only the lines through the cells
    // placed since the last test are searched; after any other change of the cells or the
    // dimensions (or before the first test) the whole table is.
    TableTest TestForEnd();
    // What FindAnyFive() leaves, from the same memory as TestForEnd.
    void RecallAnyFive();

    // Computer player: chooses a cell for symbol2 and places it (result 1 when placed).
    // SymbolRows is the analyses' view of the cells, seen from one symbol, as bit masks
    // (computer_player/RowMasks.h).
    class SymbolRows;
    int ComputerMove();
    // The move of the Master behaviour, from the look-ahead search (computer_player/
    // MasterComputerMove.cpp).
    int MasterComputerMove();
    void ClearCandidates();
    void AddCandidate(std::int32_t symbol, std::int32_t column, std::int32_t line,
                      std::int32_t stones, std::int32_t closed);
    int ChooseCandidate() const;
    void CommitChosenMove();
    void ScanFours();
    void ScanThrees();
    void ScanTwos();
    void ScanSingles();
    void FindFours(std::int32_t symbol);
    void FindThrees(std::int32_t symbol);
    void FindTwos(std::int32_t symbol);
    void FindSingles(std::int32_t symbol);

    // Read access to the computer player's work area, for callers that show or check it.
    std::int32_t GetCandidateCount() const { return candidateCount; }
    std::span<const MoveCandidate> GetCandidates() const {
        return {candidates.data(), static_cast<std::size_t>(candidateCount)};
    }
    std::int32_t GetOneFound() const { return oneFound; }
    std::int32_t GetTwoFound() const { return twoFound; }
    std::int32_t GetThreeFound() const { return threeFound; }
    std::int32_t GetFourFound() const { return fourFound; }
    std::int32_t GetChosenColumn() const { return chosenColumn; }
    std::int32_t GetChosenLine() const { return chosenLine; }

private:
    bool InPlay(std::int32_t line, std::int32_t column) const {
        return line >= 0 && line < lines && column >= 0 && column < columns;
    }
    void RandomFallback();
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
    // The end test's memory, kept while only Place changes the cells.
    void ForgetEndTest() { endTestKnown = false; }
    void NotePlaced(std::int32_t line, std::int32_t column);
    // The first five of the symbol in the search's order; none found when there is none.
    FiveSpot FirstFiveOf(std::int32_t symbol) const;
    void LearnWholeTable();
    void RecordFive(const FiveSpot& five, std::int32_t symbol);
    void UpdateFirstFives();
    void RecordAnyFive();

    std::int32_t lines = 24;
    std::int32_t columns = 39;
    CellGrid cells{};
    CellMasks masks; // the cells as bits, kept by Place and ClearCells
    std::int32_t oneFound = 0;
    std::int32_t twoFound = 0;
    std::int32_t threeFound = 0;
    std::int32_t fourFound = 0;
    std::int32_t fiveFound = 0;
    std::int32_t symbol1 = 1;
    std::int32_t symbol2 = 2;
    std::int32_t lastMoveColumn = 0;
    std::int32_t lastMoveLine = 0;
    std::int32_t chosenColumn = 1;
    std::int32_t chosenLine = 1;
    std::int32_t computerTurn = 0;
    std::array<MoveCandidate, kMaxCandidates> candidates{};
    std::int32_t candidateCount = 0;
    // Within ComputerMove the list, once full, is final and so is the choice made from it.
    // If that choice is a cell, no later find changes the move: an analysis then only has to
    // raise its flag and can end at its first find.
    enum class ListState { kNotInMove, kFilling, kChoiceMade, kNoChoice };
    ListState listState = ListState::kNotInMove;
    std::unique_ptr<WinSegment> winSegment;
    std::int32_t behaviour = 0;
    std::string player1Name = "Player 1";
    std::string player2Name = "Player 2";

    // Since the last end test: whether it still describes the table, the first five of
    // each symbol code in the search's order, the empty cells in play, and the cells placed.
    static constexpr std::size_t kPlacedKept = 4;
    bool endTestKnown = false;
    std::array<FiveSpot, 3> firstFive{};
    std::int32_t emptyCells = 0;
    std::array<std::array<std::int32_t, 2>, kPlacedKept> placedCells{};
    std::size_t placedCount = 0;
};
