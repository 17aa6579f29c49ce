#include "board_view/TurnOfGame.h"

#include "game_session/Game.h"

#include <algorithm>

namespace {

QString SymbolName(std::int32_t code) {
    return code == 1 ? QStringLiteral("X") : QStringLiteral("O");
}

} // namespace

TurnFacts TurnOfGame(const Game& game) {
    const GameState& state = game.State();
    TurnFacts facts;
    switch (state.mode) {
    case GameMode::None:
        return facts;
    case GameMode::Multi:
        facts.phase = TurnFacts::Phase::NetworkGame;
        return facts;
    case GameMode::Single:
    case GameMode::Double:
        break;
    }
    if (state.gameOver) {
        facts.phase = TurnFacts::Phase::Over;
        return facts;
    }
    const Players& players = game.GetPlayers();
    const long long played = static_cast<long long>(state.player1Moves) + state.player2Moves;
    facts.move = static_cast<int>(std::min<long long>(played + 1, 1 << 30));
    if (state.computerThinking) {
        facts.phase = TurnFacts::Phase::Thinking;
        facts.side = QStringLiteral("Computer");
        facts.symbol = SymbolName(players.sides.symbol2);
        return facts;
    }
    const bool player1 = state.mode == GameMode::Single || state.player1Next;
    facts.phase = TurnFacts::Phase::ToMove;
    facts.side = QString::fromStdString(player1 ? players.player1Name : players.player2Name);
    facts.symbol = SymbolName(player1 ? players.sides.symbol1 : players.sides.symbol2);
    return facts;
}
