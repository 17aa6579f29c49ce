// View > Analysis on the real main window: Master's reading of the position in the pane, and
// no analysis thread while the pane is hidden.
#include "shell/AnalysisPane.h"

#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/View.h"
#include "game_session/Game.h"
#include "game_session/GameRecord.h"
#include "settings/GameHistory.h"
#include "shell/Actions.h"
#include "shell/CMainFrame.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WidgetImage.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <string>
#include <vector>

using testsupport::AppFixture;
using testsupport::ModalAnswerer;
using testsupport::PressInDocument;

namespace {

// X's cells and O's, played in turn in a double game, X first: X is to move after them.
struct Position {
    std::vector<TableCell> x;
    std::vector<TableCell> o;
};

// X makes two fours at once on line 5, column 8 (counted from 0): a win by fours.
const Position kWinByFours = {{{5, 5}, {5, 6}, {5, 7}, {6, 8}, {7, 8}, {8, 8}},
                              {{5, 4}, {9, 8}, {15, 15}, {15, 17}, {17, 15}, {17, 17}}};

// Nobody near a win: the search goes on deepening.
const Position kQuiet = {{{10, 10}}, {{10, 11}}};

class AnalysisPaneTest : public AppFixture {
protected:
    AnalysisPane* Pane() const { return Frame()->Analysis(); }
    CQuorvelDoc* Doc() const { return qobject_cast<CQuorvelDoc*>(Frame()->ActiveDocument()); }
    bool StartOn(const Position& position) {
        if (!StartOnTable(39, 24, 0)) {
            return false;
        }
        Doc()->Act(nullptr, [&position](Game& game) {
            game.OnDouble();
            for (std::size_t i = 0; i < position.x.size(); ++i) {
                game.PlayCell(position.x[i]);
                game.PlayCell(position.o[i]);
            }
        });
        return Doc()->GetGame().Moves().size() == position.x.size() + position.o.size();
    }
    void ShowPane() const {
        QAction* command = Frame()->GetActions().viewAnalysis;
        EXPECT_FALSE(command->isChecked());
        command->trigger();
        EXPECT_TRUE(command->isChecked());
        EXPECT_TRUE(Pane()->isVisible());
    }
};

} // namespace

TEST_F(AnalysisPaneTest, ShowsAWinByFoursWithinASecondAndNeverPlaysIt) {
    ASSERT_TRUE(StartOn(kWinByFours));
    EXPECT_TRUE(Pane()->isHidden());
    const std::size_t stones = Doc()->GetGame().Moves().size();
    const std::int32_t moves = Doc()->GetGame().State().player1Moves;
    ShowPane();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return Pane()->Text().contains("X wins by fours"); }, 1000))
        << Pane()->Text().toStdString();
    EXPECT_TRUE(Pane()->Text().contains("a forced win found by the threat search"));
    EXPECT_TRUE(Pane()->Text().contains("Best move for X: column 9, line 6"));
    EXPECT_EQ(Pane()->BestMove(), (TableCell{5, 8}));
    // Read only, named, and reached from the keyboard.
    auto* text = Pane()->findChild<QPlainTextEdit*>("analysisText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->accessibleName(), "Analysis");
    EXPECT_TRUE(text->focusPolicy() & Qt::TabFocus);
    // Its best move is marked on the table until the pane is hidden.
    auto* view = qobject_cast<CQuorvelView*>(Frame()->ActiveView()->Widget());
    ASSERT_NE(view, nullptr);
    const QRect cell(8 + 8 * 20, 10 + 5 * 20, 20, 20);
    const QImage marked = testsupport::RenderWidget(*view->viewport()).copy(cell);
    Frame()->GetActions().viewAnalysis->trigger();
    const QImage unmarked = testsupport::RenderWidget(*view->viewport()).copy(cell);
    EXPECT_NE(marked, unmarked);
    const QImage free = testsupport::RenderWidget(*view->viewport()).copy(cell.translated(0, 200));
    EXPECT_EQ(unmarked, free);
    // The game is as it was.
    EXPECT_EQ(Doc()->GetGame().Moves().size(), stones);
    EXPECT_EQ(Doc()->GetGame().State().player1Moves, moves);
    EXPECT_EQ(Doc()->GetGame().Board().GetCell(5, 8), 0);
}

TEST_F(AnalysisPaneTest, NoAnalysisRunsWhileThePaneIsHiddenAndAMoveStartsItAnew) {
    ASSERT_TRUE(StartOn(kQuiet));
    EXPECT_FALSE(Pane()->Analysing());
    ShowPane();
    EXPECT_TRUE(Pane()->Analysing());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return Pane()->Text().contains("Best line: X column"); }, 10000))
        << Pane()->Text().toStdString();
    EXPECT_TRUE(Pane()->Text().contains("Depth"));
    Frame()->GetActions().viewAnalysis->trigger();
    EXPECT_TRUE(Pane()->isHidden());
    EXPECT_FALSE(Pane()->Analysing());
    // A move while hidden starts nothing.
    Doc()->Act(nullptr, [](Game& game) { game.PlayCell({3, 3}); });
    EXPECT_FALSE(Pane()->Analysing());
}

TEST_F(AnalysisPaneTest, TheGamesEndStopsItAndThenItSaysThereIsNoGame) {
    ASSERT_TRUE(StartOn(kQuiet));
    ShowPane();
    EXPECT_TRUE(Pane()->Analysing());
    bool analysingWhileResultsShown = true;
    ModalAnswerer answerer;
    answerer.ExpectAction([this, &analysingWhileResultsShown](QWidget* modal) {
        analysingWhileResultsShown = Pane()->Analysing();
        qobject_cast<QDialog*>(modal)->accept();
    });
    Doc()->Act(nullptr, [](Game& game) { game.OnAbort(); });
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_FALSE(analysingWhileResultsShown);
    EXPECT_FALSE(Pane()->Analysing());
    EXPECT_EQ(Pane()->Text(), "No game in progress.");
}

// In a review the pane reads the step shown, for the side after it, and follows Alt+Left and
// Alt+Right; the review keeps its stones and nothing is counted.
TEST_F(AnalysisPaneTest, InAReviewItReadsTheStepShownAndFollowsTheSteps) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    GameRecord record{39, 24, {}};
    for (std::size_t i = 0; i < kWinByFours.x.size(); ++i) {
        record.moves.push_back({kWinByFours.x[i], 1, 0});
        record.moves.push_back({kWinByFours.o[i], 2, 0});
    }
    Doc()->StartReview(record, QStringLiteral("a game"));
    const Game& game = Doc()->GetGame();
    ASSERT_TRUE(game.IsReview());
    const auto counted = [this] {
        return Frame()->GetHistory()->Single().games + Frame()->GetHistory()->Multi().games;
    };
    const std::int32_t before = counted();
    ShowPane();
    EXPECT_TRUE(Pane()->Analysing());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return Pane()->Text().contains("X wins by fours"); }, 1000))
        << Pane()->Text().toStdString();
    const QString atTheEnd = Pane()->Text();
    // One step back: O's last stone is gone and O is to move.
    PressInDocument(Frame(), Qt::ALT | Qt::Key_Left);
    ASSERT_EQ(game.ReviewStep(), 11);
    EXPECT_TRUE(Pane()->Analysing());
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return Pane()->Text().contains("Best move for O"); }, 10000))
        << Pane()->Text().toStdString();
    EXPECT_NE(Pane()->Text(), atTheEnd);
    // And forward again, to the same reading as before.
    PressInDocument(Frame(), Qt::ALT | Qt::Key_Right);
    ASSERT_EQ(game.ReviewStep(), 12);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return Pane()->Text().contains("X wins by fours"); }, 1000))
        << Pane()->Text().toStdString();
    EXPECT_EQ(Pane()->Text(), atTheEnd);
    EXPECT_EQ(Pane()->BestMove(), (TableCell{5, 8}));
    // The review is as it was: nothing played, nothing counted.
    Frame()->GetActions().viewAnalysis->trigger();
    EXPECT_FALSE(Pane()->Analysing());
    EXPECT_TRUE(game.IsReview());
    EXPECT_EQ(game.ReviewStep(), 12);
    EXPECT_EQ(game.Moves().size(), record.moves.size());
    EXPECT_EQ(game.Board().GetCell(5, 8), 0);
    EXPECT_EQ(counted(), before);
}

// The cells are written in the board's notation: with View > Coordinates on as its rulers
// label them (the column's letters, the line counted from 1 at the bottom), else by column and
// line counted from 1; turning the coordinates on or off writes them again.
TEST_F(AnalysisPaneTest, TheBestMoveIsWrittenInTheNotationTheBoardShows) {
    ASSERT_TRUE(StartOn(kWinByFours));
    ShowPane();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return Pane()->Text().contains("Best move for X: column 9, line 6"); }, 1000))
        << Pane()->Text().toStdString();
    QAction* coordinates = Frame()->GetActions().viewCoordinates;
    ASSERT_FALSE(coordinates->isChecked());
    coordinates->trigger();
    ASSERT_TRUE(coordinates->isChecked());
    // Column 8 from 0 is I; line 5 from the top of 24 is 19 from the bottom.
    EXPECT_TRUE(Pane()->Text().contains("Best move for X: I19")) << Pane()->Text().toStdString();
    EXPECT_FALSE(Pane()->Text().contains("column"));
    coordinates->trigger();
    EXPECT_TRUE(Pane()->Text().contains("Best move for X: column 9, line 6"))
        << Pane()->Text().toStdString();
}

// A best line, read by column and line and by the rulers' labels, cell by cell.
TEST_F(AnalysisPaneTest, TheBestLineIsWrittenInTheNotationTheBoardShows) {
    ASSERT_TRUE(StartOn(kQuiet));
    ShowPane();
    QAction* coordinates = Frame()->GetActions().viewCoordinates;
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return Pane()->Text().contains(QRegularExpression("Best line: X column .*; O")); },
        10000))
        << Pane()->Text().toStdString();
    // Read with no event between: the same report both ways.
    const QString byColumn = Pane()->Text();
    coordinates->trigger();
    const QString byLabel = Pane()->Text();
    coordinates->trigger();
    const QRegularExpression cellByColumn("([XO]) column (\\d+), line (\\d+)");
    const QRegularExpression cellByLabel("([XO]) ([A-Z]+)(\\d+)");
    const QString lineByColumn = byColumn.mid(byColumn.indexOf("Best line: "));
    const QString lineByLabel = byLabel.mid(byLabel.indexOf("Best line: "));
    QStringList expected;
    for (auto match = cellByColumn.globalMatch(lineByColumn); match.hasNext();) {
        const QRegularExpressionMatch cell = match.next();
        const int column = cell.captured(2).toInt() - 1;
        const int line = cell.captured(3).toInt() - 1;
        EXPECT_LT(column, 26);
        expected << cell.captured(1) + QChar(u'A' + column) + QString::number(24 - line);
    }
    QStringList labelled;
    for (auto match = cellByLabel.globalMatch(lineByLabel); match.hasNext();) {
        labelled << match.next().captured(0).remove(u' ');
    }
    EXPECT_GE(expected.size(), 2);
    EXPECT_EQ(labelled, expected) << byLabel.toStdString();
}
