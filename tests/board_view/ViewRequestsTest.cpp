// What the view asks to be repainted during play, as the areas it requests, and which
// releases of the left button make a move; on the real program with real clicks.
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/RepaintRecorder.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSettings>
#include <vector>

using testsupport::AppFixture;
using testsupport::ModalAnswerer;
using testsupport::RepaintRecorder;
using Areas = std::vector<QRect>;

namespace {

// Four X on line 3 from column 4, one move each side played, 12 seconds: a single game
// that the next X at (3, 8) wins.
QByteArray FourInARow() {
    const QByteArray emptyLine = QByteArray("0 ").repeated(39) + "\n";
    return "[quorvel]\n0\nAnn\n1\nBob\n2\n39 24\n0\n4 4\n12000\n0\n" + emptyLine.repeated(3) +
           QByteArray("0 ").repeated(4) + QByteArray("1 ").repeated(4) +
           QByteArray("0 ").repeated(31) + "\n" + emptyLine.repeated(20);
}

class ViewRequests : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The stones' own repaints, without those of the last move's mark.
        QSettings("Local AppWizard-Generated Applications", "Quorvel")
            .setValue("View Choices/LastMove", false);
    }
    CQuorvelView* View() const { return dynamic_cast<CQuorvelView*>(Frame()->ActiveView()); }
    const GameTable* Table() const { return &View()->GetDocument()->GetGame().Board(); }
    const ComputerPlayer& Computer() const { return View()->GetDocument()->GetGame().Computer(); }
    const GameState& State() const { return View()->GetDocument()->GetGame().State(); }
    void Press(const QKeySequence& key) const { testsupport::PressInDocument(Frame(), key[0]); }
    QPoint CellCentre(int line, int column) const {
        return QPoint(8 + column * 20 + 10, 10 + line * 20 + 10) - View()->GetScrollPosition();
    }
    // The area around a cell that a single game asks for: the cell and its neighbours to
    // the left, above and above-left, in viewport coordinates.
    QRect AroundCell(int line, int column) const {
        const QPoint corner =
            QPoint(8 + (column - 1) * 20, 10 + (line - 1) * 20) - View()->GetScrollPosition();
        return {corner, QSize(40, 40)};
    }
};

TEST_F(ViewRequests, ASingleMoveRepaintsTheHumansCellThenTheComputers) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    Press(QKeySequence(Qt::Key_F2));
    RepaintRecorder recorder(*View());
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(4, 6));
    ASSERT_EQ(Table()->GetCell(4, 6), 1);
    EXPECT_EQ(recorder.areas,
              (Areas{AroundCell(4, 6),
                     AroundCell(Computer().GetLastMove().line, Computer().GetLastMove().column)}));
}

TEST_F(ViewRequests, TheComputersOpeningMoveIsRepainted) {
    ASSERT_TRUE(StartOnTable(39, 24, 1));
    RepaintRecorder recorder(*View());
    Press(QKeySequence(Qt::Key_F2));
    EXPECT_EQ(recorder.areas,
              (Areas{AroundCell(Computer().GetLastMove().line, Computer().GetLastMove().column)}));
}

TEST_F(ViewRequests, TheWholeViewIsRepaintedBeforeTheResultsAndAfterThem) {
    ASSERT_TRUE(StartOnTable(39, 24, 0, FourInARow()));
    RepaintRecorder recorder(*View());
    Areas beforeResults;
    ModalAnswerer answerer;
    answerer.ExpectAction([&](QWidget* modal) {
        beforeResults = recorder.areas;
        qobject_cast<QDialog*>(modal)->accept();
    });
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(3, 8));
    ASSERT_TRUE(answerer.WaitDone());
    const QRect whole = View()->viewport()->rect();
    EXPECT_EQ(beforeResults, (Areas{AroundCell(3, 8), whole}));
    EXPECT_EQ(recorder.areas, (Areas{AroundCell(3, 8), whole, whole}));
}

TEST_F(ViewRequests, ADoubleMoveOnAScrolledViewRepaintsFourCellSidesAroundThePoint) {
    ASSERT_TRUE(StartOnTable(60, 24, 0));
    Press(QKeySequence(Qt::Key_F3));
    View()->horizontalScrollBar()->setValue(100);
    ASSERT_EQ(View()->GetScrollPosition(), QPoint(100, 0));
    RepaintRecorder recorder(*View());
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, QPoint(10, 15));
    ASSERT_EQ(Table()->GetCell(0, 5), 1);
    // Document point (110, 15): from (110 - 40 + 8, 15 - 40 + 10) to (110 + 40 + 8, 15 + 40
    // + 10), right and bottom excluded, less the scroll position.
    EXPECT_EQ(recorder.areas, (Areas{QRect(QPoint(-22, -15), QPoint(57, 64))}));
}

TEST_F(ViewRequests, PlayersOkRepaintsTheWholeView) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    RepaintRecorder recorder(*View());
    ModalAnswerer answerer;
    answerer.ExpectAction([](QWidget* modal) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
        qobject_cast<QDialog*>(modal)->accept();
    });
    Press(QKeySequence("Ctrl+P"));
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_EQ(recorder.areas, (Areas{View()->viewport()->rect()}));
}

// A press on a free cell dragged off the board and released over a scroll bar or outside
// the window is no move, although the table goes on under each of those points; the same
// press released where it started is one.
TEST_F(ViewRequests, OnlyAReleaseOverTheVisibleBoardPlays) {
    ASSERT_TRUE(StartOnTable(99, 99, 0));
    Press(QKeySequence(Qt::Key_F2));
    QWidget* viewport = View()->viewport();
    ASSERT_TRUE(View()->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(View()->verticalScrollBar()->isVisible());
    View()->horizontalScrollBar()->setValue(100);
    View()->verticalScrollBar()->setValue(100);
    const QPoint start = CellCentre(8, 8);
    const QPoint overBottomScrollBar(start.x(), viewport->height() + 3);
    const QPoint overRightScrollBar(viewport->width() + 3, start.y());
    const QPoint belowWindow(start.x(), View()->window()->height() + 40);
    const QPoint leftOfWindow(-30, start.y());
    const QPoint aboveWindow(start.x(), -View()->mapTo(View()->window(), QPoint()).y() - 30);
    for (const QPoint release :
         {overBottomScrollBar, overRightScrollBar, belowWindow, leftOfWindow, aboveWindow}) {
        const TableCell cell = CQuorvelView::CellOfPoint(release + View()->GetScrollPosition(), 20);
        ASSERT_EQ(Table()->GetCell(cell.line, cell.column), 0)
            << "the table lies under the release";
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QTest::mouseMove(viewport, release);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, release);
        EXPECT_EQ(State().player1Moves, 0) << release.x() << "," << release.y();
        EXPECT_EQ(State().player2Moves, 0);
    }
    for (int line = 0; line < Table()->GetLines(); ++line) {
        for (int column = 0; column < Table()->GetColumns(); ++column) {
            ASSERT_EQ(Table()->GetCell(line, column), 0) << line << "," << column;
        }
    }
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start);
    EXPECT_EQ(Table()->GetCell(8, 8), 1);
    EXPECT_EQ(State().player2Moves, 1);
}

} // namespace
