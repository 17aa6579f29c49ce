#include "board_view/BoardReading.h"

#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"

#include <QCoreApplication>
#include <algorithm>

BoardExtent ExtentOf(const CQuorvelDoc& document) {
    // The view draws the table's own dimensions in the configured cell size.
    const GameTable& table = document.GetGame().Board();
    return {std::max(0, table.GetLines()), std::max(0, table.GetColumns()),
            document.GetConfig().GetSize()};
}

std::int32_t ShownCode(const CQuorvelDoc& document, std::int32_t line, std::int32_t column) {
    if (!document.IsGameInProgress()) {
        return 0;
    }
    const std::int32_t code = document.GetGame().Board().GetCell(line, column);
    // Codes other than 1 and 2, such as the table's answer for a cell outside it, count as empty.
    return code == 1 || code == 2 ? code : 0;
}

QString CellName(std::int32_t line, std::int32_t column, std::int32_t code) {
    // The symbols are named by their shapes on the board, in every language.
    const QString shown = code == 1   ? QStringLiteral("X")
                          : code == 2 ? QStringLiteral("O")
                                      : QCoreApplication::translate("BoardReading", "empty");
    //: A cell of the board as a screen reader reads it: %1 its column and %2 its line, both
    //: counted from 1, %3 what it shows (X, O or empty).
    return QCoreApplication::translate("BoardReading", "column %1, line %2, %3")
        .arg(column + 1)
        .arg(line + 1)
        .arg(shown);
}

QString PlayerOfCode(const CQuorvelDoc& document, std::int32_t code) {
    const Game& game = document.GetGame();
    const Players& players = game.GetPlayers();
    if (code == players.sides.symbol2) {
        return game.State().mode == GameMode::Single
                   ? QCoreApplication::translate("BoardReading", "Computer")
                   : QString::fromStdString(players.player2Name);
    }
    return QString::fromStdString(players.player1Name);
}

std::optional<TableCell> LastMoveOf(const CQuorvelDoc& document) {
    const auto moves = document.GetGame().Moves();
    if (!document.IsGameInProgress() || moves.empty()) {
        return std::nullopt;
    }
    return moves.back().cell;
}
