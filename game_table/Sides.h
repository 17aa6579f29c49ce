#pragma once

#include <cstdint>

// Which symbol code each side plays: symbol1 is player 1's, symbol2 that of player 2 or the
// computer, always the other code. Choice 1 is X, 2 is O; any other choice is refused
// (false) and the codes stay.
struct Sides {
    std::int32_t symbol1 = 1;
    std::int32_t symbol2 = 2;

    bool SetSymbolsByPlayer1(std::int32_t choice) {
        if (choice != 1 && choice != 2) {
            return false;
        }
        symbol1 = choice;
        symbol2 = 3 - choice;
        return true;
    }
    bool SetSymbolsByPlayer2(std::int32_t choice) {
        if (choice != 1 && choice != 2) {
            return false;
        }
        symbol2 = choice;
        symbol1 = 3 - choice;
        return true;
    }
    bool operator==(const Sides&) const = default;
};
