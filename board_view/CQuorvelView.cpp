#include "board_view/CQuorvelView.h"

#include "board_view/BoardCursor.h"
#include "board_view/BoardDrawing.h"
#include "board_view/BoardNews.h"
#include "document/CQuorvelDoc.h"
#include "game_session/GameSession.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "shell/framework/DrawingContext.h"
#include "shell/framework/MessageBox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

namespace {
constexpr int kLineStep = 20;
}

CQuorvelView::CQuorvelView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWhatsThis(tr("<b>The table</b><p>Click a free cell to place your symbol while a game "
                    "is in progress. Start a game from the Play menu: Single (F2) against "
                    "the computer, Double (F3) for two people at the table.</p>"));
    MapSettingsCommands();
    MapGameCommands();
    news = new BoardNews(this);
    cursor = new BoardCursor(this);
}

CQuorvelDoc* CQuorvelView::GetDocument() const {
    return qobject_cast<CQuorvelDoc*>(framework::View::GetDocument());
}

void CQuorvelView::OnInitialUpdate() {
    framework::View::OnInitialUpdate();
    if (CQuorvelDoc* document = GetDocument()) {
        document->GetTable()->SetLines(document->GetConfig()->GetLines());
        document->GetTable()->SetColumns(document->GetConfig()->GetColumns());
    }
    UpdateScrollSizes();
}

void CQuorvelView::UpdateScrollSizes() {
    const CQuorvelDoc* document = GetDocument();
    totalSize = document != nullptr ? BoardScrollSize(*document->GetConfig()) : QSize();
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

bool CQuorvelView::OnDraw(framework::DrawingContext& dc) {
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return false;
    }
    const GameState& state = document->GetSession()->State();
    BoardGameState game;
    game.singleActive = state.singleActive;
    game.doubleActive = state.doubleActive;
    game.multiActive = state.multiActive;
    // A maximized window's size: the background reaches that far whatever the table's size.
    const QSize maximized = screen()->availableGeometry().size();
    return DrawBoard(dc, *document->GetTable(), *document->GetConfig(), game, maximized);
}

void CQuorvelView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    painter.translate(-GetScrollPosition());
    bool outOfTable = false;
    {
        framework::DrawingContext dc(painter);
        outOfTable = OnDraw(dc);
    }
    cursor->Draw(painter);
    painter.end();
    NoteOutOfTable(outOfTable);
}

CQuorvelView::Extent CQuorvelView::CurrentExtent() const {
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return {};
    }
    return {document->GetConfig()->GetColumns(), document->GetConfig()->GetLines(),
            document->GetTable()->GetColumns(), document->GetTable()->GetLines()};
}

void CQuorvelView::NoteOutOfTable(bool met) {
    if (!met) {
        reportedExtent.reset();
        return;
    }
    const Extent extent = CurrentExtent();
    if (reportedExtent == extent) {
        return;
    }
    reportedExtent.emplace(extent);
    // Shown once painting is over: a message box opened inside a paint would paint again.
    QTimer::singleShot(0, this,
                       [] { framework::AppMessageBox("Pointed cell is out of the table"); });
}
