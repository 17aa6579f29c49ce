#pragma once

#include "board_view/BoardReading.h"
#include "game_table/TableCell.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

class CQuorvelView;

// What changed on the board, told to assistive technology. A repaint after a change of the game
// asks it to compare the cells with those it saw last: each cell that shows something else reports
// its new name, and a stone that appeared away from the keyboard cursor (the computer's answer, or
// a move made in another window) is told through the board's status, whose name becomes "Computer
// played column 12, line 8, O", so that a screen reader can read it without the cursor moving
// there.
class BoardNews : public QObject {
    Q_OBJECT

public:
    explicit BoardNews(CQuorvelView* view);

    // The cells may show something else: the next CheckCells compares them all. Only changes
    // of the game change them, so the repaints of a cursor move or of the marks compare
    // nothing.
    void NoteChange() { changed = true; }
    // A stone placed or taken back: the next CheckCells compares that cell, where the whole
    // table would cost a click more than its paint.
    void NoteCell(TableCell cell) { changedCells.push_back(cell); }
    void CheckCells();

    // The board's status: the last stone placed away from the cursor, or "" before any.
    QString Status() const { return status; }

private:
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
    std::vector<TableCell> changedCells;
};
