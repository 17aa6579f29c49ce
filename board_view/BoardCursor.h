#pragma once

#include "game_table/TableCell.h"

#include <QObject>
#include <QRect>
#include <cstdint>

class CQuorvelView;
class QKeyEvent;
class QPainter;

// The keyboard's cell on the board. The arrows move it cell by cell, Home and End to the
// first and last column of its line, Page Up and Page Down by as many lines as the view
// shows, Ctrl+Home and Ctrl+End to the corners, L to the last stone placed; Space or Enter
// plays on its cell exactly as a click there does. A click moves it to the clicked cell.
// It starts on the centre cell and stays within the cells the view draws and the table holds.
//
// It is drawn as a frame of a black and a white ring inside the cell, plain on any colour,
// while the view has the focus and the keyboard has been used on it since the last click:
// a mouse user sees the board as before. The view scrolls to keep it in sight, and only the
// cells it leaves and enters are repainted. Assistive technology is told of the cell it is
// on as the focus of the board.
class BoardCursor : public QObject {
    Q_OBJECT

public:
    explicit BoardCursor(CQuorvelView* view);

    TableCell Cell() const;
    // Moves the cursor, held to the board; scrolls it into sight and tells the focus.
    void MoveTo(TableCell cell);
    bool FrameShown() const;
    // Paints the frame, with the painter in document coordinates.
    void Draw(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKey(const QKeyEvent& key);
    // The cell's rectangle in document coordinates, its grid lines included.
    QRect CellRect(TableCell cell) const;
    void RepaintCell(TableCell cell) const;
    void ScrollIntoSight() const;
    void TellFocus() const;
    void ShowFrame(bool shown);
    // Repaints the cells whose frame appears or goes: where it was drawn and where it is now.
    void UpdateFrame();
    // Holds the cell to the board, starting on its centre before the first move.
    void Clamp() const;

    CQuorvelView* view;
    // -1 until the board first has cells; held to the board whenever it is read, since the
    // table and its settings change under it.
    mutable TableCell at{-1, -1};
    mutable bool placed = false;
    bool keyboardUsed = false;
    bool frameDrawn = false;
    TableCell drawn{-1, -1};
};
