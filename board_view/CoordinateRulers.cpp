/*
 * Paints the column letters and line numbers beside the board, in two child widgets of the view
 * that stand in the margin reserved for them. The rulers keep no copy of the board: each paint
 * reads the table, cell size, colours and scroll position afresh through the view. A changed
 * choice passes through Follow, which sets the margin and then calls Place; a resize of the view
 * calls Place alone. A paint of the board only schedules a repaint of both rulers.
 */
#include "board_view/CoordinateRulers.h"

#include "board_view/BoardGeometry.h"
#include "board_view/CQuorvelView.h"
#include "board_view/ViewChoices.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/ColorRef.h"
#include "game_session/Game.h"
#include "game_session/MoveString.h"
#include "settings/ViewConfig.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

QFont LabelFont() {
    QFont font;
    // Pixels, not points, so that the text keeps its height within the 16-pixel top ruler whatever
    // the screen's resolution.
    font.setPixelSize(10);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// One ruler: the labels of the columns (along the top) or of the lines (down the left).
class Ruler : public QWidget {
public:
    Ruler(CQuorvelView* view, Qt::Orientation orientation)
        : QWidget(view), view(view), orientation(orientation) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const CQuorvelDoc* document = view->GetDocument();
        const ViewConfig config = view->DrawnConfig();
        // Qt does not clear an opaque widget first, so the whole area is filled before the early
        // return below.
        painter.fillRect(rect(), framework::ToQColor(config.GetBackground()));
        if (document == nullptr || config.GetSize() <= 0) {
            return;
        }
        painter.setFont(LabelFont());
        painter.setPen(framework::ToQColor(config.GetLineColor()));
        const int size = config.GetSize();
        const QPoint scroll = view->GetScrollPosition();
        const GameTable& table = document->GetGame().Board();
        if (orientation == Qt::Horizontal) {
            // Beside the view's own left margin, at the left edge of the board's area.
            const int shift = CoordinateRulers::kLeft;
            for (int column = 0; column < table.GetColumns(); ++column) {
                // This ruler starts at the view's edge, not the board's, hence the shift. With
                // cells of 20 and no scroll, column 3 starts at 24 + 60 + kBoardLeft.
                const int x = shift + kBoardLeft + column * size - scroll.x();
                if (x + size >= 0 && x <= width()) {
                    painter.drawText(QRect(x, 0, size, height()), Qt::AlignCenter,
                                     CoordinateRulers::ColumnLabel(column));
                }
            }
        } else {
            for (int line = 0; line < table.GetLines(); ++line) {
                const int y = kBoardTop + line * size - scroll.y();
                if (y + size >= 0 && y <= height()) {
                    // Rows run downwards but numbers upwards: of 15 lines, row 0 is labelled 15
                    // and row 14 is labelled 1.
                    painter.drawText(QRect(0, y, width() - 2, size),
                                     Qt::AlignRight | Qt::AlignVCenter,
                                     QString::number(table.GetLines() - line));
                }
            }
        }
    }

private:
    CQuorvelView* view;
    Qt::Orientation orientation;
};

} // namespace

CoordinateRulers::CoordinateRulers(CQuorvelView* view)
    : QObject(view), view(view), top(new Ruler(view, Qt::Horizontal)),
      left(new Ruler(view, Qt::Vertical)), board(view->viewport()) {
    view->installEventFilter(this);
    board->installEventFilter(this);
    connect(&ViewChoices::Shared(), &ViewChoices::changed, this, &CoordinateRulers::Follow);
    // The signal tells only of later changes, so the present choice is applied here.
    Follow();
}

QString CoordinateRulers::ColumnLabel(int column) {
    return QString::fromStdString(ColumnLetters(column)).toUpper();
}

void CoordinateRulers::Follow() {
    const bool on = ViewChoices::Shared().Coordinates();
    // The margin must come before Place, which reads the board geometry that it moves.
    view->SetBoardMargins(on ? kLeft : 0, on ? kTop : 0);
    top->setVisible(on);
    left->setVisible(on);
    Place();
}

void CoordinateRulers::Place() {
    const QRect area = board->geometry();
    // QRect::right() is the last pixel inside, so the width needs one more: a board from 24, 300
    // wide, gives 323 + 1.
    top->setGeometry(0, area.top() - kTop, area.right() + 1, kTop);
    left->setGeometry(0, area.top(), kLeft, area.height());
}

bool CoordinateRulers::eventFilter(QObject* watched, QEvent* event) {
    // Only the events of a whole view: the filter also sees those of a view being destroyed.
    if (watched == view && event->type() == QEvent::Resize && board != nullptr) {
        Place();
    }
    // Whatever the board repaints (a scroll, a change of the table), the rulers follow.
    if (watched == board && event->type() == QEvent::Paint && top->isVisible()) {
        top->update();
        left->update();
    }
    return QObject::eventFilter(watched, event);
}
