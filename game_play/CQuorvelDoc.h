#pragma once

#include "shell/framework/Document.h"

#include <cstdint>
#include <memory>

class GameTable;
class ViewConfig;

// The document: one table with its game, the settings it is drawn and played with, and the
// state of the game in progress. The settings are read from the configuration file when the
// document is made and written back when it goes, so the document destroyed last decides
// what the file holds. Saved games are read and written by Serialize. The document never
// marks itself modified, so closing it never asks to save.
//
// The game-state fields are read and changed by the view's handlers; a game is in progress
// while one of singleActive, doubleActive and multiActive is 1.
class CQuorvelDoc : public framework::Document {
    Q_OBJECT

public:
    CQuorvelDoc();
    ~CQuorvelDoc() override;

    GameTable* GetTable() const { return table.get(); }
    ViewConfig* GetConfig() const { return config.get(); }
    bool IsGameInProgress() const {
        return singleActive != 0 || doubleActive != 0 || multiActive != 0;
    }

    void Serialize(framework::Archive& archive) override;
    // Opens a saved game: the game goes on in the file's mode, not over, nobody having won.
    bool OnOpenDocument(const QString& path) override;
    // Saves the game with the time played up to now.
    bool OnSaveDocument(const QString& path) override;

    std::int32_t player1Won = 0;   // player 1 won the game that just ended
    std::int32_t player2Won = 0;   // the computer won the single game that just ended
    std::int32_t stopTicks = 0;    // game clock when the game was last stopped or saved
    std::int32_t startTicks = 0;   // game clock at the start of the game
    std::int32_t player1Moves = 0; // moves of player 1 in the current game
    std::int32_t player2Moves = 0; // moves of player 2 or the computer
    std::int32_t gameAborted = 0;  // the current game is being ended by Abort
    std::int32_t gameOver = 0;     // the current game has ended (five or full table)
    std::int32_t multiActive = 0;  // a network game is in progress
    std::int32_t doubleActive = 0; // a game of two people at one table is in progress
    std::int32_t singleActive = 0; // a game against the computer is in progress
    std::int32_t player1Next = 0;  // in a two-person game, player 1 moves next

private:
    std::unique_ptr<GameTable> table;
    std::unique_ptr<ViewConfig> config;
};
