/*
 * Polls for the active modal window on a timer, records what it shows, then answers it from the
 * front of a queue. The timer fires only while an event loop runs, either the modal's own or the
 * one WaitDone() drives. Each answer is used once, whether or not its button was found.
 */
#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>

namespace testsupport {

namespace {
constexpr int kPollMs = 10;
// 300 polls of 10 ms give a modal about three seconds to close.
constexpr int kPollsBeforeAnsweringAgain = 300;
} // namespace

QString WithoutMnemonic(QString text) {
    // A doubled ampersand is a literal one, so it is parked as U+0001 while single markers go:
    // "&Save && Exit" becomes "Save & Exit".
    text.replace("&&", QString(QChar(0x1)));
    text.remove('&');
    text.replace(QChar(0x1), "&");
    return text;
}

ModalAnswerer::ModalAnswerer() {
    timer.setInterval(kPollMs);
    connect(&timer, &QTimer::timeout, this, [this] { Poll(); });
    timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;

ModalAnswerer& ModalAnswerer::Expect(const QString& buttonText) {
    pending.push_back({buttonText, {}});
    return *this;
}

ModalAnswerer& ModalAnswerer::ExpectAction(Action action) {
    pending.push_back({{}, std::move(action)});
    return *this;
}

bool ModalAnswerer::WaitDone(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!pending.empty() && clock.elapsed() < timeoutMs) {
        QApplication::processEvents(QEventLoop::AllEvents, kPollMs);
    }
    return pending.empty();
}

void ModalAnswerer::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    // A modal that stays open long after it was answered is answered again (or rejected),
    // so that an answer the modal did not take fails the test instead of hanging it.
    if (modal == lastAnswered && ++pollsSinceAnswer < kPollsBeforeAnsweringAgain) {
        return;
    }
    // A QPointer turns null when the modal is destroyed, so a later window at the same address
    // counts as new.
    lastAnswered = modal;
    pollsSinceAnswer = 0;

    ModalSeen record;
    record.caption = modal->windowTitle();
    record.className = modal->metaObject()->className();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        record.text = box->text();
    }
    const auto buttons = modal->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (!button->text().isEmpty()) {
            record.buttons << WithoutMnemonic(button->text());
        }
    }

    if (pending.empty()) {
        seenModals.push_back(record);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        return;
    }
    Answer answer = std::move(pending.front());
    pending.pop_front();
    if (answer.action) {
        record.pressed = true;
        // Recorded before the action runs, because the action may destroy the modal.
        seenModals.push_back(record);
        answer.action(modal);
        return;
    }
    for (QAbstractButton* button : buttons) {
        // A hidden button is listed in the record but cannot be pressed.
        if (WithoutMnemonic(button->text()) == answer.button && button->isVisible()) {
            record.pressed = true;
            seenModals.push_back(record);
            button->click();
            return;
        }
    }
    seenModals.push_back(record);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

} // namespace testsupport
