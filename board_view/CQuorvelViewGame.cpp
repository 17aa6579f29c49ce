// The game side of the board view: the Play commands and the moves made with the mouse go
// to the document's game session, and the view carries out what the session asks for.
#include "board_view/CQuorvelView.h"
#include "dialogs/CResultsDlg.h"
#include "document/CQuorvelDoc.h"
#include "game_session/GameSession.h"
#include "resources/ResourceIds.h"
#include "settings/ViewConfig.h"
#include "shell/CQuorvelApp.h"
#include "shell/framework/MdiFrame.h"
#include "shell/framework/MessageBox.h"

#include <QMouseEvent>
#include <QRect>
#include <algorithm>

void CQuorvelView::MapGameCommands() {
    const auto map = [this](int id, void (GameSession::*command)(SessionPort&)) {
        MapCommand(id, [this, command] {
            if (CQuorvelDoc* document = GetDocument()) {
                (document->GetSession()->*command)(*this);
            }
        });
    };
    map(resources::ID_PLAY_SINGLE, &GameSession::OnSingle);
    map(resources::ID_PLAY_DOUBLE, &GameSession::OnDouble);
    map(resources::ID_PLAY_MULTIPLAYER, &GameSession::OnMultiplayer);
    map(resources::ID_PLAY_ABORT, &GameSession::OnAbort);
}

QPoint CQuorvelView::CellOfPoint(QPoint documentPoint, std::int32_t cellSize) {
    // Division rounds toward zero, so a point in the margin just left of or above the board
    // still belongs to the first column or line.
    const std::int64_t column = (std::int64_t{documentPoint.x()} - kBoardLeft) / cellSize;
    const std::int64_t line = (std::int64_t{documentPoint.y()} - kBoardTop) / cellSize;
    return {static_cast<int>(column), static_cast<int>(line)};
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
    const std::int32_t cellSize = document->GetConfig()->GetSize();
    if (cellSize <= 0) {
        return;
    }
    const QPoint cell = CellOfPoint(documentPoint, cellSize);
    document->GetSession()->OnLButtonUp(*this, {cell.y(), cell.x()},
                                        {documentPoint.x(), documentPoint.y()});
}

void CQuorvelView::RepaintDocumentRect(const DocumentRect& rect) {
    const QPoint scroll = GetScrollPosition();
    // Far outside the window nothing needs painting; the clamp keeps the rectangle in range.
    const auto clamp = [](std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value, -(1 << 24), 1 << 24));
    };
    Repaint(QRect(QPoint(clamp(rect.left - scroll.x()), clamp(rect.top - scroll.y())),
                  QPoint(clamp(rect.right - scroll.x()) - 1, clamp(rect.bottom - scroll.y()) - 1)));
}

void CQuorvelView::RepaintAllViews() {
    if (CQuorvelDoc* document = GetDocument()) {
        document->UpdateAllViews(nullptr);
    }
}

void CQuorvelView::ShowMessage(SessionMessage message) {
    const QString text = QString::fromUtf8(MessageText(message));
    if (message == SessionMessage::NotAvailable) {
        framework::OwnedMessageBox(this, text, QString::fromUtf8(kNotAvailableCaption),
                                   QMessageBox::Ok, QMessageBox::Information);
    } else {
        framework::AppMessageBox(text);
    }
}

bool CQuorvelView::ConfirmAbort() {
    return framework::OwnedMessageBox(this, QString::fromUtf8(kAbortQuestion), "Quorvel",
                                      QMessageBox::Yes | QMessageBox::No,
                                      QMessageBox::Question) == QMessageBox::Yes;
}

void CQuorvelView::ShowResults(const ResultRows& rows) {
    CResultsDlg results(this);
    results.player1Text = QString::fromStdString(rows.player1);
    results.player2Text = QString::fromStdString(rows.player2);
    results.winnerText = QString::fromStdString(rows.winner);
    results.movesText = QString::fromStdString(rows.moves);
    results.timeText = QString::fromStdString(rows.time);
    results.DoModal();
}

void CQuorvelView::UpdateGameMenus() {
    const CQuorvelDoc* document = GetDocument();
    auto* frame = qobject_cast<framework::MdiFrame*>(window());
    if (document == nullptr || frame == nullptr) {
        return;
    }
    const bool playing = document->IsGameInProgress();
    for (const int id :
         {resources::ID_PLAY_SINGLE, resources::ID_PLAY_DOUBLE, resources::ID_PLAY_MULTIPLAYER,
          resources::ID_SETTINGS_PLAYERS, resources::ID_SETTINGS_TABLE}) {
        frame->EnableMenuItem(id, !playing);
    }
    frame->EnableMenuItem(resources::ID_PLAY_ABORT, playing);
}

GameHistory* CQuorvelView::History() {
    CQuorvelApp* app = CQuorvelApp::Instance();
    return app != nullptr ? app->GetHistory() : nullptr;
}
