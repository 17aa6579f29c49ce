#pragma once

#include <QObject>
#include <optional>

class QKeyEvent;
class QLabel;
class QStatusBar;

// The CAP, NUM and SCRL panes of the status bar: each shows its text while its lock key is
// on and stays blank while it is off. Qt does not tell the lock state, but on X11 every key
// event carries the X modifier state, in which Caps Lock and Num Lock appear; the panes
// follow it from the first key pressed. Where the platform gives no such state (Scroll Lock
// on X11, other platforms) a pane stays blank.
class LockKeyIndicators : public QObject {
    Q_OBJECT

public:
    struct State {
        std::optional<bool> caps;
        std::optional<bool> num;
        std::optional<bool> scroll;
    };

    // Adds the three panes to the right of the status bar and watches the application's
    // key events.
    explicit LockKeyIndicators(QStatusBar* statusBar);

    // The lock state that an X11 key event tells: the state before the event, so a press of
    // a lock key itself is about to switch its lock.
    static State FromX11Event(unsigned nativeModifiers, int key, bool press);

    void Show(const State& state);
    QLabel* CapsPane() const { return caps; }
    QLabel* NumPane() const { return num; }
    QLabel* ScrollPane() const { return scroll; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* caps;
    QLabel* num;
    QLabel* scroll;
    bool x11 = false;
};
