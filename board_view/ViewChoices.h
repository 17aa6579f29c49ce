#pragma once

#include <QObject>
#include <cstdint>

// The choices of the View menu for the board, Last Move, Large Symbols, Fit to Window and the
// zoom, shared by every window of the program. All but the zoom are kept in its own profile
// (QSettings of "Local AppWizard-Generated Applications"/"Quorvel", group "View Choices") beside
// the recent-file list, so that the configuration file keeps its format. Each change is written at
// once.
class ViewChoices : public QObject {
    Q_OBJECT

public:
    // The program's one set of choices, read from the profile when first asked for; it lives
    // as long as the application object.
    static ViewChoices& Shared();

    // Reads the choices from the profile again (last move on, large symbols and fit to window
    // off where the profile holds nothing), the zoom back to none: as a start of the program.
    void Load();

    bool LastMove() const { return lastMove; }
    bool LargeSymbols() const { return largeSymbols; }
    void SetLastMove(bool on);
    void SetLargeSymbols(bool on);
    bool FitToWindow() const { return fitToWindow; }
    void SetFitToWindow(bool on);
    // The zoom level (board_view/BoardGeometry.h), 0 at each start; kept within its levels.
    std::int32_t Zoom() const { return zoom; }
    void SetZoom(std::int32_t level);

signals:
    void changed();

private:
    ViewChoices();
    void Save() const;

    bool lastMove = true;
    bool largeSymbols = false;
    bool fitToWindow = false;
    std::int32_t zoom = 0;
};
