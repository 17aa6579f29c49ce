#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

namespace testsupport {

// What a test saw of one modal window it answered.
struct ModalSeen {
    QString caption;      // window title
    QString text;         // message box text; empty for other dialogs
    QString className;    // the modal widget's class, e.g. "QMessageBox"
    QStringList buttons;  // texts of its buttons, without mnemonics
    bool pressed = false; // the requested button was found and clicked
};

// Answers the modal windows that the code under test opens, one after the other: each
// expected modal is recorded and then answered by clicking the button with the given text
// (mnemonic '&' ignored), or by a custom action. A modal that appears after the queue is
// used up, or that lacks the named button, is rejected so that no test can hang, and the
// test sees it in seen() with pressed = false. Expect() is called before the code that
// opens the modal; the answerer polls QApplication::activeModalWidget() for as long as it
// lives, so a modal that never appears leaves Done() false instead of hanging the test.
class ModalAnswerer : public QObject {
public:
    using Action = std::function<void(QWidget*)>;

    ModalAnswerer();
    ~ModalAnswerer() override;

    // Queue an answer: click the named button.
    ModalAnswerer& Expect(const QString& buttonText);
    // Queue an answer: run the action on the modal (it must close it, e.g. accept()).
    ModalAnswerer& ExpectAction(Action action);

    const std::vector<ModalSeen>& seen() const { return seenModals; }
    // All queued answers were given.
    bool Done() const { return pending.empty(); }
    // Runs the event loop until all queued answers were given or the deadline passed.
    bool WaitDone(int timeoutMs = 5000);

private:
    struct Answer {
        QString button;
        Action action;
    };
    void Poll();

    std::deque<Answer> pending;
    std::vector<ModalSeen> seenModals;
    QPointer<QWidget> lastAnswered;
    int pollsSinceAnswer = 0;
    QTimer timer;
};

// Strips the mnemonic markers from a button or menu text ("&Yes" -> "Yes").
QString WithoutMnemonic(QString text);

} // namespace testsupport
