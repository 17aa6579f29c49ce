#pragma once

#include <QObject>

// The two choices of the View menu for the board, Last Move and Large Symbols, shared by
// every window of the program and kept in its own profile (QSettings of "Local
// AppWizard-Generated Applications"/"Quorvel", group "View Choices") beside the recent-file
// list, so that the configuration file keeps its format. Each change is written at once.
class ViewChoices : public QObject {
    Q_OBJECT

public:
    // The program's one set of choices, read from the profile when first asked for; it lives
    // as long as the application object.
    static ViewChoices& Shared();

    // Reads the choices from the profile again: last move on and large symbols off where
    // the profile holds nothing.
    void Load();

    bool LastMove() const { return lastMove; }
    bool LargeSymbols() const { return largeSymbols; }
    void SetLastMove(bool on);
    void SetLargeSymbols(bool on);
    // Each stone's move number in its cell, and the column letters and line numbers beside the
    // table (board_view/MoveNumbers.h, board_view/CoordinateRulers.h); both off at first.
    bool MoveNumbers() const { return moveNumbers; }
    bool Coordinates() const { return coordinates; }
    void SetMoveNumbers(bool on);
    void SetCoordinates(bool on);

signals:
    void changed();

private:
    ViewChoices();
    void Save() const;

    bool lastMove = true;
    bool largeSymbols = false;
    bool moveNumbers = false;
    bool coordinates = false;
};
