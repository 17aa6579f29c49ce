/*
 * Puts a game's results into words: names pass through as typed, and the rest comes from the
 * core's texts or from translated patterns filled with the figures.
 */
#include "board_view/ShownResults.h"

#include "document_windows/CoreText.h"

#include <QCoreApplication>

CResultsDlg::Rows ShownResults(const ResultRows& results, const QString& computerName) {
    using Winner = ResultRows::Winner;
    // One string serves both the opponent's row and the winner's row, so the two agree whichever
    // name is used.
    const QString computer =
        computerName.isEmpty() ? framework::CoreText(kComputerRow) : computerName;
    const QString player1 = QString::fromStdString(results.player1);
    const QString player2 = QString::fromStdString(results.player2);
    CResultsDlg::Rows rows;
    rows.player1 = player1;
    rows.player2 = results.againstComputer ? computer : player2;
    switch (results.winner) {
    // The winner's row stays an empty string, unlike Nobody and Aborted, which get words of their
    // own.
    case Winner::None:
        break;
    case Winner::Player1:
        rows.winner = player1;
        break;
    case Winner::Player2:
        rows.winner = player2;
        break;
    case Winner::Computer:
        rows.winner = computer;
        break;
    case Winner::Nobody:
        rows.winner = framework::CoreText(kNobodyRow);
        break;
    case Winner::Aborted:
        rows.winner = framework::CoreText(kAbortedRow);
        break;
    }
    //: The moves of player 1 and of player 2.
    rows.moves = QCoreApplication::translate("CResultsDlg", "%1 + %2")
                     .arg(results.player1Moves)
                     .arg(results.player2Moves);
    //: The time the game took: the same words for every number, one second too.
    rows.time = QCoreApplication::translate("CResultsDlg", "%1 seconds").arg(results.seconds);
    return rows;
}
