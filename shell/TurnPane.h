#pragma once

#include "board_view/TurnFacts.h"

#include <QLabel>

class QStatusBar;

// The status bar pane before the lock-key panes that says how to start a game while none is
// in progress, and during one whose move it is and which move, or that the computer is
// thinking. Its width fits the longest of its texts with the usual names and a four-digit
// move number in the status bar's font, at any scale; a longer name widens it.
class TurnPane : public QLabel {
    Q_OBJECT

public:
    // Adds the pane to the right of the status bar, before the panes added after it.
    explicit TurnPane(QStatusBar* statusBar);

    static QString Text(const TurnFacts& facts);
    void Show(const TurnFacts& facts);
    // A text the active window gives (framework::View::StatusPaneText), or the idle text.
    void ShowText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitWidth();
};
