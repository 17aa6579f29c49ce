#pragma once

#include "game_table/Rule.h"

#include <QObject>
#include <cstdint>

// The choices of the View menu for the board (Last Move, Large Symbols, Forbidden Cells, Move
// Numbers, Coordinates, Fit to Window and the zoom) and the rule of Settings > Rules for the
// games to come, shared by every window of the program. All but the zoom are kept in its own
// profile (QSettings of "Local AppWizard-Generated Applications"/"Quorvel", group "View
// Choices") beside the recent-file list, so that the configuration file keeps its format. Each
// change is written at once.
class ViewChoices : public QObject {
    Q_OBJECT

public:
    // The program's one set of choices, read from the profile when first asked for; it lives
    // as long as the application object.
    static ViewChoices& Shared();

    // Reads the choices from the profile again (last move and forbidden cells on, large
    // symbols, move numbers, coordinates and fit to window off, free-style where the profile
    // holds nothing or a rule it does not know), the zoom back to none: as a start of the program.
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
    bool ForbiddenCells() const { return forbiddenCells; }
    void SetForbiddenCells(bool on);
    Rule GameRule() const { return gameRule; }
    void SetGameRule(Rule rule);
    bool FitToWindow() const { return fitToWindow; }
    void SetFitToWindow(bool on);
    // The zoom level (board_view/BoardGeometry.h), 0 at each start; kept within its levels.
    std::int32_t Zoom() const { return zoom; }
    void SetZoom(std::int32_t level);

signals:
    void changed();

private:
    ViewChoices();
    // A kept choice takes the value: written to the profile and told, when it changed.
    template <class Value>
    void Keep(Value& field, Value value);
    void Save() const;

    bool lastMove = true;
    bool largeSymbols = false;
    bool moveNumbers = false;
    bool coordinates = false;
    bool forbiddenCells = true;
    Rule gameRule = Rule::FreeStyle;
    bool fitToWindow = false;
    std::int32_t zoom = 0;
};
