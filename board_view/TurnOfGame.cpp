/*
 * Tells the status bar how a game stands, in two steps. TurnOfGame reads the game into a plain
 * TurnFacts, leaving at their defaults the fields that the phase has no use for; TurnText then
 * makes the sentence from those facts alone. Because the facts can be compared, a caller can see
 * whether anything changed without building the text.
 */
#include "board_view/TurnOfGame.h"

#include "game_session/Game.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Code 1 is X; any other code is shown as O.
QString SymbolName(std::int32_t code) {
    return code == 1 ? QStringLiteral("X") : QStringLiteral("O");
}

// An empty name stands for free-style, and WithRule takes it as nothing to add.
QString RuleName(Rule rule) {
    switch (rule) {
    case Rule::FreeStyle:
        return {};
    case Rule::Standard:
        return QCoreApplication::translate("TurnOfGame", "standard rule");
    case Rule::Renju:
        return QCoreApplication::translate("TurnOfGame", "renju rule");
    case Rule::Caro:
        return QCoreApplication::translate("TurnOfGame", "caro rule");
    }
    // Reached only by a value outside the enumerators, which is then shown like free-style.
    return {};
}

// The rule, when the game is not free-style, after what the text says of the turn.
QString WithRule(const QString& text, const TurnFacts& facts) {
    if (facts.rule.isEmpty()) {
        return text;
    }
    //: %1 says whose move it is, %2 names the rule of the game.
    return QCoreApplication::translate("TurnOfGame", "%1; %2").arg(text, facts.rule);
}

} // namespace

TurnFacts TurnOfGame(const Game& game) {
    const GameState& state = game.State();
    TurnFacts facts;
    // Without a game, or in a network game, the phase is the whole answer; the players and the
    // rule are not read.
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
    // Tested before computerThinking, so a finished game counts as over even if that flag is still
    // set.
    if (state.gameOver) {
        facts.phase = TurnFacts::Phase::Over;
        return facts;
    }
    const Players& players = game.GetPlayers();
    // Added as long long, so that two large counts cannot overflow an int.
    const long long played = static_cast<long long>(state.player1Moves) + state.player2Moves;
    // The move to be made is one past those played: 3 and 2 moves give 6. The cap keeps the number
    // within an int.
    facts.move = static_cast<int>(std::min<long long>(played + 1, 1 << 30));
    facts.rule = RuleName(game.GameRule().rule);
    // The thinking side gets the second symbol, and its own name when the game has one.
    if (state.computerThinking) {
        facts.phase = TurnFacts::Phase::Thinking;
        facts.side = game.ComputerName().empty()
                         ? QCoreApplication::translate("TurnOfGame", "Computer")
                         : QString::fromStdString(game.ComputerName());
        facts.symbol = SymbolName(players.sides.symbol2);
        return facts;
    }
    const bool player1 = game.Player1ToMove();
    facts.phase = TurnFacts::Phase::ToMove;
    // When the computer plays both sides, the name is the same at every move and only the symbol
    // tells them apart.
    facts.side = game.ComputerPlaysBoth()
                     ? QCoreApplication::translate("TurnOfGame", "Computer")
                     : QString::fromStdString(player1 ? players.player1Name : players.player2Name);
    facts.symbol = SymbolName(player1 ? players.sides.symbol1 : players.sides.symbol2);
    return facts;
}

QString TurnText(const TurnFacts& facts) {
    switch (facts.phase) {
    case TurnFacts::Phase::NoGame:
        return QCoreApplication::translate("TurnOfGame", "F2: play the computer, F3: two players");
    case TurnFacts::Phase::ToMove:
        //: %1 is the name of the side to move, %2 its symbol (X or O), %3 the number of the move.
        return WithRule(QCoreApplication::translate("TurnOfGame", "%1 (%2) to move, move %3")
                            .arg(facts.side, facts.symbol)
                            .arg(facts.move),
                        facts);
    case TurnFacts::Phase::Thinking:
        //: %1 is the computer, %2 its symbol (X or O), %3 the number of the move.
        return WithRule(QCoreApplication::translate("TurnOfGame", "%1 (%2) is thinking, move %3")
                            .arg(facts.side, facts.symbol)
                            .arg(facts.move),
                        facts);
    case TurnFacts::Phase::NetworkGame:
        return QCoreApplication::translate("TurnOfGame", "Network game: F5 aborts it");
    case TurnFacts::Phase::Over:
        return QCoreApplication::translate("TurnOfGame", "Game over");
    }
    return {};
}
