/*
 * Holds steps in a queue and runs them while no modal window is active. Run and the queued call
 * made by CheckLater both end in RunOrWait, which either empties the queue or attaches itself to
 * the modal window found. The hiding or destruction of that window leads to CheckLater, and so to
 * another look; `watched` is the one window listened to at a time.
 */
#include "document/WhenNoModal.h"

#include <QApplication>
#include <QEvent>
#include <utility>

void WhenNoModal::Run(std::function<void()> step) {
    waiting.push_back(std::move(step));
    RunOrWait();
}

void WhenNoModal::RunOrWait() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // The same window is not connected twice when several steps arrive while it is open.
        if (modal != watched) {
            if (watched != nullptr) {
                watched->removeEventFilter(this);
                disconnect(watched, nullptr, this, nullptr);
            }
            watched = modal;
            modal->installEventFilter(this);
            connect(modal, &QObject::destroyed, this, &WhenNoModal::CheckLater);
        }
        return;
    }
    if (watched != nullptr) {
        watched->removeEventFilter(this);
        disconnect(watched, nullptr, this, nullptr);
        watched = nullptr;
    }
    // A step may open a modal window of its own (the results of a game it ends): the steps
    // after it wait for that one.
    while (!waiting.empty() && QApplication::activeModalWidget() == nullptr) {
        // Taken off the queue before it runs, because the step may call Run, which changes the
        // vector and may run the steps after it.
        const std::function<void()> step = std::move(waiting.front());
        waiting.erase(waiting.begin());
        step();
    }
    // Steps remain only when one of them opened a modal window; this call goes to the branch above
    // and watches it.
    if (!waiting.empty()) {
        RunOrWait();
    }
}

bool WhenNoModal::eventFilter(QObject* object, QEvent* event) {
    if (object == watched && event->type() == QEvent::Hide) {
        CheckLater();
    }
    return QObject::eventFilter(object, event);
}

void WhenNoModal::CheckLater() {
    QMetaObject::invokeMethod(
        this, [this] { RunOrWait(); }, Qt::QueuedConnection);
}
