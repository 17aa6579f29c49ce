#pragma once

#include <cstdint>

// The rule a game is played by: which rows of stones win and which cells a side may not take.
//  - FreeStyle: five or more in a row wins.
//  - Standard: exactly five wins; six or more wins nothing.
//  - Renju: the side that moved first wins by exactly five only and may not make a double
//    three, a double four or an overline (a five made by the same stone still wins); the other
//    side wins by five or more.
//  - Caro: exactly five wins, unless the opponent's stones block both of its ends. The edge of
//    the table does not block, and an overline wins nothing, as in the Gomocup caro league.
enum class Rule : std::int32_t { FreeStyle, Standard, Renju, Caro };

// A rule with the symbol code of the side that moved first (the side renju restricts).
struct RuleOfGame {
    Rule rule = Rule::FreeStyle;
    std::int32_t firstSymbol = 1;
    bool operator==(const RuleOfGame&) const = default;
};
