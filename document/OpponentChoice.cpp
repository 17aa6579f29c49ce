/*
 * Keeps one set of values in memory and mirrors it in the settings. The constructor reads and
 * corrects what was stored; Set corrects what it is given in the same way, and only a real
 * difference is stored and signalled. Both paths keep the same rules: the time per move stays in
 * its range, and the other program is never chosen with an empty path.
 */
#include "document/OpponentChoice.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <algorithm>

namespace {

// QSettings cannot be copied; returning it by value works because the object is built directly in
// the caller's variable.
QSettings Profile() {
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"),
                     QStringLiteral("Quorvel"));
}

const QString kChosenKey = QStringLiteral("Other Program/Chosen");
const QString kPathKey = QStringLiteral("Other Program/Path");
const QString kMoveKey = QStringLiteral("Other Program/MoveMilliseconds");

int Clamped(int milliseconds) {
    return std::clamp(milliseconds, OpponentChoice::kMinMoveMilliseconds,
                      OpponentChoice::kMaxMoveMilliseconds);
}

} // namespace

OpponentChoice::OpponentChoice() : QObject(QCoreApplication::instance()) {
    const QSettings profile = Profile();
    values.path = profile.value(kPathKey).toString();
    // Chosen only with a program to run.
    values.otherProgram = profile.value(kChosenKey, false).toBool() && !values.path.isEmpty();
    // A missing key gives 1000 through the default, and a stored text that is no number leaves
    // `read` false and gives 1000 too. A number out of range is clamped: 20 becomes 100.
    bool read = false;
    const int milliseconds = profile.value(kMoveKey, 1000).toInt(&read);
    values.moveMilliseconds = read ? Clamped(milliseconds) : 1000;
}

OpponentChoice& OpponentChoice::Shared() {
    // Made again for a new application object: the old one took its choice with it.
    static QPointer<OpponentChoice> shared;
    if (shared == nullptr) {
        shared = new OpponentChoice();
    }
    return *shared;
}

void OpponentChoice::Set(const Values& chosen) {
    // Corrected before the comparison, so that asking for 50 ms when 100 is already held changes
    // nothing and emits nothing.
    Values next = chosen;
    next.moveMilliseconds = Clamped(next.moveMilliseconds);
    next.otherProgram = next.otherProgram && !next.path.isEmpty();
    if (next == values) {
        return;
    }
    values = next;
    QSettings profile = Profile();
    profile.setValue(kChosenKey, values.otherProgram);
    profile.setValue(kPathKey, values.path);
    profile.setValue(kMoveKey, values.moveMilliseconds);
    // Emitted last, so that a slot calling Get sees the new values.
    emit changed();
}
