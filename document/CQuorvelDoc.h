#pragma once

#include "game_session/GameEvents.h"
#include "shell/framework/Document.h"

#include <memory>
#include <string>
#include <string_view>

class Game;
class GameHistory;
class MasterThinker;
class ViewConfig;

// The document: the settings its table is drawn and played with, and the game played on
// it, told to every window on it. The settings are read from the configuration file when the
// document is made and written back when it goes, so the document destroyed last decides what
// the file holds. Settings changed through it are shown by every window on the table. A saved
// game is the game's own bytes. The document never marks itself modified, so closing it never
// asks to save.
class CQuorvelDoc : public framework::Document, private GameListener {
    Q_OBJECT

public:
    // Finished games are counted in `history` (none: not counted).
    explicit CQuorvelDoc(GameHistory* history = nullptr);
    ~CQuorvelDoc() override;

    Game& GetGame() const { return *game; }
    ViewConfig& GetConfig() const { return *config; }
    bool IsGameInProgress() const;

    // What the settings dialogs chose, for every window on the table.
    struct PlayersChoice {
        std::string player1Name;
        std::string player2Name;
        std::int32_t player1Color = 0;
        std::int32_t player2Color = 0;
        std::int32_t computerColor = 0;
        std::int32_t symbol1 = 1;
        std::int32_t symbol2 = 2;
        std::int32_t move = 0;
    };
    struct TableChoice {
        std::int32_t columns = 0;
        std::int32_t lines = 0;
        std::int32_t size = 0;
        std::int32_t background = 0;
        std::int32_t lineColor = 0;
    };
    void ApplyPlayers(const PlayersChoice& choice);
    void ApplyTable(const TableChoice& choice);
    void ApplyBehaviour(std::int32_t behaviour);

    std::string SaveContent() override;
    bool LoadContent(std::string_view content) override;

signals:
    // What the game told the document, for every window on it (game_session/GameEvents.h).
    void stonePlaced(const Move& move);
    void stoneRemoved(const Move& move);
    void boardChanged();
    void gameStateChanged();
    void layoutChanged();

private:
    void OnStonePlaced(const Move& move) override;
    void OnStoneRemoved(const Move& move) override;
    void OnBoardChanged() override;
    void OnStateChanged() override;
    void OnLayoutChanged() override;
    // The Master behaviour's answer from its worker thread: played once no dialog is open, with
    // a window of the document to show the results of a game it ends.
    void OnComputerAnswer(TableCell cell);

    std::unique_ptr<ViewConfig> config;
    std::unique_ptr<Game> game;
    // After the game, so that it goes first: its thread ends before the game does.
    std::unique_ptr<MasterThinker> thinker;
};
