// The marks side of the board view: Take Back and Hint handed to the document's game, the
// marks of the last move and of the hint, and where the game stands for the status bar.
#include "board_view/BoardDrawing.h"
#include "board_view/BoardNews.h"
#include "board_view/CQuorvelView.h"
#include "board_view/TurnOfGame.h"
#include "board_view/ViewChoices.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "settings/ViewConfig.h"

#include <QPointer>
#include <QRect>

void CQuorvelView::OnTakeBack() {
    if (CQuorvelDoc* document = GetDocument()) {
        document->GetGame().TakeBack();
    }
}

void CQuorvelView::OnHint() {
    CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    // The answer may come later (Master thinks apart), when this window may have gone.
    document->GetGame().AskHint([view = QPointer<CQuorvelView>(this)](TableCell cell) {
        if (view != nullptr) {
            view->ShowHint(cell);
        }
    });
}

void CQuorvelView::ShowHint(TableCell cell) {
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    const Game& game = document->GetGame();
    hint = cell;
    hintSymbol =
        game.Player1ToMove() ? game.GetPlayers().sides.symbol1 : game.GetPlayers().sides.symbol2;
    UpdateMarks();
    news->TellHint(cell);
}

void CQuorvelView::ShowAnalysisMark(std::optional<TableCell> cell, std::int32_t symbol) {
    analysisMark = cell;
    analysisSymbol = symbol;
    UpdateMarks();
}

BoardMarks CQuorvelView::CurrentMarks() const {
    BoardMarks marks;
    marks.largeSymbols = ViewChoices::Shared().LargeSymbols();
    marks.scaledSymbols = Placement().scaled;
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr || !document->IsGameInProgress()) {
        return marks;
    }
    const auto moves = document->GetGame().Moves();
    if (ViewChoices::Shared().LastMove() && !moves.empty()) {
        marks.lastMove = moves.back().cell;
    }
    marks.hint = hint;
    marks.hintSymbol = hintSymbol;
    if (ViewChoices::Shared().ForbiddenCells()) {
        marks.forbidden = forbidden;
        marks.forbiddenSymbol = forbiddenSymbol;
    }
    marks.analysis = analysisMark;
    marks.analysisSymbol = analysisSymbol;
    return marks;
}

void CQuorvelView::OnGameChanged() {
    // A hint is for the position it was asked in.
    hint.reset();
    UpdateMarks();
    // The frame's commands and turn pane follow, once the event being handled is over: a stone
    // is announced before the turn passes.
    if (CQuorvelDoc* document = GetDocument()) {
        document->NotifyCommandStates();
    }
}

void CQuorvelView::UpdateMarks() {
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    const std::int64_t size = CellSize();
    const auto repaintCell = [this, size](TableCell cell) {
        const QRect rect = MarkedCellRect(cell, static_cast<std::int32_t>(size));
        RepaintDocumentRect(rect.left(), rect.top(), std::int64_t{rect.right()} + 1,
                            std::int64_t{rect.bottom()} + 1);
    };
    // Renju's forbidden cells follow the position; the old crosses go, the new ones come.
    const Game& game = document->GetGame();
    std::vector<TableCell> nowForbidden;
    if (game.IsGameInProgress()) {
        nowForbidden = game.ForbiddenToMover();
    }
    if (nowForbidden != forbidden) {
        for (const std::vector<TableCell>* cells : {&forbidden, &nowForbidden}) {
            for (const TableCell cell : *cells) {
                repaintCell(cell);
            }
        }
        forbidden = std::move(nowForbidden);
        forbiddenSymbol = game.GameRule().firstSymbol;
    }
    const BoardMarks marks = CurrentMarks();
    const auto repaint = [this, size](const std::optional<TableCell>& cell) {
        if (cell) {
            const QRect rect = MarkedCellRect(*cell, static_cast<std::int32_t>(size));
            RepaintDocumentRect(rect.left(), rect.top(), std::int64_t{rect.right()} + 1,
                                std::int64_t{rect.bottom()} + 1);
        }
    };
    if (marks.lastMove != shownLastMove) {
        repaint(shownLastMove);
        repaint(marks.lastMove);
        shownLastMove = marks.lastMove;
    }
    if (marks.hint != shownHint) {
        repaint(shownHint);
        repaint(marks.hint);
        shownHint = marks.hint;
    }
    if (marks.analysis != shownAnalysis) {
        repaint(shownAnalysis);
        repaint(marks.analysis);
        shownAnalysis = marks.analysis;
    }
}

QString CQuorvelView::StatusPaneText() const {
    return TurnText(CurrentTurn());
}

TurnFacts CQuorvelView::CurrentTurn() const {
    const CQuorvelDoc* document = GetDocument();
    return document != nullptr ? TurnOfGame(document->GetGame()) : TurnFacts{};
}
