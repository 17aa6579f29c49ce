#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

// Runs steps once no modal window of the program is open: at once when none is, otherwise
// in order after the modal windows open now have closed. It waits on the modal window's own
// hiding or end, not on a timer.
class WhenNoModal : public QObject {
public:
    WhenNoModal() = default;

    void Run(std::function<void()> step);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Runs the waiting steps when no modal is open, else waits on the modal open now.
    void RunOrWait();
    // Once the event being handled is over: the modal window has then left the program's
    // modal windows.
    void CheckLater();

    std::vector<std::function<void()>> waiting;
    QPointer<QWidget> watched;
};
