#include "board_view/CQuorvelView.h"

#include "board_view/BoardCursor.h"
#include "board_view/BoardDrawing.h"
#include "board_view/BoardNews.h"
#include "board_view/ViewChoices.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "shell/framework/DrawingContext.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

namespace {
constexpr int kLineStep = 20;
}

CQuorvelView::CQuorvelView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWhatsThis(tr("<b>The table</b><p>Click a free cell to place your symbol while a game "
                    "is in progress. Start a game from the Play menu: Single (F2) against "
                    "the computer, Double (F3) for two people at the table.</p>"));
    connect(&ViewChoices::Shared(), &ViewChoices::changed, this, [this] {
        // Large symbols change every cell; a mark turned on or off only its own.
        RepaintWholeView();
        UpdateMarks();
    });
    news = new BoardNews(this);
    cursor = new BoardCursor(this);
}

CQuorvelDoc* CQuorvelView::GetDocument() const {
    return qobject_cast<CQuorvelDoc*>(framework::View::GetDocument());
}

void CQuorvelView::OnInitialUpdate() {
    framework::View::OnInitialUpdate();
    if (CQuorvelDoc* document = GetDocument()) {
        // A game opened from a file keeps the table it was saved with.
        if (!document->IsGameInProgress()) {
            document->GetGame().FitTableToConfig();
        }
        // First, so that the repaints that follow each change compare the cells once more.
        for (const auto signal : {&CQuorvelDoc::boardChanged, &CQuorvelDoc::layoutChanged,
                                  &CQuorvelDoc::gameStateChanged}) {
            connect(document, signal, news, &BoardNews::NoteChange);
        }
        for (const auto signal : {&CQuorvelDoc::stonePlaced, &CQuorvelDoc::stoneRemoved}) {
            connect(document, signal, news,
                    [this](const Move& move) { news->NoteCell(move.cell); });
        }
        connect(document, &CQuorvelDoc::stonePlaced, this, &CQuorvelView::OnStonePlaced);
        connect(document, &CQuorvelDoc::stoneRemoved, this,
                [this](const Move& move) { RepaintAroundCell(move.cell); });
        connect(document, &CQuorvelDoc::boardChanged, this, &CQuorvelView::RepaintWholeView);
        connect(document, &CQuorvelDoc::layoutChanged, this, &CQuorvelView::UpdateScrollSizes);
        // After the repaints of the stones: the marks follow the game.
        for (const auto signal : {&CQuorvelDoc::stonePlaced, &CQuorvelDoc::stoneRemoved}) {
            connect(document, signal, this, &CQuorvelView::OnGameChanged);
        }
        connect(document, &CQuorvelDoc::boardChanged, this, &CQuorvelView::OnGameChanged);
        connect(document, &CQuorvelDoc::gameStateChanged, this, &CQuorvelView::OnGameChanged);
        ConnectGameReports(*document);
    }
    UpdateScrollSizes();
    // A window opened during a game paints its marks whole: the next change must take them
    // away from there.
    UpdateMarks();
}

void CQuorvelView::UpdateScrollSizes() {
    const CQuorvelDoc* document = GetDocument();
    totalSize = document != nullptr ? BoardScrollSize(DrawnConfig()) : QSize();
    UpdateScrollBars();
    RepaintWholeView();
}

void CQuorvelView::Repaint(const QRect& area) {
    if (repaintObserver) {
        repaintObserver(area);
    }
    viewport()->update(area);
    if (news != nullptr) {
        news->CheckCells();
    }
}

void CQuorvelView::RepaintWholeView() {
    Repaint(viewport()->rect());
}

void CQuorvelView::OnUpdate(framework::View* /*sender*/) {
    RepaintWholeView();
}

QPoint CQuorvelView::GetScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CQuorvelView::UpdateScrollBars() {
    const QSize area = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, totalSize.width() - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, totalSize.height() - area.height()));
    horizontalScrollBar()->setPageStep(std::max(1, area.width()));
    verticalScrollBar()->setPageStep(std::max(1, area.height()));
    horizontalScrollBar()->setSingleStep(kLineStep);
    verticalScrollBar()->setSingleStep(kLineStep);
}

void CQuorvelView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

ViewConfig CQuorvelView::DrawnConfig() const {
    const CQuorvelDoc* document = GetDocument();
    ViewConfig drawn = document != nullptr ? document->GetConfig() : ViewConfig();
    if (document != nullptr) {
        drawn.SetColumns(document->GetGame().Board().GetColumns());
        drawn.SetLines(document->GetGame().Board().GetLines());
    }
    return drawn;
}

void CQuorvelView::OnDraw(framework::DrawingContext& dc) {
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    const Game& game = document->GetGame();
    const BoardGameState state{game.State().mode, game.GetPlayers().sides};
    // A maximized window's size: the background reaches that far whatever the table's size.
    const QSize maximized = screen()->availableGeometry().size();
    DrawBoard(dc, game.Board(), DrawnConfig(), state, maximized, CurrentMarks());
}

void CQuorvelView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    painter.translate(-GetScrollPosition());
    {
        // The context gives the painter back as it found it when it ends.
        framework::DrawingContext dc(painter);
        OnDraw(dc);
    }
    cursor->Draw(painter);
}
