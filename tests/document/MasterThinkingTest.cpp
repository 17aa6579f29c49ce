// The Master behaviour in the program: it thinks on a worker thread, the human's stone is on
// the table at once, the window goes on taking events, and clicks wait for the answer.
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "document/MasterThinker.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "settings/GameHistory.h"
#include "shell/Actions.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/ModalAnswerer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QWidget>

using testsupport::AppFixture;
using testsupport::ModalAnswerer;

namespace {

class MasterThinking : public AppFixture {
protected:
    bool StartMaster() {
        QByteArray configuration = DefaultConfiguration();
        configuration.replace("behaviour = 0", "behaviour = 5");
        WriteDataFiles(configuration);
        if (!Start()) {
            return false;
        }
        view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
        if (view == nullptr) {
            return false;
        }
        Frame()->GetActions().playSingle->trigger();
        return TheGame().IsGameInProgress();
    }
    void ClickCell(int line, int column) const {
        const QPoint point =
            QPoint(8 + column * 20 + 10, 10 + line * 20 + 10) - view->GetScrollPosition();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    }
    // The program on a saved game, with Master configured.
    bool StartMasterOn(const QByteArray& savedGame) {
        QByteArray configuration = DefaultConfiguration();
        configuration.replace("behaviour = 0", "behaviour = 5");
        WriteDataFiles(configuration);
        QFile file(root.path() + "/saved.qvg");
        if (!file.open(QIODevice::WriteOnly) || file.write(savedGame) != savedGame.size()) {
            return false;
        }
        file.close();
        if (!Start({"quorvel", file.fileName()})) {
            return false;
        }
        view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
        return view != nullptr;
    }
    const Game& TheGame() const { return view->GetDocument()->GetGame(); }
    const MasterThinker& Thinker() const { return view->GetDocument()->Thinker(); }
    // Runs the event loop until the thinker has handed its answer over.
    static bool WaitForTheThinker(const MasterThinker& thinker) {
        return QTest::qWaitFor([&thinker] { return !thinker.Busy(); }, 60000);
    }
    bool WaitForTheComputer() const {
        return QTest::qWaitFor([this] { return !TheGame().State().computerThinking; }, 60000);
    }
    int Stones(int code) const {
        int count = 0;
        for (int line = 0; line < TheGame().Board().GetLines(); ++line) {
            for (int column = 0; column < TheGame().Board().GetColumns(); ++column) {
                count += TheGame().Board().GetCell(line, column) == code ? 1 : 0;
            }
        }
        return count;
    }

    CQuorvelView* view = nullptr;
};

TEST_F(MasterThinking, TheHumansStoneShowsAtOnceAndTheAnswerFollows) {
    ASSERT_TRUE(StartMaster());
    ClickCell(10, 18);
    // The click has returned while the computer still thinks.
    EXPECT_TRUE(TheGame().State().computerThinking);
    EXPECT_EQ(TheGame().Board().GetCell(10, 18), 1);
    EXPECT_EQ(Stones(2), 0);
    QCoreApplication::processEvents(); // the pane is told once the click has been handled
    const auto* pane = Frame()->findChild<QLabel*>("turnPane");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(), "Computer (O) is thinking, move 2");
    ClickCell(2, 2); // waits for the answer: not played
    EXPECT_EQ(TheGame().Board().GetCell(2, 2), 0);

    QElapsedTimer waited;
    waited.start();
    while (TheGame().State().computerThinking && waited.elapsed() < 5000) {
        QTest::qWait(10); // the event loop runs meanwhile
    }
    ASSERT_FALSE(TheGame().State().computerThinking);
    EXPECT_EQ(Stones(2), 1);
    EXPECT_EQ(TheGame().State().player2Moves, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->text(), "Player 1 (X) to move, move 3");
    ClickCell(2, 2);
    EXPECT_EQ(TheGame().Board().GetCell(2, 2), 1);
}

TEST_F(MasterThinking, AbortWhileThinkingStopsTheSearch) {
    ASSERT_TRUE(StartMaster());
    ClickCell(10, 18);
    ASSERT_TRUE(TheGame().State().computerThinking);
    ModalAnswerer answerer;
    answerer.Expect("Yes").ExpectAction([](QWidget* results) {
        EXPECT_EQ(results->windowTitle(), "Quorvel results");
        results->close();
    });
    Frame()->GetActions().playAbort->trigger();
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_FALSE(TheGame().IsGameInProgress());
    QTest::qWait(700); // past the thinking time: nothing is played on the emptied table
    EXPECT_EQ(Stones(1) + Stones(2), 0);
}

TEST_F(MasterThinking, ClosingTheWindowWhileThinkingEndsCleanly) {
    ASSERT_TRUE(StartMaster());
    ClickCell(10, 18);
    ASSERT_TRUE(TheGame().State().computerThinking);
    Frame()->GetActions().fileClose->trigger();
    QTest::qWait(700);
    EXPECT_EQ(Frame()->ActiveDocument(), nullptr);
}

} // namespace

TEST_F(MasterThinking, HintIsGrayWhileTheComputerThinksAndTakeBackIsNot) {
    ASSERT_TRUE(StartMaster());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Frame()->GetActions().playHint->isEnabled());
    ClickCell(10, 18);
    ASSERT_TRUE(TheGame().State().computerThinking);
    EXPECT_FALSE(Frame()->GetActions().playHint->isEnabled());
    EXPECT_TRUE(Frame()->GetActions().playTakeBack->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !TheGame().State().computerThinking; }, 60000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Frame()->GetActions().playHint->isEnabled());
}

namespace {

// A game of Ann (X) against the computer or Bob (O) on the default table, Master in the file,
// four moves each: X four at line 2 from column 2, O four at line 8 from column 2, X to move.
QByteArray FoursOfBoth(int mode) {
    std::string text =
        "[quorvel]\n" + std::to_string(mode) + "\nAnn\n1\nBob\n2\n39 24\n0\n4 4\n0\n5\n";
    for (int line = 0; line < 24; ++line) {
        for (int column = 0; column < 39; ++column) {
            const bool four = column >= 2 && column <= 5;
            text += four && line == 2 ? "1 " : (four && line == 8 ? "2 " : "0 ");
        }
        text += "\n";
    }
    return QByteArray::fromStdString(text);
}

} // namespace

// The answer of a thought that ends while a message is open waits for it to close; a thought
// whose position went meanwhile (a move taken back and one elsewhere) is never played.
TEST_F(MasterThinking, AnAnswerWaitsForAnOpenMessageAndAStaleOneIsDropped) {
    ASSERT_TRUE(StartMaster());
    ClickCell(10, 18);
    ASSERT_TRUE(TheGame().State().computerThinking);
    int stonesWhileOpen = -1;
    ModalAnswerer answerer;
    answerer.ExpectAction([&](QWidget* message) {
        EXPECT_TRUE(WaitForTheThinker(Thinker()));
        QCoreApplication::processEvents(); // the answer, handed over, waits behind the message
        stonesWhileOpen = Stones(2);
        // What the commands could do meanwhile: a new position, thought about anew.
        CQuorvelDoc* document = view->GetDocument();
        document->GetGame().TakeBack();
        document->Act(view, [](Game& game) { game.PlayCell({3, 3}); });
        message->close();
    });
    view->OnSingle(); // refused with a message: a game is in progress
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_TRUE(answerer.seen()[0].text.startsWith("You cannot play another game"));
    EXPECT_EQ(stonesWhileOpen, 0);
    ASSERT_TRUE(WaitForTheComputer());
    ASSERT_EQ(TheGame().Moves().size(), 2u);
    // The reply is to the stone at 3,3, not to the one taken back at 10,18.
    const TableCell reply = TheGame().Moves()[1].cell;
    EXPECT_LE(std::abs(reply.line - 3), 2) << reply.line << "," << reply.column;
    EXPECT_LE(std::abs(reply.column - 3), 2) << reply.line << "," << reply.column;
    EXPECT_EQ(TheGame().State().player2Moves, 1);
}

// An answer that ends the game shows the results over the finished table: the game is
// counted and the table emptied once they are closed.
TEST_F(MasterThinking, AnAnswerThatEndsTheGameCountsItOnceTheResultsAreClosed) {
    ASSERT_TRUE(StartMasterOn(FoursOfBoth(0)));
    const int lossesBefore = Frame()->GetHistory()->Single().losses;
    int lossesWhileOpen = -1;
    int stonesWhileOpen = -1;
    ModalAnswerer answerer;
    answerer.ExpectAction([&](QWidget* results) {
        EXPECT_EQ(results->windowTitle(), "Quorvel results");
        lossesWhileOpen = Frame()->GetHistory()->Single().losses;
        stonesWhileOpen = Stones(1) + Stones(2);
        results->close();
    });
    ClickCell(20, 30);
    ASSERT_TRUE(answerer.WaitDone(60000));
    EXPECT_EQ(lossesWhileOpen, lossesBefore);
    EXPECT_EQ(stonesWhileOpen, 5 + 5);
    EXPECT_EQ(Frame()->GetHistory()->Single().losses, lossesBefore + 1);
    EXPECT_EQ(Stones(1) + Stones(2), 0);
    EXPECT_FALSE(TheGame().IsGameInProgress());
}

// Saved while the computer thinks, the game opens with the computer to move: it moves, and
// the human is not given two moves in a row.
TEST_F(MasterThinking, AGameSavedWhileTheComputerThinksOpensWithItsMove) {
    ASSERT_TRUE(StartMaster());
    ClickCell(10, 18);
    ASSERT_TRUE(TheGame().State().computerThinking);
    const QString path = root.path() + "/thinking.qvg";
    ASSERT_TRUE(view->GetDocument()->OnSaveDocument(path));
    ASSERT_TRUE(WaitForTheComputer());

    ASSERT_NE(Frame()->Documents().OpenDocumentFile(path), nullptr);
    view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Stones(1), 1);
    EXPECT_EQ(Stones(2), 0);
    EXPECT_TRUE(TheGame().State().computerThinking);
    ClickCell(2, 2); // the computer's turn: not played
    EXPECT_EQ(TheGame().Board().GetCell(2, 2), 0);
    ASSERT_TRUE(WaitForTheComputer());
    EXPECT_EQ(Stones(2), 1);
    EXPECT_EQ(TheGame().State().player1Moves, 1);
    EXPECT_EQ(TheGame().State().player2Moves, 1);
    ClickCell(2, 2);
    EXPECT_EQ(TheGame().Board().GetCell(2, 2), 1);
}

// The hint with Master is thought apart: the command returns at once, and the mark shows the
// side to move's best cell when the answer comes, unless the position changed meanwhile.
TEST_F(MasterThinking, TheHintIsThoughtApartForTheSideToMove) {
    ASSERT_TRUE(StartMasterOn(FoursOfBoth(0)));
    ASSERT_TRUE(TheGame().HumanToMove());
    ASSERT_TRUE(Frame()->GetActions().playHint->isEnabled());
    Frame()->GetActions().playHint->trigger();
    EXPECT_TRUE(Thinker().Busy());
    EXPECT_FALSE(view->CurrentMarks().hint);
    ASSERT_TRUE(WaitForTheThinker(Thinker()));
    QCoreApplication::processEvents();
    const std::optional<TableCell> hint = view->CurrentMarks().hint;
    ASSERT_TRUE(hint);
    // X completes its own four, rather than O's best, which completes O's.
    EXPECT_EQ(hint->line, 2);
    EXPECT_TRUE(hint->column == 1 || hint->column == 6) << hint->column;
    EXPECT_EQ(Stones(1), 4); // nothing played
}

TEST_F(MasterThinking, AHintWhosePositionWentIsNotShown) {
    ASSERT_TRUE(StartMasterOn(FoursOfBoth(1))); // two people: the thought is not stopped
    ASSERT_TRUE(Frame()->GetActions().playHint->isEnabled());
    Frame()->GetActions().playHint->trigger();
    ASSERT_TRUE(Thinker().Busy());
    ClickCell(20, 30);
    ASSERT_EQ(TheGame().Board().GetCell(20, 30), 2); // player 2 moved
    ASSERT_TRUE(WaitForTheThinker(Thinker()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->CurrentMarks().hint);
}
