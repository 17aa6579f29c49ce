/*
 * Keeps a keyboard cursor on the board, fed by an event filter on the view and its viewport. Keys
 * go through OnKey, which either plays on the cursor's cell or works out a target and hands it to
 * MoveTo; a left click sets the cell directly. Both ways end in UpdateFrame, which repaints what
 * changed, and TellFocus, which reports the cell to assistive technology. The position is held to
 * the board again whenever it is read, since the table can change size between events.
 */
#include "board_view/BoardCursor.h"

#include "board_view/BoardAccessible.h"
#include "board_view/BoardDrawing.h"
#include "board_view/BoardNews.h"
#include "board_view/BoardReading.h"
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

// A one-pixel ring along the inside of the rectangle.
void Ring(QPainter& painter, const QRect& ring, const QColor& colour) {
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), colour);
    // QRect's bottom() and right() are the last row and column inside the rectangle, so strips one
    // pixel thick do not spill over its edge.
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), colour);
    painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), colour);
    painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), colour);
}

} // namespace

// Keys and focus changes reach the view itself, but mouse events reach its viewport, so both are
// filtered. The view is the QObject parent and deletes the cursor.
BoardCursor::BoardCursor(CQuorvelView* view) : QObject(view), view(view) {
    view->setFocusPolicy(Qt::StrongFocus);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

TableCell BoardCursor::Cell() const {
    Clamp();
    return at;
}

void BoardCursor::Clamp() const {
    const CQuorvelDoc* document = view->GetDocument();
    const BoardExtent extent = document != nullptr ? ExtentOf(*document) : BoardExtent{};
    // Without cells there is nothing to hold to, so the position stays as it was, -1 at the start.
    if (extent.IsEmpty()) {
        return;
    }
    if (!placed) {
        at = {extent.lines / 2, extent.columns / 2};
        placed = true;
    }
    at = {std::clamp(at.line, 0, extent.lines - 1), std::clamp(at.column, 0, extent.columns - 1)};
}

void BoardCursor::MoveTo(TableCell cell) {
    // The first call uses up the start on the centre; otherwise the second one would replace the
    // requested cell with it. Scrolling comes before the repaint because RepaintCell converts with
    // the current scroll position.
    Clamp();
    at = cell;
    Clamp();
    ScrollIntoSight();
    UpdateFrame();
    TellFocus();
}

bool BoardCursor::FrameShown() const {
    return keyboardUsed && view->hasFocus();
}

QRect BoardCursor::CellRect(TableCell cell) const {
    // One pixel more than the cell size, since neighbours share a grid line: with cells of 20
    // pixels, column 0 covers offsets 0 to 20 and column 1 starts at 20.
    const std::int32_t size = view->CellSize();
    return {kBoardLeft + cell.column * size, kBoardTop + cell.line * size, size + 1, size + 1};
}

void BoardCursor::Draw(QPainter& painter) const {
    if (!FrameShown()) {
        return;
    }
    const QRect cell = CellRect(Cell());
    // At a width of 6 the black ring is 4 pixels wide and the white one 2; any smaller and the
    // white ring would shrink to a dot or nothing.
    if (cell.width() < 6) {
        return;
    }
    // Inside the grid lines: a black ring, and a white one within it.
    Ring(painter, cell.adjusted(1, 1, -1, -1), Qt::black);
    Ring(painter, cell.adjusted(2, 2, -2, -2), Qt::white);
}

void BoardCursor::RepaintCell(TableCell cell) const {
    // A negative cell means that no frame has been drawn yet.
    if (cell.line >= 0 && cell.column >= 0) {
        view->Repaint(CellRect(cell).translated(-view->GetScrollPosition()));
    }
}

void BoardCursor::ScrollIntoSight() const {
    if (at.line < 0 || at.column < 0) {
        return;
    }
    const QRect cell = CellRect(at);
    const QSize area = view->viewport()->size();
    // Moves the bar no further than needed. From value 0 with room for 300, a cell at 320 of
    // length 21 gives 341 - 300 = 41. The start is tested last, so it wins when the cell is longer
    // than the room.
    const auto follow = [](QScrollBar* bar, int start, int length, int room) {
        int value = bar->value();
        if (start + length > value + room) {
            value = start + length - room;
        }
        if (start < value) {
            value = start;
        }
        bar->setValue(value);
    };
    // The board's margin comes into sight with the first column or line.
    follow(view->horizontalScrollBar(), at.column == 0 ? 0 : cell.left(), cell.width(),
           area.width());
    follow(view->verticalScrollBar(), at.line == 0 ? 0 : cell.top(), cell.height(), area.height());
}

void BoardCursor::TellFocus() const {
    const CQuorvelDoc* document = view->GetDocument();
    if (!view->hasFocus() || document == nullptr || at.line < 0 || at.column < 0) {
        return;
    }
    QAccessibleEvent focus(view, QAccessible::Focus);
    // Qt resolves this number through the table interface's child(), so both must count row by row
    // with the same number of columns.
    focus.setChild(at.line * ExtentOf(*document).columns + at.column);
    SendBoardEvent(focus);
}

void BoardCursor::ShowFrame(bool shown) {
    keyboardUsed = shown;
    UpdateFrame();
}

void BoardCursor::UpdateFrame() {
    Clamp();
    const bool shown = FrameShown();
    // Nothing to repaint if the frame stays hidden, or stays shown on the same cell. A moved frame
    // passes this test and repaints both the old cell and the new one.
    if (shown == frameDrawn && (!shown || at == drawn)) {
        return;
    }
    if (frameDrawn) {
        RepaintCell(drawn);
    }
    if (shown) {
        RepaintCell(at);
    }
    frameDrawn = shown;
    drawn = at;
}

// Returns true only for keys that OnKey used; focus and mouse events are watched and still go on
// to the view.
bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return OnKey(*static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            // Arriving by Tab counts as using the keyboard, so the frame shows at once; focus
            // gained by a click does not bring it up.
            if (const auto reason = static_cast<QFocusEvent*>(event)->reason();
                reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                keyboardUsed = true;
            }
            // The focus is the view's once the event has been handled.
            QMetaObject::invokeMethod(
                this, [this] { UpdateFrame(); }, Qt::QueuedConnection);
            // After Qt has told of the view's focus, the cell takes it.
            QMetaObject::invokeMethod(
                this, [this] { TellFocus(); }, Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            // Queued for the same reason as on gaining the focus: FrameShown() asks hasFocus().
            QMetaObject::invokeMethod(
                this, [this] { UpdateFrame(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // The released cell is the one the click plays on; the view does not scroll under
        // the mouse.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const CQuorvelDoc* document = view->GetDocument();
        const QPoint point = mouse->position().toPoint();
        // A button released outside the viewport after a drag leaves the cursor alone, as does a
        // click on the margin.
        if (mouse->button() == Qt::LeftButton && document != nullptr &&
            view->viewport()->rect().contains(point)) {
            const BoardExtent extent = ExtentOf(*document);
            if (!extent.IsEmpty()) {
                const TableCell cell =
                    CQuorvelView::CellOfPoint(point + view->GetScrollPosition(), view->CellSize());
                if (cell.column >= 0 && cell.line >= 0 && cell.column < extent.columns &&
                    cell.line < extent.lines) {
                    at = cell;
                    ShowFrame(false);
                    TellFocus();
                }
            }
        }
    }
    return false;
}

bool BoardCursor::OnKey(const QKeyEvent& key) {
    const CQuorvelDoc* document = view->GetDocument();
    // The keypad flag is dropped so that the keypad's arrows and Enter work like the others.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (document == nullptr || ExtentOf(*document).IsEmpty() ||
        (modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier)) {
        return false;
    }
    const bool control = modifiers == Qt::ControlModifier;
    // Control has a meaning here only with Home and End; other combinations are left to the view.
    if (control && key.key() != Qt::Key_Home && key.key() != Qt::Key_End) {
        return false;
    }
    const BoardExtent extent = ExtentOf(*document);
    const TableCell from = Cell();
    // The inner bound prevents a division by zero and the outer one keeps the page at one line or
    // more when a cell is taller than the viewport.
    const std::int32_t page =
        std::max(1, view->viewport()->height() / std::max(1, view->CellSize()));
    TableCell to = from;
    switch (key.key()) {
    case Qt::Key_Left:
        to.column = from.column - 1;
        break;
    case Qt::Key_Right:
        to.column = from.column + 1;
        break;
    case Qt::Key_Up:
        to.line = from.line - 1;
        break;
    case Qt::Key_Down:
        to.line = from.line + 1;
        break;
    case Qt::Key_Home:
        to.column = 0;
        to.line = control ? 0 : from.line;
        break;
    case Qt::Key_End:
        to.column = extent.columns - 1;
        to.line = control ? extent.lines - 1 : from.line;
        break;
    case Qt::Key_PageUp:
        to.line = from.line - page;
        break;
    case Qt::Key_PageDown:
        to.line = from.line + page;
        break;
    case Qt::Key_L:
        // With no last move the target stays the current cell, and the key still shows the frame.
        if (const std::optional<TableCell> last = LastMoveOf(*document)) {
            to = *last;
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        ShowFrame(true);
        // The centre of the cell, as a click there would give it.
        const QRect cell = CellRect(from);
        const std::int32_t size = view->CellSize();
        // Both are read before the move, because PlayAt reports no result and success can only be
        // told by comparing the game afterwards.
        const bool wasInProgress = document->IsGameInProgress();
        const std::size_t movesBefore = document->GetGame().Moves().size();
        view->PlayAt(QPoint(cell.left() + size / 2, cell.top() + size / 2));
        // A game that ended on the move has emptied its table by now.
        const bool played = wasInProgress && (!document->IsGameInProgress() ||
                                              document->GetGame().Moves().size() != movesBefore);
        // Also reached when no game was in progress, so the key is answered there too.
        if (!played) {
            view->News()->TellRefused(from.line, from.column);
        }
        return true;
    }
    default:
        return false;
    }
    ShowFrame(true);
    MoveTo(to);
    return true;
}
