#include "board_view/BoardReading.h"

#include "document/CQuorvelDoc.h"
#include "game_session/GameSession.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"

#include <algorithm>

BoardExtent ExtentOf(const CQuorvelDoc& document) {
    const ViewConfig& config = *document.GetConfig();
    const GameTable& table = *document.GetTable();
    return {std::max(0, std::min(config.GetLines(), table.GetLines())),
            std::max(0, std::min(config.GetColumns(), table.GetColumns())), config.GetSize()};
}

std::int32_t ShownCode(const CQuorvelDoc& document, std::int32_t line, std::int32_t column) {
    if (!document.IsGameInProgress()) {
        return 0;
    }
    const std::int32_t code = document.GetTable()->GetCell(line, column);
    return code == 1 || code == 2 ? code : 0;
}

QString CellName(std::int32_t line, std::int32_t column, std::int32_t code) {
    const char* shown = code == 1 ? "X" : code == 2 ? "O" : "empty";
    return QString("column %1, line %2, %3").arg(column + 1).arg(line + 1).arg(shown);
}

QString PlayerOfCode(const CQuorvelDoc& document, std::int32_t code) {
    const GameTable& table = *document.GetTable();
    if (code == table.GetSymbol2()) {
        return document.GetSession()->State().singleActive != 0
                   ? QString("Computer")
                   : QString::fromStdString(table.GetPlayer2Name());
    }
    return QString::fromStdString(table.GetPlayer1Name());
}
