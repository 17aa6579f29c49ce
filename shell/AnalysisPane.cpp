/*
 * Shows a search's reading of the followed document's position in a dock pane. The document's
 * signals, a change of visibility and a change of document all lead to Restart, which drops the
 * old search and its results and starts a new one only when a side is to move and the pane is not
 * hidden. Reports come back through Show, which keeps the last one, moves the bar, writes the text
 * and passes on the best move. The kept report lets a change of notation rewrite the text without
 * searching again.
 */
#include "shell/AnalysisPane.h"

#include "board_view/CoordinateRulers.h"
#include "board_view/ViewChoices.h"
#include "computer_player/MasterComputerMove.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/View.h"
#include "game_session/Game.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

// Both ends of the bar's scale, also the limit to which scores are clamped.
constexpr int kBarRange = 1000;

QString SymbolName(std::int32_t symbol) {
    return symbol == 1 ? QStringLiteral("X") : QStringLiteral("O");
}

// The side to move in the game or at the review's step shown, none when no side is (no game,
// over, results shown).
std::optional<std::int32_t> SideToMove(const Game& game) {
    const Sides& sides = game.GetPlayers().sides;
    // A review is asked about first, so it has a side to move even where the mode or gameOver
    // below would give none.
    if (game.IsReview()) {
        // After the stones shown: the side that did not place the last, player 1 first.
        const std::span<const Move> shown = game.Moves();
        if (shown.empty()) {
            return sides.symbol1;
        }
        return shown.back().symbol == sides.symbol1 ? sides.symbol2 : sides.symbol1;
    }
    const GameState& state = game.State();
    if ((state.mode != GameMode::Single && state.mode != GameMode::Double) || state.gameOver ||
        game.ResultsPending()) {
        return std::nullopt;
    }
    if (state.mode == GameMode::Single) {
        // In a single game the computer plays symbol2, so player1Next is not consulted here.
        return state.computerThinking ? sides.symbol2 : sides.symbol1;
    }
    return state.player1Next ? sides.symbol1 : sides.symbol2;
}

// A cell as the board shows it: with the coordinates on as their rulers label it (its column's
// letters and its line counted from 1 at the bottom, "H8"), else as column and line counted
// from 1.
QString CellWords(TableCell cell, const AnalysisPane::Notation& notation) {
    if (notation.coordinates) {
        return CoordinateRulers::ColumnLabel(cell.column) +
               QString::number(notation.lines - cell.line);
    }
    //: %1 is the column and %2 the line, counted from 1.
    return AnalysisPane::tr("column %1, line %2").arg(cell.column + 1).arg(cell.line + 1);
}

// The score from X's side, on the bar's scale.
int BarValue(const master::SearchReport& report, std::int32_t symbol) {
    const bool win = report.score >= master::kWinThreshold;
    const bool loss = report.score <= -master::kWinThreshold;
    // The score counts for the side to move, so it is negated when that side is O: 250 for O gives
    // -250. Wins and losses go to the ends of the bar, and other scores beyond 1000 either way are
    // clamped there.
    int forMover =
        win ? kBarRange : (loss ? -kBarRange : std::clamp(report.score, -kBarRange, kBarRange));
    return symbol == 1 ? forMover : -forMover;
}

} // namespace

AnalysisPane::AnalysisPane(QWidget* parent) : QDockWidget(tr("Analysis"), parent) {
    // QMainWindow's saveState() and restoreState() know a dock by its object name; with another
    // name the saved place would no longer be found.
    setObjectName("analysis");
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* inside = new QWidget(this);
    auto* layout = new QVBoxLayout(inside);
    bar = new QProgressBar(inside);
    bar->setObjectName("evaluationBar");
    // With this range the value 0 stands in the middle, so a level game shows a half-full bar.
    bar->setRange(-kBarRange, kBarRange);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setAccessibleName(tr("Evaluation, X's side"));
    text = new QPlainTextEdit(inside);
    text->setObjectName("analysisText");
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setFocusPolicy(Qt::StrongFocus);
    text->setAccessibleName(tr("Analysis"));
    text->setMinimumWidth(200);
    layout->addWidget(bar);
    layout->addWidget(text);
    setWidget(inside);
    connect(&analysis, &PositionAnalysis::progressed, this, &AnalysisPane::Show);
    connect(this, &QDockWidget::visibilityChanged, this, [this] { Restart(); });
    // The cells are written again when the board's notation changes.
    connect(&ViewChoices::Shared(), &ViewChoices::changed, this, &AnalysisPane::ShowAgain);
    // With no document followed yet, this writes the "No game in progress." text.
    Restart();
}

QString AnalysisPane::Text() const {
    return text->toPlainText();
}

// Following the same document again returns at once, so a search under way is not thrown away. The
// connections are kept in a list so that exactly these can be cut when another document is
// followed.
void AnalysisPane::Follow(CQuorvelDoc* followedDocument) {
    if (document == followedDocument) {
        return;
    }
    for (const QMetaObject::Connection& connection : followed) {
        disconnect(connection);
    }
    followed.clear();
    document = followedDocument;
    if (document != nullptr) {
        const auto restart = [this] { Restart(); };
        followed << connect(document, &CQuorvelDoc::stonePlaced, this, restart)
                 << connect(document, &CQuorvelDoc::stoneRemoved, this, restart)
                 << connect(document, &CQuorvelDoc::boardChanged, this, restart)
                 << connect(document, &CQuorvelDoc::gameStateChanged, this, restart)
                 << connect(document, &CQuorvelDoc::resultsToShow, this, restart)
                 << connect(document, &QObject::destroyed, this, [this] {
                        // Nothing of the document is read any more, not even its type.
                        for (const QMetaObject::Connection& connection : followed) {
                            disconnect(connection);
                        }
                        followed.clear();
                        // Cleared before Restart, which would otherwise call GetGame() on an
                        // object already being destroyed.
                        document = nullptr;
                        Restart();
                    });
    }
    Restart();
}

// The search is stopped and its results cleared before anything else, so both early returns leave
// no reading, no best move and a centred bar.
void AnalysisPane::Restart() {
    analysis.Stop();
    shown.reset();
    SetBestMove(std::nullopt);
    bar->setValue(0);
    const std::optional<std::int32_t> side =
        document != nullptr ? SideToMove(document->GetGame()) : std::nullopt;
    if (!side) {
        text->setPlainText(tr("No game in progress."));
        return;
    }
    text->setPlainText(tr("%1 to move. Thinking...").arg(SymbolName(*side)));
    if (isHidden()) {
        return;
    }
    // Kept from the start of the search, so that the cells of its reports are labelled for the
    // table they belong to, also when ShowAgain writes them later.
    analysedLines = document->GetGame().Board().GetLines();
    analysis.Start(MasterBoardOf(document->GetGame().Board()), *side);
}

AnalysisPane::Notation AnalysisPane::CurrentNotation() const {
    return {ViewChoices::Shared().Coordinates(), analysedLines};
}

void AnalysisPane::ShowAgain() {
    // Without a report the text names no cells, so it can stay as it is.
    if (shown) {
        text->setPlainText(Reading(shown->report, shown->symbol, shown->final, CurrentNotation()));
    }
}

// Depends on its arguments alone. How the win was found is asked before the score, so a win from
// the threat search is told without a number of moves.
QString AnalysisPane::Reading(const master::SearchReport& report, std::int32_t symbol, bool final,
                              const Notation& notation) {
    const QString mover = SymbolName(symbol);
    const QString other = SymbolName(symbol == 1 ? 2 : 1);
    QStringList lines;
    if (report.foundBy == master::FoundBy::kFours) {
        lines << tr("%1 wins by fours: a forced win found by the threat search.").arg(mover);
    } else if (report.foundBy == master::FoundBy::kThreats) {
        lines << tr("%1 wins by fours and threes: a forced win found by the threat search.")
                     .arg(mover);
    } else if (report.score >= master::kWinThreshold) {
        // A winning score is kWinScore less the plies to the win. The mover plays plies 1, 3 and
        // 5, so 5 plies are (5 + 1) / 2 = 3 moves.
        const int plies = master::kWinScore - report.score;
        lines << tr("%1 wins in %2").arg(mover).arg((plies + 1) / 2);
    } else if (report.score <= -master::kWinThreshold) {
        // Here the other side plays the even plies: 4 plies are 2 moves. The lower limit of 1
        // keeps 0 or 1 ply from reading as "wins in 0".
        const int plies = master::kWinScore + report.score;
        lines << tr("%1 wins in %2").arg(other).arg(std::max(1, plies / 2));
    } else {
        // Scores from -49 to 49 count as even; at 50 or -50 one side is called better.
        const QString words = std::abs(report.score) < 50 ? tr("The game is even.")
                              : report.score > 0          ? tr("%1 is better.").arg(mover)
                                                          : tr("%1 is better.").arg(other);
        lines << tr("Score %1 for %2, the side to move: %3")
                     .arg(report.score > 0 ? QStringLiteral("+%1").arg(report.score)
                                           : QString::number(report.score))
                     .arg(mover, words);
    }
    // The depth is told for alpha-beta results alone.
    if (report.foundBy == master::FoundBy::kAlphaBeta) {
        lines << (final ? tr("Depth %1 (complete)") : tr("Depth %1")).arg(report.depth);
    }
    if (report.move) {
        lines << tr("Best move for %1: %2").arg(mover, CellWords(*report.move, notation));
    }
    if (report.line.size() > 1) {
        QStringList cells;
        // The line starts with the side to move, so even indexes are its moves and odd ones the
        // other side's: for X, cells 0 and 2 are X's and cell 1 is O's.
        for (std::size_t i = 0; i < report.line.size(); ++i) {
            //: %1 is X or O, %2 the cell.
            cells << tr("%1 %2").arg(SymbolName(i % 2 == 0 ? symbol : (symbol == 1 ? 2 : 1)),
                                     CellWords(report.line[i], notation));
        }
        lines << tr("Best line: %1").arg(cells.join(QStringLiteral("; ")));
    }
    return lines.join(u'\n');
}

void AnalysisPane::Show(const master::SearchReport& report, std::int32_t symbol, bool final) {
    // Kept for ShowAgain, which needs the same report, side and final flag to write the text in
    // another notation.
    shown = Shown{report, symbol, final};
    bar->setValue(BarValue(report, symbol));
    text->setPlainText(Reading(report, symbol, final, CurrentNotation()));
    SetBestMove(report.move, symbol);
}

void AnalysisPane::SetBestMove(std::optional<TableCell> cell, std::int32_t symbol) {
    // Emitted only on a change, so deeper reports that keep the same move do not redraw the mark.
    // Both members are set first because the receiver reads them back through BestMove() and
    // BestMoveSymbol().
    if (bestMove != cell || bestMoveSymbol != symbol) {
        bestMove = cell;
        bestMoveSymbol = symbol;
        emit bestMoveChanged();
    }
}
