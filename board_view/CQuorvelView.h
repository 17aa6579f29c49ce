#pragma once

#include "shell/framework/View.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>
#include <array>
#include <cstdint>
#include <optional>

class CQuorvelDoc;
class QMouseEvent;

namespace framework {
class DrawingContext;
}

// The window of a document: a scrolling view of its table. Everything it paints comes from
// the document's table, configuration and game state; the view keeps no game data.
class CQuorvelView : public QAbstractScrollArea, public framework::View {
    Q_OBJECT

public:
    explicit CQuorvelView(QWidget* parent = nullptr);

    CQuorvelDoc* GetDocument() const;

    // Once, when the view is first shown on its document: the table takes the configured
    // dimensions (where it accepts them) and the scroll size follows the configuration.
    void OnInitialUpdate() override;
    // The scrollable size of the board as the configuration gives it.
    void UpdateScrollSizes();
    QSize GetTotalSize() const { return totalSize; }
    // The document point at the view's top-left corner.
    QPoint GetScrollPosition() const;

    // Paints the board in document coordinates. True when the configured extent holds cells
    // that lie outside the table.
    bool OnDraw(framework::DrawingContext& dc);

    // Settings menu: the players, the table and the computer's behaviour, each in its
    // dialog; refused while a game is in progress.
    void OnSettingsPlayers();
    void OnSettingsTable();
    void OnSettingsBehaviour();
    // Play menu: a game against the computer, a game of two people, the network game that
    // this release does not offer, and the end of the game in progress.
    void OnSingle();
    void OnDouble();
    void OnMultiplayer();
    void OnAbort();
    // Play and Settings items as the document's game state asks: while a game is in progress
    // only Abort of them is enabled; otherwise all but Abort.
    void UpdateGameMenus();
    // The cell of a document point for cells of the given side, x the column and y the line,
    // counted from the board origin with the fractions dropped.
    static QPoint CellOfPoint(QPoint documentPoint, std::int32_t cellSize);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A move of the side to play on the cell under the released left button.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MapSettingsCommands();
    // True when a settings command must stop: a game is in progress (the user is told that
    // settings wait for its end) or the view has no document.
    bool RefuseDuringGame() const;
    // Play (game_play/CQuorvelViewGame.cpp).
    // The three results of testing the table: a five of player 1, one of player 2, and the
    // end of the game (a five or a full table).
    struct TableTest {
        int five1 = 0;
        int five2 = 0;
        int over = 0;
    };

    void MapGameCommands();
    void OnLButtonUp(QPoint point);
    void PlaySingleClick(QPoint cell);
    void PlayDoubleClick(QPoint documentPoint, QPoint cell);
    TableTest TestTable();
    void StartGameClock();
    // Repaints the document rectangle from one corner to the other, scrolled as the view is.
    void RepaintDocumentRect(std::int64_t left, std::int64_t top, std::int64_t right,
                             std::int64_t bottom);
    void RepaintAroundCell(std::int32_t line, std::int32_t column, std::int32_t cellSize);
    void EndGame(int five1, int five2, int over);
    void EndAbortedGame();
    void RecordStatistics();
    void ClearGameState();

    using Extent = std::array<std::int32_t, 4>;

    void UpdateScrollBars();
    void NoteOutOfTable(bool met);
    Extent CurrentExtent() const;

    QSize totalSize;
    // The extent for which "outside the table" was last reported: it is reported once when
    // a paint first meets such cells, and again only after a paint without them or when the
    // configured or the table's dimensions have changed.
    std::optional<Extent> reportedExtent;
};
