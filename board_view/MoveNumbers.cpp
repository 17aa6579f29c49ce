#include "board_view/MoveNumbers.h"

#include "board_view/BoardGeometry.h"

#include <QPainter>
#include <algorithm>

QFont MoveNumberFont(std::int32_t cellSize) {
    QFont font;
    // Two fifths of the cell: 8 pixels in a cell of 20, so that three digits fit beside the
    // symbol. Without smoothing, every dot of a number is the ink's own colour.
    font.setPixelSize(std::max(6, cellSize * 2 / 5));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void DrawMoveNumbers(QPainter& painter, std::span<const Move> moves, std::int32_t cellSize,
                     const QColor& ink) {
    if (moves.empty() || cellSize <= 2) {
        return;
    }
    painter.save();
    painter.setFont(MoveNumberFont(cellSize));
    painter.setPen(ink);
    const QRectF clip = painter.clipBoundingRect();
    int number = 0;
    for (const Move& move : moves) {
        ++number;
        // Inside the grid lines, which lie on the cell's top and left edges.
        const QRect cell(kBoardLeft + move.cell.column * cellSize + 1,
                         kBoardTop + move.cell.line * cellSize + 1, cellSize - 1, cellSize - 1);
        if (!clip.isEmpty() && !clip.intersects(cell)) {
            continue;
        }
        painter.save();
        painter.setClipRect(cell, Qt::IntersectClip);
        painter.drawText(cell, Qt::AlignRight | Qt::AlignBottom, QString::number(number));
        painter.restore();
    }
    painter.restore();
}
