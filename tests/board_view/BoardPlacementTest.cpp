// View > Fit to Window and the zoom on the real window: the cells follow the window from the
// configured size up with the board in its middle, the zoom scales them, clicks, repaints
// and the symbols follow, and with neither the board is drawn as it always was. Checked on
// exact pixels, at the screen's scale (also run at scale 2).
#include "board_view/BoardGeometry.h"
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "shell/Actions.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/RepaintRecorder.h"
#include "tests/support/WidgetImage.h"

#include <QAccessible>
#include <QAction>
#include <QMdiSubWindow>
#include <QSettings>
#include <algorithm>
#include <cmath>

using testsupport::AppFixture;
using testsupport::PixelRgb;

TEST(PlaceBoard, FitsFromTheConfiguredSizeUpCentresAndZooms) {
    struct Case {
        BoardPlacing placing;
        std::int32_t size;
        QPoint shift;
    };
    const Case cases[] = {
        // Neither: the configured size in the corner, whatever the window.
        {{20, 15, 10, QSize(1000, 700), QSize(1000, 700), false, 0}, 20, QPoint(0, 0)},
        // Fit: the smaller of (1000 - 16) / 15 and (700 - 20) / 10, and the rest halved.
        {{20, 15, 10, QSize(1000, 700), QSize(1000, 700), true, 0}, 65, QPoint(4, 15)},
        {{20, 15, 10, QSize(600, 400), QSize(600, 400), true, 0}, 38, QPoint(7, 0)},
        // Never below the configured size: a window too small scrolls.
        {{20, 15, 10, QSize(200, 100), QSize(200, 100), true, 0}, 20, QPoint(0, 0)},
        // Zoom: quarters of the size, from half to four times.
        {{20, 15, 10, QSize(1000, 700), QSize(1000, 700), false, 1}, 25, QPoint(0, 0)},
        {{20, 15, 10, QSize(1000, 700), QSize(1000, 700), false, -1}, 15, QPoint(0, 0)},
        {{20, 15, 10, QSize(1000, 700), QSize(1000, 700), false, -9}, 10, QPoint(0, 0)},
        {{20, 15, 10, QSize(1000, 700), QSize(1000, 700), false, 9}, 80, QPoint(0, 0)},
        // Zoomed beyond the window's height, so scrolled up and down under a vertical scroll
        // bar of 17 pixels, and centred across the part in sight.
        {{20, 15, 10, QSize(1000, 500), QSize(983, 500), true, 1}, 60, QPoint(33, 0)},
        // Both: the fitted size zoomed, centred while it fits.
        {{20, 15, 10, QSize(1000, 700), QSize(1000, 700), true, -1}, 48, QPoint(132, 100)},
        {{1, 15, 10, QSize(1000, 700), QSize(1000, 700), false, -2}, 1, QPoint(0, 0)},
    };
    for (const Case& c : cases) {
        const BoardPlacement placement = PlaceBoard(c.placing);
        EXPECT_EQ(placement.cellSize, c.size) << c.placing.area.width() << " " << c.placing.zoom;
        EXPECT_EQ(placement.shift, c.shift) << c.placing.area.width() << " " << c.placing.zoom;
        EXPECT_EQ(placement.scaled, c.placing.fitToWindow || c.placing.zoom != 0);
    }
}

namespace {

constexpr unsigned kBackground = 0xFFFFC0u;
constexpr unsigned kBlack = 0x000000u;
constexpr unsigned kRed = 0xFF0000u; // player 1's X

class BoardPlacementOnWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // A table of 15 x 10 cells on a light yellow, which no widget's own background has.
        QByteArray configuration = DefaultConfiguration();
        configuration.replace("column = 39", "column = 15");
        configuration.replace("lines = 24", "lines = 10");
        configuration.replace("background = 16777215", "background = 12648447");
        WriteDataFiles(configuration);
        ASSERT_TRUE(Start());
        ratio = static_cast<int>(std::lround(View()->viewport()->devicePixelRatioF()));
    }

    CQuorvelView* View() const { return dynamic_cast<CQuorvelView*>(Frame()->ActiveView()); }
    const Actions& Commands() const { return Frame()->GetActions(); }
    void Press(QKeyCombination key) const {
        testsupport::PressInDocument(Frame(), key);
        QCoreApplication::processEvents();
    }

    // Makes the board's viewport the given size, through the window around it.
    void SizeViewport(QSize wanted) const {
        auto* sub = qobject_cast<QMdiSubWindow*>(View()->parentWidget());
        QWidget* outer = sub != nullptr && !sub->isMaximized() ? static_cast<QWidget*>(sub)
                                                               : static_cast<QWidget*>(Frame());
        for (int attempt = 0; attempt < 3 && View()->viewport()->size() != wanted; ++attempt) {
            outer->resize(outer->size() + wanted - View()->viewport()->size());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(View()->viewport()->size(), wanted);
    }

    QImage Board() const { return testsupport::RenderWidget(*View()->viewport()); }
    // A pixel of the window in its own coordinates, at the device pixel of its top-left.
    unsigned Pixel(const QImage& board, int x, int y) const {
        return PixelRgb(board, x * ratio, y * ratio);
    }

    // The grid lines of the cells at `left`, `top`, `size` pixels each: every line is drawn
    // where it should be, with background just beside it, and nothing before the first.
    void ExpectGrid(const QImage& board, int left, int top, int size) const {
        for (int k = 0; k <= 15; ++k) {
            const int x = left + k * size;
            EXPECT_EQ(Pixel(board, x, top + size / 2), kBlack) << "column line " << k;
            EXPECT_EQ(Pixel(board, x + 1, top + size / 2), kBackground) << "column line " << k;
            if (k == 0) {
                EXPECT_EQ(Pixel(board, x - 1, top + size / 2), kBackground);
            }
        }
        for (int k = 0; k <= 10; ++k) {
            const int y = top + k * size;
            EXPECT_EQ(Pixel(board, left + size / 2, y), kBlack) << "line " << k;
            EXPECT_EQ(Pixel(board, left + size / 2, y + 1), kBackground) << "line " << k;
            if (k == 0) {
                EXPECT_EQ(Pixel(board, left + size / 2, y - 1), kBackground);
            }
        }
        // Nothing beyond the last lines.
        EXPECT_EQ(Pixel(board, left + 15 * size + 1, top + size / 2), kBackground);
        EXPECT_EQ(Pixel(board, left + size / 2, top + 10 * size + 1), kBackground);
    }

    // The box of the colour's device pixels inside a cell, in the window's pixels scaled by
    // the ratio: its margins to the cell's grid lines on either side.
    void ExpectCentredInk(const QImage& board, int left, int top, int size, unsigned colour,
                          int minimumHeight) const {
        QRect ink;
        for (int y = (top + 1) * ratio; y < (top + size) * ratio; ++y) {
            for (int x = (left + 1) * ratio; x < (left + size) * ratio; ++x) {
                if (PixelRgb(board, x, y) == colour) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        ASSERT_FALSE(ink.isEmpty());
        const int cellLeft = (left + 1) * ratio;
        const int cellRight = (left + size) * ratio - 1;
        const int cellTop = (top + 1) * ratio;
        const int cellBottom = (top + size) * ratio - 1;
        EXPECT_LE(std::abs((ink.left() - cellLeft) - (cellRight - ink.right())), ratio)
            << ink.left() << " " << ink.right();
        EXPECT_LE(std::abs((ink.top() - cellTop) - (cellBottom - ink.bottom())), ratio)
            << ink.top() << " " << ink.bottom();
        EXPECT_GE(ink.height(), minimumHeight * ratio);
    }

    // A click in the middle of a cell of the given placement.
    void ClickCell(int left, int top, int size, int line, int column) const {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                          QPoint(left + column * size + size / 2, top + line * size + size / 2));
        QCoreApplication::processEvents();
    }

    int ratio = 1;
};

} // namespace

TEST_F(BoardPlacementOnWindow, FitToWindowFillsTheWindowAtTwoSizesAndOffChangesNothing) {
    SizeViewport(QSize(1000, 700));
    const QImage before = Board();
    ExpectGrid(before, 8, 10, 20);
    ASSERT_FALSE(Commands().viewFitToWindow->isChecked());

    Commands().viewFitToWindow->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Commands().viewFitToWindow->isChecked());
    // 65-pixel cells, the board 991 x 670 in the middle of 1000 x 700.
    EXPECT_EQ(View()->CellSize(), 65);
    const QImage fitted = Board();
    ExpectGrid(fitted, 4 + 8, 15 + 10, 65);
    // The table's background also fills the margins the centring leaves.
    for (const QPoint corner : {QPoint(1, 1), QPoint(2, 690), QPoint(995, 3)}) {
        EXPECT_EQ(Pixel(fitted, corner.x(), corner.y()), kBackground) << corner.x();
    }

    SizeViewport(QSize(600, 400));
    // 38-pixel cells: 586 x 400 in 600 x 400.
    ExpectGrid(Board(), 7 + 8, 10, 38);

    // Off: the board is drawn as it was before, pixel for pixel, in the same window.
    Commands().viewFitToWindow->trigger();
    QCoreApplication::processEvents();
    SizeViewport(QSize(1000, 700));
    EXPECT_EQ(Board(), before);

    // A click in the middle of a cell plays that cell, and its symbol is scaled to it and
    // centred in it.
    Commands().viewFitToWindow->trigger();
    SizeViewport(QSize(600, 400));
    Press(Qt::Key_F3);
    ClickCell(15, 10, 38, 3, 4);
    ASSERT_EQ(View()->GetDocument()->GetGame().Board().GetCell(3, 4), 1);
    ExpectCentredInk(Board(), 15 + 4 * 38, 10 + 3 * 38, 38, kRed, 14);
}

TEST_F(BoardPlacementOnWindow, ZoomKeysScaleTheCellsTheClicksAndTheSymbols) {
    SizeViewport(QSize(800, 600));
    const QImage before = Board();
    EXPECT_FALSE(Commands().viewZoomReset->isEnabled());
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Equal));
    EXPECT_EQ(View()->CellSize(), 25);
    ExpectGrid(Board(), 8, 10, 25);
    EXPECT_TRUE(Commands().viewZoomReset->isEnabled());
    // Ctrl+0: the configured size again, drawn as it always was.
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_0));
    EXPECT_EQ(View()->CellSize(), 20);
    EXPECT_FALSE(Commands().viewZoomReset->isEnabled());
    EXPECT_EQ(Board(), before);

    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Equal));
    Press(Qt::Key_F3);
    ClickCell(8, 10, 25, 3, 4);
    ASSERT_EQ(View()->GetDocument()->GetGame().Board().GetCell(3, 4), 1);
    ExpectCentredInk(Board(), 8 + 4 * 25, 10 + 3 * 25, 25, kRed, 9);
    // The cell's rectangle for a screen reader follows the zoom.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(View());
    ASSERT_NE(board, nullptr);
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* cell = table->cellAt(3, 4);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rect(), QRect(View()->viewport()->mapToGlobal(QPoint(108, 85)), QSize(25, 25)));

    // Two steps out of it: 15-pixel cells, the click on the new cell of its middle.
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Minus));
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Minus));
    EXPECT_EQ(View()->CellSize(), 15);
    const QImage zoomedOut = Board();
    ExpectGrid(zoomedOut, 8, 10, 15);
    ExpectCentredInk(zoomedOut, 8 + 4 * 15, 10 + 3 * 15, 15, kRed, 6);
    ClickCell(8, 10, 15, 6, 9);
    EXPECT_EQ(View()->GetDocument()->GetGame().Board().GetCell(6, 9), 2);
    EXPECT_EQ(View()->GetDocument()->GetGame().Moves().size(), 2u);
}

TEST_F(BoardPlacementOnWindow, RepaintsTheScrollRangeAndTheKeyboardsFrameFollowTheZoom) {
    SizeViewport(QSize(800, 600));
    EXPECT_EQ(View()->GetTotalSize(), QSize(15 * 20 + 16, 10 * 20 + 20));
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Equal));
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Equal));
    ASSERT_EQ(View()->CellSize(), 30);
    EXPECT_EQ(View()->GetTotalSize(), QSize(15 * 30 + 16, 10 * 30 + 20));

    // A move repaints its cell in the zoomed size (Last Move off: its frame repaints the cell
    // besides).
    Commands().viewLastMove->trigger();
    Press(Qt::Key_F2);
    testsupport::RepaintRecorder recorder(*View());
    ClickCell(8, 10, 30, 6, 9);
    ASSERT_EQ(View()->GetDocument()->GetGame().Board().GetCell(6, 9), 1);
    const QRect square(8 + 9 * 30, 10 + 6 * 30, 30, 30);
    EXPECT_TRUE(std::any_of(recorder.areas.begin(), recorder.areas.end(),
                            [&](const QRect& area) { return area.contains(square); }));

    // The cursor, taken to the top-left cell and then one to the right: its black and white
    // rings just inside the zoomed cell at line 0, column 1, far from both moves.
    View()->setFocus();
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Home));
    Press(Qt::Key_Right);
    const QImage board = Board();
    const int left = 8 + 30;
    const int middle = 10 + 15;
    EXPECT_EQ(Pixel(board, left, middle), kBlack);
    EXPECT_EQ(Pixel(board, left + 1, middle), kBlack);
    EXPECT_EQ(Pixel(board, left + 2, middle), 0xFFFFFFu);
    EXPECT_EQ(Pixel(board, left + 3, middle), kBackground);
}

TEST_F(BoardPlacementOnWindow, FitToWindowIsKeptInTheProfileAcrossStartsAndTheZoomIsNot) {
    Commands().viewFitToWindow->trigger();
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Equal));
    EXPECT_EQ(QSettings("Local AppWizard-Generated Applications", "Quorvel")
                  .value("View Choices/FitToWindow"),
              true);
    app.reset();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Commands().viewFitToWindow->isChecked());
    EXPECT_FALSE(Commands().viewZoomReset->isEnabled());
    Commands().viewFitToWindow->trigger();
    EXPECT_FALSE(Commands().viewFitToWindow->isChecked());
}
