#pragma once

#include <QPointer>
#include <QWidget>

class CQuorvelView;

// View > Coordinates: the column letters (A, B, ... Z, then AA, AB ...) along the top of the
// table and the line numbers (1 the bottom line, as in a move string) down its left, in a
// margin by which the board moves right and down. The rulers scroll with the board and
// follow its table; with the choice off they are hidden and the view has no margin.
class CoordinateRulers : public QObject {
    Q_OBJECT

public:
    explicit CoordinateRulers(CQuorvelView* view);

    // The margin's width at the left and its height at the top.
    static constexpr int kLeft = 24;
    static constexpr int kTop = 16;
    // The letters of a column counted from 0, in capitals.
    static QString ColumnLabel(int column);

    QWidget* Top() const { return top; }
    QWidget* Left() const { return left; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();
    void Place();

    CQuorvelView* view;
    QWidget* top = nullptr;
    QWidget* left = nullptr;
    // The view's board area, which the margin moves.
    QPointer<QWidget> board;
};
