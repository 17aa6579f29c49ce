#include "board_view/TurnOfGame.h"

#include "game_session/GameState.h"
#include "game_table/GameTable.h"

#include <algorithm>

namespace {

QString SymbolName(std::int32_t code) {
    return code == 1 ? QStringLiteral("X") : QStringLiteral("O");
}

} // namespace

TurnFacts TurnOfGame(const GameState& state, const GameTable& table) {
    TurnFacts facts;
    if (!state.IsGameInProgress()) {
        return facts;
    }
    if (state.gameOver != 0) {
        facts.phase = TurnFacts::Phase::Over;
        return facts;
    }
    if (state.singleActive == 0 && state.doubleActive == 0) {
        facts.phase = TurnFacts::Phase::NetworkGame;
        return facts;
    }
    const bool player1 = state.singleActive != 0 || state.player1Next != 0;
    facts.phase = TurnFacts::Phase::ToMove;
    facts.side = QString::fromStdString(player1 ? table.GetPlayer1Name() : table.GetPlayer2Name());
    facts.symbol = SymbolName(player1 ? table.GetSymbol1() : table.GetSymbol2());
    const long long played = static_cast<long long>(state.player1Moves) + state.player2Moves;
    facts.move = static_cast<int>(std::min<long long>(played + 1, 1 << 30));
    return facts;
}
