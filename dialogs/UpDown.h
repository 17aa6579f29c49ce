#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// An up-down control (a pair of arrows) that steps an integer position within a range and
// writes it into its buddy field as text. Attached to a buddy it places itself at the buddy's
// right edge (the buddy gets narrower by its width), takes its position from the buddy's text
// before each step, and answers the Up and Down keys typed in the buddy. Clicking the upper
// arrow steps toward the upper end of the range, the lower arrow toward the lower end; holding
// the button repeats. Steps stop at the ends.
class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy);

    void SetRange(int lower, int upper);

    // Steps by the count toward the upper end (negative: toward the lower end).
    void Step(int steps);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sets the position (held to the range) and writes it into the buddy.
    void SetPos(int position);
    // The position, read from the buddy when it holds an integer in the range.
    int GetPos() const;
    int Clamp(int value) const;
    void RepeatStep();

    QPointer<QLineEdit> buddy;
    int lower = 0;
    int upper = 100;
    int position = 0;
    int pressedDirection = 0; // +1 upper arrow held, -1 lower arrow held
    QTimer repeat;
};
