#pragma once

#include "game_session/GameState.h"

#include <cstdint>
#include <string>
#include <vector>

// A game set up for a test as a saved game of it: Game::Load(position.Text()) installs it
// the way File > Open does (the game goes on in its mode, not over, nobody having won).
struct GamePosition {
    struct Stone {
        std::int32_t line = 0;
        std::int32_t column = 0;
        std::int32_t code = 1; // 0 to 9: the file gives each cell one digit and a space
    };

    GameMode mode = GameMode::Single;
    std::string player1Name = "Player 1";
    std::string player2Name = "Player 2";
    std::int32_t symbol1 = 1; // player 2 gets the other symbol
    std::int32_t columns = 39;
    std::int32_t lines = 24;
    bool computerTurn = false;
    std::int32_t player1Moves = 0;
    std::int32_t player2Moves = 0;
    std::int64_t elapsedMilliseconds = 0;
    std::int32_t behaviour = 0;
    std::vector<Stone> stones;

    std::string Text() const {
        std::string text = "[quorvel]\n";
        text += mode == GameMode::Double ? "1" : mode == GameMode::Multi ? "2" : "0";
        text += '\n' + player1Name + '\n' + std::to_string(symbol1) + '\n' + player2Name + '\n' +
                std::to_string(3 - symbol1) + '\n';
        text += std::to_string(columns) + ' ' + std::to_string(lines) + '\n';
        text += computerTurn ? "1\n" : "0\n";
        text += std::to_string(player1Moves) + ' ' + std::to_string(player2Moves) + '\n';
        text += std::to_string(elapsedMilliseconds) + '\n' + std::to_string(behaviour) + '\n';
        std::vector<std::int32_t> cells(static_cast<std::size_t>(columns * lines), 0);
        for (const Stone& stone : stones) {
            cells[static_cast<std::size_t>(stone.line * columns + stone.column)] = stone.code;
        }
        for (std::int32_t line = 0; line < lines; ++line) {
            for (std::int32_t column = 0; column < columns; ++column) {
                text += std::to_string(cells[static_cast<std::size_t>(line * columns + column)]);
                text += ' ';
            }
            text += '\n';
        }
        return text;
    }
};
