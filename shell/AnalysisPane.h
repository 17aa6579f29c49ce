#pragma once

#include "document/PositionAnalysis.h"

#include <QDockWidget>
#include <QMetaObject>
#include <QString>
#include <optional>

class CQuorvelDoc;
class QPlainTextEdit;
class QProgressBar;

// View > Analysis: while a game is in progress or a review is shown in the active window,
// Master's reading of the position (the review's step shown) for the side to move, deepening on a
// worker thread while the pane shows (none runs while it is hidden): the evaluation as a bar (X's
// side full, O's side empty) and in words, the depth reached and the best move, in a read-only text
// a screen reader can read. It never plays or changes the game; a move, a take-back or the
// document's end stops it at once.
class AnalysisPane : public QDockWidget {
    Q_OBJECT

public:
    explicit AnalysisPane(QWidget* parent);

    // The document of the active window (none: nothing to analyse).
    void Follow(CQuorvelDoc* document);
    // The analysis thread runs.
    bool Analysing() const { return analysis.Running(); }
    QString Text() const;
    // The best move found so far for the position shown, none when there is none.
    std::optional<TableCell> BestMove() const { return bestMove; }
    // The code of the side the best move is for.
    std::int32_t BestMoveSymbol() const { return bestMoveSymbol; }

    // How cells are written: as the coordinates label them, on a table of `lines`, or by their
    // column and line counted from 1.
    struct Notation {
        bool coordinates = false;
        std::int32_t lines = 0;
    };
    // The words for a search's report for the side playing `symbol`: the evaluation, the
    // depth, the best move and the best line, their cells in `notation`.
    static QString Reading(const master::SearchReport& report, std::int32_t symbol, bool final,
                           const Notation& notation);

signals:
    // The best move shown changed (for the mark on the table).
    void bestMoveChanged();

private:
    // The position changed, or the pane was shown or hidden: the analysis starts anew or stops.
    void Restart();
    void Show(const master::SearchReport& report, std::int32_t symbol, bool final);
    void SetBestMove(std::optional<TableCell> cell, std::int32_t symbol = 0);
    Notation CurrentNotation() const;
    // The last reading written again, in the notation now chosen.
    void ShowAgain();

    // The last report shown for the position, written again when the notation changes.
    struct Shown {
        master::SearchReport report;
        std::int32_t symbol = 0;
        bool final = false;
    };

    PositionAnalysis analysis;
    // Cleared when it goes.
    CQuorvelDoc* document = nullptr;
    QList<QMetaObject::Connection> followed;
    QProgressBar* bar = nullptr;
    QPlainTextEdit* text = nullptr;
    std::optional<TableCell> bestMove;
    std::int32_t bestMoveSymbol = 0;
    std::optional<Shown> shown;
    // The lines of the table analysed.
    std::int32_t analysedLines = 0;
};
