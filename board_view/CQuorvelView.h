#pragma once

#include "board_view/BoardDrawing.h"
#include "board_view/BoardGeometry.h"
#include "board_view/TurnFacts.h"
#include "document_windows/View.h"
#include "game_session/GameEvents.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class BoardCursor;
class BoardNews;
class CoordinateRulers;
class CQuorvelDoc;
class Game;
class ViewConfig;
class QMouseEvent;
class QRect;

namespace framework {
class DrawingContext;
}

// The window of a document: a scrolling view of its table. Everything it paints comes from
// the document's game and configuration; the view keeps no game data. Clicks and the Play
// commands go to the document's game; what the game tells the document (a stone placed, the
// table changed, the layout changed) this view turns into repaints of the cells concerned.
// For the commands it acts on, the view shows the game's messages and results, and asks
// before an Abort.
class CQuorvelView : public QAbstractScrollArea, public framework::View {
    Q_OBJECT

public:
    explicit CQuorvelView(QWidget* parent = nullptr);

    CQuorvelDoc* GetDocument() const;

    // Once, when the view is first shown on its document: the table takes the configured
    // dimensions (where it accepts them), the scroll size follows the configuration, and the
    // view starts to follow what the document tells of its game.
    void OnInitialUpdate() override;
    // The scrollable size of the board as the configuration gives it.
    void UpdateScrollSizes();
    QSize GetTotalSize() const { return totalSize; }
    // The document point at the view's top-left corner: the scrolled distance less the
    // placement's shift, so that every mapping of a window point to the board follows it.
    QPoint GetScrollPosition() const;
    // Where this window shows its board's cells (the cell size and the shift of the board in
    // the window), from the configuration, the table, the window's size and the View choices:
    // the one source for the drawing, clicks, repaints, the keyboard's frame, the accessible
    // cells and the scroll range.
    BoardPlacement Placement() const;
    std::int32_t CellSize() const { return Placement().cellSize; }

    // Paints the board in document coordinates.
    void OnDraw(board_paint::DrawingContext& dc);
    // The configuration the table is drawn with: the document's, over the table's own
    // dimensions (a game opened from a file keeps those it was saved with), in the cell size
    // of the placement.
    ViewConfig DrawnConfig() const;

    // Play menu: the commands handed to the document's game (board_view/CQuorvelViewGame.cpp).
    void OnSingle();
    void OnDouble();
    void OnMultiplayer();
    void OnAbort();
    void OnComputerVsComputer();
    // Play > Take Back and Play > Hint (board_view/CQuorvelViewMarks.cpp): the last moves
    // taken back, and the cell the computer would choose for the side to move marked.
    void OnTakeBack();
    void OnHint();
    // View > Analysis: its best move for the side of `symbol`, a faint mark on the table
    // (none: no mark).
    void ShowAnalysisMark(std::optional<TableCell> cell, std::int32_t symbol);
    // Settings menu: the players, the table and the computer's behaviour, each in its
    // dialog; refused while a game is in progress.
    void OnSettingsPlayers();
    void OnSettingsTable();
    void OnSettingsBehaviour();
    void OnSettingsRules();
    // Every repaint request of the view goes through here, in viewport coordinates; the
    // observer, when set, sees each request as it is made.
    void Repaint(const QRect& area);
    void RepaintWholeView();
    using RepaintObserver = std::function<void(const QRect&)>;
    void SetRepaintObserver(RepaintObserver observer) { repaintObserver = std::move(observer); }
    // "Update all views" of the document: the whole view is repainted.
    void OnUpdate(framework::View* sender) override;

    // Where the game of this window stands, for the status bar.
    TurnFacts CurrentTurn() const;
    // The turn pane's text for this window's game.
    QString StatusPaneText() const override;
    // The marks the board shows now: the last move (while View > Last Move is on) and the
    // hint asked for in this window, until the next move.
    BoardMarks CurrentMarks() const;
    // The cell of a document point for cells of the given side, counted from the board origin
    // with the fractions dropped.
    static TableCell CellOfPoint(QPoint documentPoint, std::int32_t cellSize);

    // A move of the side to play at the document point, handed to the game: what a released
    // left button and the keyboard cursor's Space or Enter both do.
    void PlayAt(QPoint documentPoint);
    // The keyboard's cell (board_view/BoardCursor.h) and what assistive technology is told of
    // the board (board_view/BoardNews.h).
    BoardCursor* Cursor() const { return cursor; }
    BoardNews* News() const { return news; }
    // The margin at the left and the top of the board, for the coordinates
    // (board_view/CoordinateRulers.h): the board's area moves right and down by it.
    void SetBoardMargins(int left, int top) { setViewportMargins(left, top, 0, 0); }
    CoordinateRulers* Rulers() const { return rulers; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A move of the side to play on the cell under the released left button.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // True when a settings command must stop: a game is in progress (the user is told that
    // settings wait for its end) or the view has no document.
    bool RefuseDuringGame() const;
    // Play (board_view/CQuorvelViewGame.cpp): a command and the click, in viewport
    // coordinates, handed to the game.
    // Runs a command of the game for this window, which then shows what the game reports.
    void RunGameCommand(void (Game::*command)());
    // What the document reports for this window alone: its messages and results are shown.
    void ConnectGameReports(CQuorvelDoc& document);
    void OnLButtonUp(QPoint point);
    // What the game reports for this window to show (game_session/GameEvents.h); the results
    // are modal, and the game is told once they were closed.
    void ShowMessage(SessionMessage message);
    // A note in the status bar of the window's frame, for a few seconds.
    void ShowInStatusBar(const QString& text);
    static constexpr int kStatusTextMs = 5000;
    bool ConfirmAbort();
    void ShowResults(const ResultRows& rows);
    // What the document tells of its game.
    void OnStonePlaced(const Move& move);
    // The hint's answer, for the position it was asked in.
    void ShowHint(TableCell cell);
    // After any change of the game or of the choices: the hint goes with a move, and only
    // the cells whose marks came or went are repainted.
    void OnGameChanged();
    void UpdateMarks();
    // A rectangle of the board in document coordinates, right and bottom excluded.
    void RepaintDocumentRect(std::int64_t left, std::int64_t top, std::int64_t right,
                             std::int64_t bottom);
    // The cell and its neighbours to the left, above and above-left.
    void RepaintAroundCell(TableCell cell);

    void UpdateScrollBars();

    QSize totalSize;
    RepaintObserver repaintObserver;
    BoardNews* news = nullptr;
    BoardCursor* cursor = nullptr;
    CoordinateRulers* rulers = nullptr;
    // The document point of the click being played, while the game plays it: in a game of
    // two people its stone is repainted around that point rather than its cell.
    std::optional<QPoint> clickPoint;
    // The hint asked for in this window, with the symbol it is for, kept until the game
    // changes; and the marks as last painted, whose cells a change repaints.
    std::optional<TableCell> hint;
    std::int32_t hintSymbol = 0;
    std::optional<TableCell> shownLastMove;
    std::optional<TableCell> shownHint;
    // The forbidden cells marked now, worked out when the game changes.
    std::vector<TableCell> forbidden;
    std::int32_t forbiddenSymbol = 0;
    // The analysis's best move shown in this window, for the side of the code.
    std::optional<TableCell> analysisMark;
    std::int32_t analysisSymbol = 0;
    std::optional<TableCell> shownAnalysis;
};
