#pragma once

#include "game_session/SessionPort.h"
#include "shell/framework/View.h"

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
class CQuorvelDoc;
class QMouseEvent;
class QRect;

namespace framework {
class DrawingContext;
}

// The window of a document: a scrolling view of its table. Everything it paints comes from
// the document's table, configuration and game state; the view keeps no game data. Clicks
// and the Play commands go to the document's game session, which this view serves as the
// port: it repaints, shows the messages and dialogs, and switches the menus as asked.
class CQuorvelView : public QAbstractScrollArea, public framework::View, public SessionPort {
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
    // Every repaint request of the view goes through here, in viewport coordinates; the
    // observer, when set, sees each request as it is made.
    void Repaint(const QRect& area);
    void RepaintWholeView();
    using RepaintObserver = std::function<void(const QRect&)>;
    void SetRepaintObserver(RepaintObserver observer) { repaintObserver = std::move(observer); }
    // "Update all views" of the document: the whole view is repainted.
    void OnUpdate(framework::View* sender) override;

    // What the game session asks of the view (game_session/SessionPort.h).
    void RepaintDocumentRect(const DocumentRect& rect) override;
    void RepaintAllViews() override;
    void ShowMessage(SessionMessage message) override;
    bool ConfirmAbort() override;
    void ShowResults(const ResultRows& rows) override;
    // Play and Settings items as the document's game state asks: while a game is in progress
    // only Abort of them is enabled; otherwise all but Abort.
    void UpdateGameMenus() override;
    GameHistory* History() override;
    // The cell of a document point for cells of the given side, x the column and y the line,
    // counted from the board origin with the fractions dropped.
    static QPoint CellOfPoint(QPoint documentPoint, std::int32_t cellSize);

    // A move of the side to play at the document point, handed to the game session: what a
    // released left button and the keyboard cursor's Space or Enter both do.
    void PlayAt(QPoint documentPoint);
    // The keyboard's cell (board_view/BoardCursor.h) and what assistive technology is told of
    // the board (board_view/BoardNews.h).
    BoardCursor* Cursor() const { return cursor; }
    BoardNews* News() const { return news; }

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
    // Play (board_view/CQuorvelViewGame.cpp): the commands and the click, in viewport
    // coordinates, handed to the game session.
    void MapGameCommands();
    void OnLButtonUp(QPoint point);

    using Extent = std::array<std::int32_t, 4>;

    void UpdateScrollBars();
    void NoteOutOfTable(bool met);
    Extent CurrentExtent() const;

    QSize totalSize;
    RepaintObserver repaintObserver;
    BoardNews* news = nullptr;
    BoardCursor* cursor = nullptr;
    // The extent for which "outside the table" was last reported: it is reported once when
    // a paint first meets such cells, and again only after a paint without them or when the
    // configured or the table's dimensions have changed.
    std::optional<Extent> reportedExtent;
};
