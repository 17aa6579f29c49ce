#include "board_view/ViewChoices.h"

#include "board_view/BoardGeometry.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <algorithm>

namespace {

QSettings Profile() {
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"),
                     QStringLiteral("Quorvel"));
}

const QString kLastMoveKey = QStringLiteral("View Choices/LastMove");
const QString kLargeSymbolsKey = QStringLiteral("View Choices/LargeSymbols");
const QString kFitToWindowKey = QStringLiteral("View Choices/FitToWindow");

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
    const bool readFitToWindow = profile.value(kFitToWindowKey, false).toBool();
    if (readLastMove != lastMove || readLargeSymbols != largeSymbols ||
        readFitToWindow != fitToWindow || zoom != 0) {
        lastMove = readLastMove;
        largeSymbols = readLargeSymbols;
        fitToWindow = readFitToWindow;
        zoom = 0;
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

void ViewChoices::SetFitToWindow(bool on) {
    if (on != fitToWindow) {
        fitToWindow = on;
        Save();
        emit changed();
    }
}

void ViewChoices::SetZoom(std::int32_t level) {
    const std::int32_t kept = std::clamp(level, kZoomOutmost, kZoomInmost);
    if (kept != zoom) {
        zoom = kept;
        emit changed();
    }
}

void ViewChoices::Save() const {
    QSettings profile = Profile();
    profile.setValue(kLastMoveKey, lastMove);
    profile.setValue(kLargeSymbolsKey, largeSymbols);
    profile.setValue(kFitToWindowKey, fitToWindow);
}
