#pragma once

#include "board_view/BoardReading.h"
#include "board_view/TurnFacts.h"
#include "game_table/TableCell.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class CQuorvelView;

// What changed on the board, told to assistive technology. A repaint after a change of the game
// asks it to compare the cells with those it saw last: each cell that shows something else reports
// its new name, and a stone that appeared away from the keyboard cursor (the computer's answer, or
// a move made in another window) is told through the board's status, whose name becomes "Computer
// played column 12, line 8, O", so that a screen reader can read it without the cursor moving
// there.
//
// Screen readers speak neither a cell's new name nor a status they are not on, but they speak a
// notification that shows: everything a player must hear (the stone placed, the answer, a game
// started or over, a move refused, a hint, the stones taken back) becomes the news, the name of the
// board's notification, shown anew. What one command brings is told at once, in the order it
// came ("column 20, line 13, X. Computer played column 19, line 13, O"), since each
// notification cuts the speech of the one before.
class BoardNews : public QObject {
    Q_OBJECT

public:
    explicit BoardNews(CQuorvelView* view);

    // The cells may show something else: the next CheckCells compares them all. Only changes
    // of the game change them, so the repaints of a cursor move or of the marks compare
    // nothing. A change that repaints nothing (a game started on an empty table) is compared
    // once it has been handled.
    void NoteChange();
    // A stone placed or taken back: the next CheckCells compares that cell, where the whole
    // table would cost a click more than its paint.
    void NoteCell(TableCell cell) { changedCells.push_back(cell); }
    void CheckCells();

    // The board's status: the last stone placed away from the cursor, or "" before any.
    QString Status() const { return status; }

    // The news: what the last command brought, the name of the board's notification.
    QString LatestNews() const { return news; }
    // Adds to the news of the command being handled, told once it has been handled.
    void Announce(const QString& text);
    // Space or Enter on the cell placed no stone: why, told as news.
    void TellRefused(std::int32_t line, std::int32_t column);
    // The hint's cell, told as news.
    void TellHint(TableCell cell);

private:
    // Shows the board's notification anew with the news gathered so far.
    void TellNews();
    // A game started, with whose move it is, or ended.
    void CheckPhase(const CQuorvelDoc* document);
    void Notify(int child, int type) const;
    void CompareAll(const CQuorvelDoc* document, BoardExtent extent);
    // Tells the cell's new name, and the status when the stone is away from the cursor, if it
    // shows another code than the one last seen.
    void Compare(const CQuorvelDoc& document, std::size_t at, std::int32_t shown);

    CQuorvelView* view;
    BoardExtent seenExtent;
    std::vector<std::int32_t> seen;
    QString status;
    bool changed = true;
    bool checkQueued = false;
    std::vector<TableCell> changedCells;
    QString news;
    QStringList pending;
    // Where the game stood when the cells were last compared; unknown at first.
    std::optional<TurnFacts::Phase> phase;
};
