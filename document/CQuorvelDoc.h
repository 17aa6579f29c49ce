#pragma once

#include "document/OpponentChoice.h"
#include "document_windows/Document.h"
#include "game_session/ComputerThinker.h"
#include "game_session/GameEvents.h"
#include "game_session/GameRecord.h"

#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ExternalBrain;
class Game;
class GameHistory;
class MasterThinker;
class ViewConfig;
class WhenNoModal;

namespace framework {
class View;
}

// The document: the settings its table is drawn and played with, and the game played on
// it, told to every window on it. What the game reports for one window to show (a message,
// the results of a game that ended) goes to the window the user acted in, or, for the
// computer's answer, to the document's first window. The Master behaviour thinks on the
// thinker all documents share; its answers wait for an open modal window to close. The
// settings are read from the configuration file when the document is made and written back
// when it goes, so the document destroyed last decides what the file holds. Settings changed
// through it are shown by every window on the table. A saved game is the game's own bytes.
// The document never marks itself modified, so closing it never asks to save.
class CQuorvelDoc : public framework::Document, private GameListener, private ComputerThinker {
    Q_OBJECT

public:
    // Finished games are counted in `history` (none: not counted).
    explicit CQuorvelDoc(GameHistory* history = nullptr);
    ~CQuorvelDoc() override;

    Game& GetGame() const { return *game; }
    // Runs a command of the game for `window`, the window the user acted in: what the game
    // reports meanwhile is shown there.
    void Act(framework::View* window, const std::function<void(Game&)>& command);
    // The thinker the document's Master behaviour thinks on.
    const MasterThinker& Thinker() const { return *thinker; }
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
    // Starts a game of the computer against itself, for `window`: a move every half second
    // (or when the behaviour's thought ends, if later), each side with the configured behaviour,
    // until the game ends or is aborted.
    void PlayComputerVsComputer(framework::View* window);
    // The time between the computer's moves against itself: half a second unless set.
    void SetComputerVsComputerPace(int milliseconds) { bothSidesPace.setInterval(milliseconds); }
    // The other program's process id while it runs for this document's game, else 0.
    qint64 OpponentProcessId() const;

    std::string SaveContent() override;
    bool LoadContent(std::string_view content) override;
    // A file named ".psq" (in any case) is a Gomocup game record, every other a saved game.
    bool OnOpenDocument(const QString& path) override;
    bool OnSaveDocument(const QString& path) override;
    static bool IsGomocupRecord(const QString& path);
    // Why a game opened from a saved game is not written as moves (Game::RecordHoldsEveryStone).
    static QString kWithoutOrder();

    // The finished game `record`, read-only, a step at a time; the title says it is a review
    // of the game of the document titled `of`.
    void StartReview(const GameRecord& record, const QString& of);
    // A game of two people from a move string on the configured table; false, after telling
    // the user why, when the string is refused (nothing changed then).
    bool PasteMoves(framework::View* window, std::string_view text);

signals:
    // What the game told the document, for every window on it (game_session/GameEvents.h).
    void stonePlaced(const Move& move);
    void stoneRemoved(const Move& move);
    void boardChanged();
    void gameStateChanged();
    void layoutChanged();
    // For `window` alone: the message to show, and the results to show, after which the
    // window tells the game they were closed (Game::ResultsClosed).
    void messageToShow(framework::View* window, SessionMessage message);
    void resultsToShow(framework::View* window, const ResultRows& rows);
    // For `window` alone: a move on a cell the rule forbids was refused.
    void moveRefused(framework::View* window, TableCell cell);
    // The other program failed (`what` names it and tells what it did), for `window` (none
    // when the document has no window); the game is aborted right after.
    void opponentFailed(framework::View* window, const QString& what);

private:
    void OnStonePlaced(const Move& move) override;
    void OnStoneRemoved(const Move& move) override;
    void OnBoardChanged() override;
    void OnStateChanged() override;
    void OnLayoutChanged() override;
    void OnMessage(SessionMessage message) override;
    void OnGameEnded(const ResultRows& rows) override;
    void OnMoveRefused(TableCell cell) override;
    // The game's thoughts, on the shared thinker; an answer is handed to the game once no
    // modal window is open.
    void Start(master::MasterBoard board, std::int32_t symbol, Answer answer) override;
    void Stop() override;
    // The window that shows what the game reports: the one acted in, else the first.
    framework::View* ReportingWindow() const;
    // Between games: the computer's side of single games as the shared choice says.
    void TakeOpponentChoice();
    void OnOpponentFailed(const QString& what);
    // The next move of the computer against itself, if its game goes on.
    void PlayBothSides();

    std::unique_ptr<ViewConfig> config;
    std::unique_ptr<Game> game;
    std::shared_ptr<MasterThinker> thinker;
    // After the game, so that it goes first: no answer waits once the game has gone.
    std::unique_ptr<WhenNoModal> whenNoModal;
    // The other program, while it is chosen; it ends before the game goes.
    std::unique_ptr<ExternalBrain> opponent;
    // The choice the opponent was made from; none before the first.
    std::optional<OpponentChoice::Values> opponentTaken;
    // The pace of the computer against itself.
    QTimer bothSidesPace;
    framework::View* actingWindow = nullptr;
    // The file being opened or saved is a Gomocup record, and its name for the messages.
    bool gomocupRecord = false;
    QString filePath;
};
