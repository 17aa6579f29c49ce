// The game side of the board view: the Play commands and the moves made with the mouse go
// to the document's game, and the view turns what the game tells into repaints.
#include "board_view/BoardGeometry.h"
#include "board_view/CQuorvelView.h"
#include "board_view/ShownResults.h"
#include "board_view/ViewChoices.h"
#include "dialogs/CResultsDlg.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/CoreText.h"
#include "document_windows/MessageBox.h"
#include "game_session/Game.h"
#include "settings/ViewConfig.h"

#include <QMainWindow>
#include <QMouseEvent>
#include <QRect>
#include <QStatusBar>
#include <algorithm>

void CQuorvelView::RunGameCommand(void (Game::*command)()) {
    if (CQuorvelDoc* document = GetDocument()) {
        document->Act(this, [command](Game& game) { (game.*command)(); });
    }
}

// A game starts with the rule chosen last in Settings > Rules.
void CQuorvelView::OnSingle() {
    if (CQuorvelDoc* document = GetDocument()) {
        document->Act(this, [](Game& game) {
            game.SetRuleOfNextGames(ViewChoices::Shared().GameRule());
            game.OnSingle();
        });
    }
}

void CQuorvelView::OnDouble() {
    if (CQuorvelDoc* document = GetDocument()) {
        document->Act(this, [](Game& game) {
            game.SetRuleOfNextGames(ViewChoices::Shared().GameRule());
            game.OnDouble();
        });
    }
}

void CQuorvelView::OnComputerVsComputer() {
    if (CQuorvelDoc* document = GetDocument()) {
        document->PlayComputerVsComputer(this);
    }
}

void CQuorvelView::OnMultiplayer() {
    RunGameCommand(&Game::OnMultiplayer);
}

void CQuorvelView::ConnectGameReports(CQuorvelDoc& document) {
    connect(&document, &CQuorvelDoc::messageToShow, this,
            [this](framework::View* window, SessionMessage message) {
                if (window == this) {
                    ShowMessage(message);
                }
            });
    // The forbidden cells follow the side to move, which passes after a stone is announced:
    // they are worked out again once the event that placed it is over.
    connect(&document, &framework::Document::commandStatesChanged, this, [this] { UpdateMarks(); });
    connect(&document, &CQuorvelDoc::moveRefused, this, [this](framework::View* window, TableCell) {
        if (window == this) {
            ShowInStatusBar(framework::CoreText(kForbiddenCellText));
        }
    });
    connect(&document, &CQuorvelDoc::resultsToShow, this,
            [this](framework::View* window, const ResultRows& rows) {
                if (window == this) {
                    ShowResults(rows);
                }
            });
    connect(&document, &CQuorvelDoc::opponentFailed, this,
            [this](framework::View* window, const QString& what) {
                if (window == this) {
                    framework::AppMessageBox(what + QStringLiteral("\n") +
                                                 tr("The game is aborted."),
                                             QMessageBox::Ok, QMessageBox::Warning);
                }
            });
}

void CQuorvelView::OnAbort() {
    CQuorvelDoc* document = GetDocument();
    if (document == nullptr || !document->IsGameInProgress() ||
        document->GetGame().ResultsPending()) {
        return;
    }
    if (ConfirmAbort()) {
        document->Act(this, [](Game& game) { game.OnAbort(); });
    }
}

TableCell CQuorvelView::CellOfPoint(QPoint documentPoint, std::int32_t cellSize) {
    // Division rounds toward zero, so a point in the margin just left of or above the board
    // still belongs to the first column or line.
    const std::int64_t column = (std::int64_t{documentPoint.x()} - kBoardLeft) / cellSize;
    const std::int64_t line = (std::int64_t{documentPoint.y()} - kBoardTop) / cellSize;
    return {static_cast<std::int32_t>(line), static_cast<std::int32_t>(column)};
}

void CQuorvelView::mouseReleaseEvent(QMouseEvent* event) {
    // A press dragged off the table and released over a scroll bar or outside the window
    // is no move: only a release over the visible board plays.
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && viewport()->rect().contains(point)) {
        OnLButtonUp(point);
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void CQuorvelView::OnLButtonUp(QPoint point) {
    PlayAt(point + GetScrollPosition());
}

void CQuorvelView::PlayAt(QPoint documentPoint) {
    CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    const std::int32_t cellSize = CellSize();
    if (cellSize <= 0) {
        return;
    }
    const TableCell cell = CellOfPoint(documentPoint, cellSize);
    clickPoint = documentPoint;
    document->Act(this, [&cell](Game& game) { game.PlayCell(cell); });
    clickPoint.reset();
}

void CQuorvelView::OnStonePlaced(const Move& move) {
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    // The window the stone was played in repaints a two-person move centred on the point
    // shifted by the board origin, not on the cell; every other repaint is around the cell.
    if (clickPoint && !move.byComputer && document->GetGame().State().mode == GameMode::Double) {
        const std::int64_t s = CellSize();
        const std::int64_t x = clickPoint->x();
        const std::int64_t y = clickPoint->y();
        RepaintDocumentRect(x - 2 * s + kBoardLeft, y - 2 * s + kBoardTop, x + 2 * s + kBoardLeft,
                            y + 2 * s + kBoardTop);
        return;
    }
    RepaintAroundCell(move.cell);
}

void CQuorvelView::RepaintAroundCell(TableCell cell) {
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    const std::int64_t s = CellSize();
    RepaintDocumentRect((cell.column - 1) * s + kBoardLeft, (cell.line - 1) * s + kBoardTop,
                        (cell.column + 1) * s + kBoardLeft, (cell.line + 1) * s + kBoardTop);
}

void CQuorvelView::RepaintDocumentRect(std::int64_t left, std::int64_t top, std::int64_t right,
                                       std::int64_t bottom) {
    const QPoint scroll = GetScrollPosition();
    // Far outside the window nothing needs painting; the clamp keeps the rectangle in range.
    const auto clamp = [](std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value, -(1 << 24), 1 << 24));
    };
    Repaint(QRect(QPoint(clamp(left - scroll.x()), clamp(top - scroll.y())),
                  QPoint(clamp(right - scroll.x()) - 1, clamp(bottom - scroll.y()) - 1)));
}

void CQuorvelView::ShowInStatusBar(const QString& text) {
    if (auto* frame = qobject_cast<QMainWindow*>(window())) {
        frame->statusBar()->showMessage(text, kStatusTextMs);
    }
}

void CQuorvelView::ShowMessage(SessionMessage message) {
    const QString text = framework::CoreText(MessageText(message));
    if (message == SessionMessage::NotAvailable) {
        framework::OwnedMessageBox(this, text, framework::CoreText(kNotAvailableCaption),
                                   QMessageBox::Ok, QMessageBox::Information);
    } else {
        framework::AppMessageBox(text);
    }
}

bool CQuorvelView::ConfirmAbort() {
    return framework::OwnedMessageBox(this, framework::CoreText(kAbortQuestion), "Quorvel",
                                      QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::Question) == QMessageBox::Yes;
}

void CQuorvelView::ShowResults(const ResultRows& rows) {
    const CQuorvelDoc* shown = GetDocument();
    CResultsDlg results(ShownResults(rows, shown != nullptr ? QString::fromStdString(
                                                                  shown->GetGame().ComputerName())
                                                            : QString()),
                        this);
    results.exec();
    if (CQuorvelDoc* document = GetDocument()) {
        document->GetGame().ResultsClosed();
    }
}
