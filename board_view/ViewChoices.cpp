#include "board_view/ViewChoices.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>

namespace {

QSettings Profile() {
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"),
                     QStringLiteral("Quorvel"));
}

const QString kLastMoveKey = QStringLiteral("View Choices/LastMove");
const QString kLargeSymbolsKey = QStringLiteral("View Choices/LargeSymbols");
const QString kMoveNumbersKey = QStringLiteral("View Choices/MoveNumbers");
const QString kCoordinatesKey = QStringLiteral("View Choices/Coordinates");

} // namespace

ViewChoices::ViewChoices() : QObject(QCoreApplication::instance()) {
    Load();
}

ViewChoices& ViewChoices::Shared() {
    // Made again for a new application object: the old one took its choices with it.
    static QPointer<ViewChoices> shared;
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
    if (readLastMove != lastMove || readLargeSymbols != largeSymbols ||
        readMoveNumbers != moveNumbers || readCoordinates != coordinates) {
        lastMove = readLastMove;
        largeSymbols = readLargeSymbols;
        moveNumbers = readMoveNumbers;
        coordinates = readCoordinates;
        emit changed();
    }
}

void ViewChoices::SetLastMove(bool on) {
    if (on != lastMove) {
        lastMove = on;
        Save();
        emit changed();
    }
}

void ViewChoices::SetLargeSymbols(bool on) {
    if (on != largeSymbols) {
        largeSymbols = on;
        Save();
        emit changed();
    }
}

void ViewChoices::SetMoveNumbers(bool on) {
    if (on != moveNumbers) {
        moveNumbers = on;
        Save();
        emit changed();
    }
}

void ViewChoices::SetCoordinates(bool on) {
    if (on != coordinates) {
        coordinates = on;
        Save();
        emit changed();
    }
}

void ViewChoices::Save() const {
    QSettings profile = Profile();
    profile.setValue(kLastMoveKey, lastMove);
    profile.setValue(kLargeSymbolsKey, largeSymbols);
    profile.setValue(kMoveNumbersKey, moveNumbers);
    profile.setValue(kCoordinatesKey, coordinates);
}
