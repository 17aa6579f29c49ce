/*
 * Steps an integer through a range by mouse or by keys typed in the buddy field. The field's text
 * is the working value, and `position` stands in when that text is no integer. A press, a timer
 * tick and a filtered key all end in Step, which reads through GetPos and writes back through
 * SetPos. A press also sets pressedDirection and starts the timer, and RepeatStep keeps it going
 * until the release sets the direction back to 0.
 */
#include "dialogs/UpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 60;

} // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    // Clicking an arrow leaves the keyboard focus where it is, so typing in the field goes on.
    setFocusPolicy(Qt::NoFocus);
    connect(&repeat, &QTimer::timeout, this, &UpDown::RepeatStep);
}

void UpDown::SetBuddy(QLineEdit* newBuddy) {
    if (buddy != nullptr) {
        buddy->removeEventFilter(this);
    }
    buddy = newBuddy;
    if (buddy == nullptr) {
        return;
    }
    buddy->installEventFilter(this);
    // Both rectangles are in the parent's coordinates, so they can be matched only between
    // siblings. With arrows 16 wide and a field at x 10 of width 60, the field becomes 44 wide and
    // the arrows start at x 54.
    if (buddy->parentWidget() == parentWidget()) {
        // Sit on the buddy's right edge, which moves left to make room.
        const QRect place = buddy->geometry();
        const int arrowsWidth = std::min(width(), place.width() - 1);
        buddy->setGeometry(place.x(), place.y(), place.width() - arrowsWidth, place.height());
        setGeometry(place.x() + place.width() - arrowsWidth, place.y(), arrowsWidth,
                    place.height());
    }
}

// The ends may come in either order. The buddy's text is not rewritten here; GetPos holds it to
// the new range when it is next read.
void UpDown::SetRange(int newLower, int newUpper) {
    lower = newLower;
    upper = newUpper;
    position = Clamp(position);
}

void UpDown::SetPos(int value) {
    position = Clamp(value);
    if (buddy != nullptr) {
        buddy->setText(QString::number(position));
    }
}

// Empty text, letters or a number too big for an int give the last position; an integer beyond the
// range gives the nearer end, so "250" in 0 to 100 reads as 100.
int UpDown::GetPos() const {
    if (buddy != nullptr) {
        bool ok = false;
        const int typed = buddy->text().trimmed().toInt(&ok);
        if (ok) {
            return Clamp(typed);
        }
    }
    return position;
}

void UpDown::Step(int steps) {
    const int before = GetPos();
    const long long direction = upper >= lower ? 1 : -1;
    // Summed in 64 bits, so a step near the limits of int cannot overflow before it is clamped. In
    // a range from 100 down to 0 the direction is -1, and one step up from 40 gives 39.
    const long long wanted = static_cast<long long>(before) + direction * steps;
    const int low = std::min(lower, upper);
    const int high = std::max(lower, upper);
    const int after = static_cast<int>(std::clamp<long long>(wanted, low, high));
    SetPos(after);
}

QSize UpDown::sizeHint() const {
    return QSize(16, 22);
}

void UpDown::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int half = height() / 2;
    const QRect halves[] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int index = 0; index < 2; ++index) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[index];
        const bool pressed = pressedDirection == (index == 0 ? 1 : -1);
        button.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[index].adjusted(2, 1, -2, -1);
        style()->drawPrimitive(index == 0 ? QStyle::PE_IndicatorArrowUp
                                          : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}

void UpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressedDirection = event->position().y() < height() / 2 ? 1 : -1;
    Step(pressedDirection);
    repeat.start(kRepeatDelayMs);
    update();
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedDirection = 0;
        repeat.stop();
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the buddy also reports events while it is being destroyed.
    if (event->type() == QEvent::KeyPress && watched == buddy) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            Step(key->key() == Qt::Key_Up ? 1 : -1);
            // Consumed here, so the field does not act on the key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int UpDown::Clamp(int value) const {
    // std::clamp needs its low bound first, and a reversed range has the larger number in `lower`.
    return std::clamp(value, std::min(lower, upper), std::max(lower, upper));
}

void UpDown::RepeatStep() {
    if (pressedDirection == 0) {
        repeat.stop();
        return;
    }
    Step(pressedDirection);
    // Restarting replaces the longer delay set by the press with the shorter interval between
    // repeats.
    repeat.start(kRepeatIntervalMs);
}
