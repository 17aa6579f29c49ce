/*
 * Keeps one set of view choices for the program and stores them in the user's profile. Load fills
 * the fields from the profile; a setter passes its field to Keep, which stores a changed value and
 * emits changed(). The zoom goes its own way: it is clamped and announced but not written. Windows
 * that follow changed() can read the new values straight from the getters, since the fields are
 * set before the signal.
 */
#include "board_view/ViewChoices.h"

#include "board_view/BoardGeometry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <algorithm>

namespace {

// Load and Save both open the profile here, so they read and write the same place. QSettings
// cannot be copied; the object is built directly in the caller's variable.
QSettings Profile() {
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"),
                     QStringLiteral("Quorvel"));
}

// These names are the stored format: after renaming one, a value saved under the old name is no
// longer found and the default applies.
const QString kLastMoveKey = QStringLiteral("View Choices/LastMove");
const QString kLargeSymbolsKey = QStringLiteral("View Choices/LargeSymbols");
const QString kMoveNumbersKey = QStringLiteral("View Choices/MoveNumbers");
const QString kCoordinatesKey = QStringLiteral("View Choices/Coordinates");
const QString kForbiddenCellsKey = QStringLiteral("View Choices/ForbiddenCells");
// 0 free-style, 1 standard, 2 renju, 3 caro.
const QString kRuleKey = QStringLiteral("View Choices/Rule");

// Checks the number before the cast, since the profile can hold anything: 2 gives renju, while 4,
// -1 or a word that is no number give free-style.
Rule RuleOfStored(const QVariant& value) {
    bool number = false;
    const int code = value.toInt(&number);
    return number && code >= 0 && code <= static_cast<int>(Rule::Caro) ? static_cast<Rule>(code)
                                                                       : Rule::FreeStyle;
}
const QString kFitToWindowKey = QStringLiteral("View Choices/FitToWindow");

} // namespace

// The application object is the parent and deletes this object with itself.
ViewChoices::ViewChoices() : QObject(QCoreApplication::instance()) {
    Load();
}

ViewChoices& ViewChoices::Shared() {
    // Made again for a new application object: the old one took its choices with it.
    static QPointer<ViewChoices> shared;
    // QPointer turns null when its object is deleted, which is how a later call notices that a new
    // set is needed.
    if (shared == nullptr) {
        shared = new ViewChoices();
    }
    return *shared;
}

void ViewChoices::Load() {
    const QSettings profile = Profile();
    const bool readLastMove = profile.value(kLastMoveKey, true).toBool();
    const bool readLargeSymbols = profile.value(kLargeSymbolsKey, false).toBool();
    const bool readMoveNumbers = profile.value(kMoveNumbersKey, false).toBool();
    const bool readCoordinates = profile.value(kCoordinatesKey, false).toBool();
    const bool readForbiddenCells = profile.value(kForbiddenCellsKey, true).toBool();
    const Rule readRule = RuleOfStored(profile.value(kRuleKey, 0));
    const bool readFitToWindow = profile.value(kFitToWindowKey, false).toBool();
    // All values are read before any is compared, so a reload emits changed() at most once, and
    // not at all when nothing differs.
    if (readLastMove != lastMove || readLargeSymbols != largeSymbols ||
        readMoveNumbers != moveNumbers || readCoordinates != coordinates ||
        readForbiddenCells != forbiddenCells || readRule != gameRule ||
        readFitToWindow != fitToWindow || zoom != 0) {
        lastMove = readLastMove;
        largeSymbols = readLargeSymbols;
        moveNumbers = readMoveNumbers;
        coordinates = readCoordinates;
        forbiddenCells = readForbiddenCells;
        gameRule = readRule;
        fitToWindow = readFitToWindow;
        zoom = 0;
        emit changed();
    }
}

void ViewChoices::SetLastMove(bool on) {
    Keep(lastMove, on);
}

void ViewChoices::SetLargeSymbols(bool on) {
    Keep(largeSymbols, on);
}

void ViewChoices::SetMoveNumbers(bool on) {
    Keep(moveNumbers, on);
}

void ViewChoices::SetFitToWindow(bool on) {
    Keep(fitToWindow, on);
}

void ViewChoices::SetForbiddenCells(bool on) {
    Keep(forbiddenCells, on);
}

void ViewChoices::SetCoordinates(bool on) {
    Keep(coordinates, on);
}

void ViewChoices::SetGameRule(Rule rule) {
    Keep(gameRule, rule);
}

void ViewChoices::SetZoom(std::int32_t level) {
    // Compared after clamping: a step beyond the last level gives the level already held, and no
    // signal is sent.
    const std::int32_t kept = std::clamp(level, kZoomOutmost, kZoomInmost);
    if (kept != zoom) {
        zoom = kept;
        emit changed();
    }
}

// The field is a reference to the member itself, so one body serves the switches and the rule.
template <class Value>
void ViewChoices::Keep(Value& field, Value value) {
    if (value != field) {
        // The field must be set before Save, which writes from the members, and before the signal,
        // whose receivers read them.
        field = value;
        Save();
        emit changed();
    }
}

// Writes the whole set even when one choice changed; the local QSettings hands its changes on for
// storage when it is destroyed.
void ViewChoices::Save() const {
    QSettings profile = Profile();
    profile.setValue(kLastMoveKey, lastMove);
    profile.setValue(kLargeSymbolsKey, largeSymbols);
    profile.setValue(kMoveNumbersKey, moveNumbers);
    profile.setValue(kCoordinatesKey, coordinates);
    profile.setValue(kForbiddenCellsKey, forbiddenCells);
    profile.setValue(kRuleKey, static_cast<int>(gameRule));
    profile.setValue(kFitToWindowKey, fitToWindow);
}
