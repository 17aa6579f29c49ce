#pragma once

#include "settings/ModeStats.h"

#include <QDialog>
#include <cstdint>

class QTabWidget;

// "Statistics": the figures of single-player and of multiplayer games, one tab each, on
// copies of the history's figures. Reset zeroes the copies' counts after a confirmation and
// notes that it did; the caller stores the counts back only then, however the dialog closed.
class CStatisticsDlg : public QDialog {
    Q_OBJECT

public:
    explicit CStatisticsDlg(const ModeStats& singleplayer = {}, const ModeStats& multiplayer = {},
                            QWidget* parent = nullptr);

    // Wins in percent of the games, cut towards zero; 0 without games. Worked out in 64 bits,
    // so that no count, however large or negative, overflows.
    static std::int64_t WinRate(const ModeStats& stats);

    const ModeStats& Singleplayer() const { return singleplayer; }
    const ModeStats& Multiplayer() const { return multiplayer; }
    bool ResetDone() const { return resetDone; }

private:
    void OnReset();
    // Shows the figures of the tab in view.
    void UpdateFigures();

    ModeStats singleplayer;
    ModeStats multiplayer;
    bool resetDone = false;
    QTabWidget* tabs = nullptr;
};
