#include "board_view/CQuorvelView.h"

#include "board_view/BoardCursor.h"
#include "board_view/BoardDrawing.h"
#include "board_view/BoardNews.h"
#include "board_view/CoordinateRulers.h"
#include "board_view/MoveNumbers.h"
#include "board_view/ViewChoices.h"
#include "board_view/paint/DrawingContext.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/ColorRef.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"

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
        // Large symbols, Fit to Window and the zoom change every cell; a mark turned on or off
        // only its own.
        UpdateScrollSizes();
        UpdateMarks();
    });
    news = new BoardNews(this);
    cursor = new BoardCursor(this);
    rulers = new CoordinateRulers(this);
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
    // update() only queues the area: the board is painted once control is back in the event loop,
    // from the game as it stands then.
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
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()) - Placement().shift;
}

BoardPlacement CQuorvelView::Placement() const {
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return {};
    }
    const ViewChoices& choices = ViewChoices::Shared();
    const GameTable& table = document->GetGame().Board();
    // Fitted to the area without scroll bars, for a board that fits it needs none; centred in
    // the part in sight, so that a board scrolled along one side is centred along the other.
    return PlaceBoard({document->GetConfig().GetSize(), table.GetColumns(), table.GetLines(),
                       maximumViewportSize(), viewport()->size(), choices.FitToWindow(),
                       choices.Zoom()});
}

void CQuorvelView::UpdateScrollBars() {
    const QSize area = viewport()->size();
    // A board 900 wide in a viewport of 640 scrolls from 0 to 260. One that fits gives 0, and so
    // does the invalid size of -1 by -1 set when there is no document.
    horizontalScrollBar()->setRange(0, std::max(0, totalSize.width() - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, totalSize.height() - area.height()));
    horizontalScrollBar()->setPageStep(std::max(1, area.width()));
    verticalScrollBar()->setPageStep(std::max(1, area.height()));
    horizontalScrollBar()->setSingleStep(kLineStep);
    verticalScrollBar()->setSingleStep(kLineStep);
}

void CQuorvelView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    if (ViewChoices::Shared().FitToWindow()) {
        // The cells follow the window.
        UpdateScrollSizes();
    } else {
        UpdateScrollBars();
    }
}

ViewConfig CQuorvelView::DrawnConfig() const {
    const CQuorvelDoc* document = GetDocument();
    ViewConfig drawn = document != nullptr ? document->GetConfig() : ViewConfig();
    if (document != nullptr) {
        drawn.SetColumns(document->GetGame().Board().GetColumns());
        drawn.SetLines(document->GetGame().Board().GetLines());
        drawn.SetSize(Placement().cellSize);
    }
    return drawn;
}

void CQuorvelView::OnDraw(board_paint::DrawingContext& dc) {
    const CQuorvelDoc* document = GetDocument();
    if (document == nullptr) {
        return;
    }
    const Game& game = document->GetGame();
    const BoardGameState state{game.State().mode, game.GetPlayers().sides};
    // A maximized window's size: the background reaches that far whatever the table's size.
    QSize maximized = screen()->availableGeometry().size();
    const BoardPlacement placement = Placement();
    const ViewConfig config = DrawnConfig();
    if (placement.scaled) {
        // The background also reaches round a board shifted or grown beyond the screen.
        maximized = maximized.expandedTo(totalSize);
        if (!placement.shift.isNull()) {
            const QRect clip = dc.ClipBox();
            dc.FillRect(clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1,
                        static_cast<framework::ColorRef>(config.GetBackground()));
        }
    }
    DrawBoard(dc, game.Board(), config, state, maximized, CurrentMarks());
}

void CQuorvelView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRect(event->rect());
    painter.translate(-GetScrollPosition());
    {
        // The context gives the painter back as it found it when it ends.
        board_paint::DrawingContext dc(painter);
        OnDraw(dc);
    }
    if (const CQuorvelDoc* document = GetDocument(); document != nullptr &&
                                                     document->IsGameInProgress() &&
                                                     ViewChoices::Shared().MoveNumbers()) {
        DrawMoveNumbers(painter, document->GetGame().Moves(), DrawnConfig().GetSize(),
                        framework::ToQColor(DrawnConfig().GetLineColor()));
    }
    cursor->Draw(painter);
}
