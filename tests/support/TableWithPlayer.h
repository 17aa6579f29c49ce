/*
 * Gathers a board, its sides and a computer player into one object, so that a test can drive a
 * whole game or one stage of the player's search without passing the parts around. The board is
 * the base class, while the sides and the player are members, and the methods forward to one of
 * the three with the others as arguments. State lives in those parts alone, so a change made
 * directly to a public member shows in the next call.
 */
#pragma once

#include "computer_player/ComputerPlayer.h"
#include "game_table/GameTable.h"

#include <cstdint>
#include <optional>

// The board together with the sides and the computer player, as the computer player's tests
// and benchmarks use them: every call names the board, the sides and the player of one game.
class TableWithPlayer : public GameTable {
public:
    ComputerPlayer player;
    Sides sides;

    // The table, the symbols and the work area as a new game leaves them.
    void Reset() {
        // The qualified name matters: a plain Reset() here would call this method again without
        // end.
        GameTable::Reset();
        sides = {};
        player.ResetWorkArea();
    }

    int SetSymbolsByPlayer1(std::int32_t choice) { return sides.SetSymbolsByPlayer1(choice); }
    int SetSymbolsByPlayer2(std::int32_t choice) { return sides.SetSymbolsByPlayer2(choice); }
    std::int32_t GetSymbol1() const { return sides.symbol1; }
    std::int32_t GetSymbol2() const { return sides.symbol2; }
    void SetBehaviour(std::int32_t code) { player.SetBehaviour(code); }
    std::int32_t GetBehaviour() const { return player.GetBehaviour(); }

    // This name hides the GameTable overload that takes sides, so the base call must be qualified
    // to compile.
    TableTest TestForEnd() { return GameTable::TestForEnd(sides); }
    void FindAnyFive() { GameTable::FindAnyFive(sides); }
    int IsGameOver() { return GameTable::IsGameOver(sides); }
    void RecallAnyFive() { GameTable::RecallAnyFive(sides); }

    // 1 when the computer's stone was placed.
    int ComputerMove() { return ::ComputerMove(*this, player, sides) ? 1 : 0; }
    void ScanFours() { player.ScanFours(*this, sides); }
    void ScanThrees() { player.ScanThrees(*this, sides); }
    void ScanTwos() { player.ScanTwos(*this, sides); }
    void ScanSingles() { player.ScanSingles(*this, sides); }
    // Unlike the scans above, these searches take one symbol from the caller and are not handed
    // the sides.
    void FindFours(std::int32_t symbol) { player.FindFours(*this, symbol); }
    void FindThrees(std::int32_t symbol) { player.FindThrees(*this, symbol); }
    void FindTwos(std::int32_t symbol) { player.FindTwos(*this, symbol); }
    void FindSingles(std::int32_t symbol) { player.FindSingles(*this, symbol); }
    // Receives the sides but no board.
    int ChooseCandidate() const { return player.ChooseCandidate(sides); }
    void ClearCandidates() { player.ClearCandidates(); }
    void AddCandidate(std::int32_t symbol, std::int32_t column, std::int32_t line,
                      std::int32_t stones, std::int32_t closed) {
        player.AddCandidate(symbol, column, line, stones, closed);
    }
    void CommitChosenMove() { player.CommitChosenMove(); }

    std::int32_t GetCandidateCount() const { return player.GetCandidateCount(); }
    // Plain auto drops a reference, so the result is returned by value.
    auto GetCandidates() const { return player.GetCandidates(); }
    std::int32_t GetOneFound() const { return player.GetOneFound(); }
    std::int32_t GetTwoFound() const { return player.GetTwoFound(); }
    std::int32_t GetThreeFound() const { return player.GetThreeFound(); }
    std::int32_t GetFourFound() const { return player.GetFourFound(); }
    TableCell GetChosenCell() const { return player.GetChosenCell(); }
    TableCell GetLastMove() const { return player.GetLastMove(); }
};
