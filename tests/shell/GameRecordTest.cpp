// A game worth keeping, on the real program with real keys and dialogs: Gomocup records saved
// and opened with their moves in order, Redo, the moves as text on the clipboard and on the
// command line, and the review of a finished game.
#include "board_view/BoardNews.h"
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "shell/Actions.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/FileDialogAnswer.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WindowActivation.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

using testsupport::AppFixture;
using testsupport::ChooseFile;
using testsupport::ModalAnswerer;
using testsupport::ReadAll;

namespace {

class GameRecords : public AppFixture {
protected:
    CQuorvelView* View() const { return dynamic_cast<CQuorvelView*>(Frame()->ActiveView()); }
    CQuorvelDoc* Document() const { return View()->GetDocument(); }
    Game& TheGame() const { return Document()->GetGame(); }
    const Actions& Command() const { return Frame()->GetActions(); }
    void ClickCell(int line, int column) const {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                          QPoint(8 + column * 20 + 10, 10 + line * 20 + 10));
        QCoreApplication::processEvents();
    }
    void Press(QKeyCombination key) const {
        // Keys reach the commands of the active window only; a dialog just closed leaves none.
        ASSERT_TRUE(testsupport::ActivateAndWait(Frame()));
        testsupport::PressInDocument(Frame(), key);
        QCoreApplication::processEvents();
    }
    std::vector<TableCell> Cells() const {
        std::vector<TableCell> cells;
        for (const Move& move : TheGame().Moves()) {
            cells.push_back(move.cell);
        }
        return cells;
    }
    std::optional<TableCell> LastMoveFrame() const { return View()->CurrentMarks().lastMove; }
    // Save As through its dialog, of the type given by its filter.
    void SaveAs(const QString& path, const QString& filter, QStringList* filters = nullptr) {
        ModalAnswerer answerer;
        answerer.ExpectAction(ChooseFile(path, filter, filters));
        Command().fileSaveAs->trigger();
        ASSERT_TRUE(answerer.WaitDone());
        QCoreApplication::processEvents();
    }
};

// The lines of a record after its header: the moves and the trailer.
QList<QByteArray> Body(const QByteArray& record) {
    QList<QByteArray> lines = record.split('\n');
    lines.removeFirst();
    return lines;
}

} // namespace

TEST_F(GameRecords, ASingleGameSavedAsARecordOpensWithItsMovesInOrder) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    Press(Qt::Key_F2);
    ClickCell(5, 5);
    ClickCell(6, 7);
    ASSERT_EQ(TheGame().Moves().size(), 4u);
    const std::vector<TableCell> played = Cells();
    const GameRecord before = TheGame().Record();

    // Saved with the second type chosen and no extension typed: the record's extension is added.
    QStringList filters;
    SaveAs(root.path() + "/kept", "Gomocup game (*.psq)", &filters);
    EXPECT_EQ(filters,
              (QStringList{"Quorvel Files (*.qvg)", "Gomocup game (*.psq)", "All Files (*)"}));
    const QString path = root.path() + "/kept.psq";
    const QByteArray written = ReadAll(path);
    ASSERT_TRUE(written.startsWith("Piskvorky 39x24, ")) << written.toStdString();
    EXPECT_EQ(Body(written).size(), 6); // four moves, the trailer and the last line's end
    EXPECT_EQ(Body(written)[0], "6,6," + QByteArray::number(before.moves[0].time));
    EXPECT_EQ(Body(written)[2], "8,7," + QByteArray::number(before.moves[2].time));

    Command().fileClose->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(testsupport::DocumentCount(Frame()), 0);
    ASSERT_NE(Frame()->Documents().OpenDocumentFile(path), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(Frame()->windowTitle(), "Quorvel - kept.psq");
    EXPECT_EQ(TheGame().State().mode, GameMode::Double);
    EXPECT_EQ(Cells(), played);
    EXPECT_EQ(LastMoveFrame(), (TableCell{played[3].line, played[3].column}));
    EXPECT_TRUE(Command().playTakeBack->isEnabled());

    // Saved again at once: the same moves and times.
    const QString again = root.path() + "/again.psq";
    ASSERT_TRUE(Document()->OnSaveDocument(again));
    EXPECT_EQ(Body(ReadAll(again)), Body(written));

    // Opened as a game of two people, Take Back takes one move back at a time.
    Press(QKeyCombination(Qt::CTRL, Qt::Key_Z));
    EXPECT_EQ(Cells(), std::vector<TableCell>(played.begin(), played.begin() + 3));
    EXPECT_EQ(LastMoveFrame(), (TableCell{played[2].line, played[2].column}));
    Press(QKeyCombination(Qt::CTRL, Qt::Key_Z));
    EXPECT_EQ(Cells(), std::vector<TableCell>(played.begin(), played.begin() + 2));
    EXPECT_EQ(LastMoveFrame(), (TableCell{played[1].line, played[1].column}));
    // And it goes on with the side whose move was taken back.
    ClickCell(10, 10);
    EXPECT_EQ(TheGame().Board().GetCell(10, 10), TheGame().GetPlayers().sides.symbol1);
}

TEST_F(GameRecords, ARecordOpensOnItsOwnTableFromTheRecentFilesAndAQvgStaysAsItWas) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    const QString path = root.path() + "/small.PSQ";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Piskvorky 15x10, 3:2, 0\r\n8,5,1000\r\n9,6,2000\r\nbrain.zip\r\n-1\r\n");
    }
    ASSERT_NE(Frame()->Documents().OpenDocumentFile(path), nullptr);
    EXPECT_EQ(TheGame().Board().GetColumns(), 15);
    EXPECT_EQ(TheGame().Board().GetLines(), 10);
    EXPECT_EQ(View()->GetTotalSize(), QSize(15 * 20 + 16, 10 * 20 + 20));
    EXPECT_EQ(Cells(), (std::vector<TableCell>{{4, 7}, {5, 8}}));
    Command().fileClose->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(Frame()->Documents().OpenRecentFile(0), nullptr);
    EXPECT_EQ(Cells(), (std::vector<TableCell>{{4, 7}, {5, 8}}));

    // A saved game of the program's own type is written as before.
    const QString qvg = root.path() + "/own";
    SaveAs(qvg, "Quorvel Files (*.qvg)");
    EXPECT_TRUE(ReadAll(qvg + ".qvg").startsWith("[quorvel]\n1\n"));
}

TEST_F(GameRecords, ARefusedRecordOpensNothingAndSaysWhy) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    const QString path = root.path() + "/bad.psq";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Piskvorky 20x20, 1:1, 0\n5,5,0\n5,5,0\n");
    }
    ModalAnswerer answerer;
    answerer.Expect("OK");
    EXPECT_EQ(Frame()->Documents().OpenDocumentFile(path), nullptr);
    ASSERT_TRUE(answerer.Done());
    EXPECT_TRUE(answerer.seen()[0].text.contains("bad.psq"));
    EXPECT_TRUE(answerer.seen()[0].text.contains("line 3: the cell is played twice"));
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 1);
    EXPECT_TRUE(Frame()->Documents().RecentFiles().Entries().isEmpty());
}

TEST_F(GameRecords, AGameOpenedFromASavedGameIsNotWrittenAsMovesThatWouldLoseItsStones) {
    WriteDataFiles();
    // A double game with an X at line 3, column 4 and an O at line 5, column 10.
    QByteArray text = "[quorvel]\n1\nAnn\n1\nBob\n2\n39 24\n0\n1 1\n12000\n0\n";
    for (int line = 0; line < 24; ++line) {
        for (int column = 0; column < 39; ++column) {
            text += line == 3 && column == 4 ? "1 " : line == 5 && column == 10 ? "2 " : "0 ";
        }
        text += "\n";
    }
    const QString old = root.path() + "/old.qvg";
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    ASSERT_TRUE(Start({"quorvel", old}));
    const QString path = root.path() + "/old.psq";
    ModalAnswerer answerer;
    answerer.Expect("OK").Expect("OK");
    EXPECT_FALSE(Document()->OnSaveDocument(path));
    EXPECT_FALSE(QFile::exists(path));
    QGuiApplication::clipboard()->setText("kept");
    ClickCell(10, 10); // a move besides the stones of the file: still not every stone
    Command().playCopyMoves->trigger();
    ASSERT_TRUE(answerer.Done());
    EXPECT_TRUE(answerer.seen()[0].text.contains("old.psq"));
    EXPECT_TRUE(answerer.seen()[1].text.contains("does not keep the order of its moves"))
        << answerer.seen()[1].text.toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(GameRecords, RedoByBothKeysPlaysAgainWhatTakeBackTook) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    Press(Qt::Key_F3);
    ClickCell(1, 1);
    ClickCell(2, 2);
    EXPECT_FALSE(Command().playRedo->isEnabled());
    Press(QKeyCombination(Qt::CTRL, Qt::Key_Z));
    Press(QKeyCombination(Qt::CTRL, Qt::Key_Z));
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(Command().playRedo->isEnabled());
    Press(QKeyCombination(Qt::CTRL, Qt::Key_Y));
    EXPECT_EQ(Cells(), (std::vector<TableCell>{{1, 1}}));
    EXPECT_EQ(LastMoveFrame(), (TableCell{1, 1}));
    Press(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z));
    EXPECT_EQ(Cells(), (std::vector<TableCell>{{1, 1}, {2, 2}}));
    EXPECT_FALSE(Command().playRedo->isEnabled());
    Press(QKeyCombination(Qt::CTRL, Qt::Key_Z));
    ClickCell(3, 3);
    EXPECT_FALSE(Command().playRedo->isEnabled());
    Press(QKeyCombination(Qt::CTRL, Qt::Key_Y));
    EXPECT_EQ(Cells(), (std::vector<TableCell>{{1, 1}, {3, 3}}));
}

TEST_F(GameRecords, CopyMovesThenPasteMovesGivesTheSameTable) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    Press(Qt::Key_F2);
    ClickCell(10, 10);
    ClickCell(11, 12);
    const std::vector<TableCell> played = Cells();
    Command().playCopyMoves->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    // Column k is the 11th letter; line 10 from the top of 24 is line 14 from the bottom.
    EXPECT_TRUE(text.startsWith("k14")) << text.toStdString();

    Frame()->Documents().OnFileNew();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Command().playPasteMoves->isEnabled());
    Command().playPasteMoves->trigger();
    EXPECT_EQ(TheGame().State().mode, GameMode::Double);
    EXPECT_EQ(Cells(), played);
    EXPECT_FALSE(Command().playPasteMoves->isEnabled()); // a game is in progress now

    // Junk is refused by its first bad character, and nothing changes.
    Frame()->Documents().OnFileNew();
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->setText("h8;i9");
    ModalAnswerer answerer;
    answerer.Expect("OK");
    Command().playPasteMoves->trigger();
    ASSERT_TRUE(answerer.Done());
    EXPECT_TRUE(answerer.seen()[0].text.contains("\";\" at position 3"))
        << answerer.seen()[0].text.toStdString();
    EXPECT_FALSE(TheGame().IsGameInProgress());
    EXPECT_TRUE(Cells().empty());
}

TEST_F(GameRecords, MovesOnTheCommandLineStartAGameOfTwoPeople) {
    WriteDataFiles();
    ASSERT_TRUE(app == nullptr);
    app = std::make_unique<CQuorvelApp>();
    ASSERT_TRUE(app->InitInstance({"quorvel"}, QString("a24B23c22")));
    ASSERT_EQ(testsupport::DocumentCount(Frame()), 1);
    EXPECT_EQ(Cells(), (std::vector<TableCell>{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(TheGame().State().mode, GameMode::Double);
}

TEST_F(GameRecords, AFinishedGameIsReviewedByKeysAloneAndHeard) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Command().playReview->isEnabled());
    Press(Qt::Key_F3);
    {
        ModalAnswerer answerer;
        answerer.Expect("OK");
        for (int i = 0; i < 5; ++i) {
            ClickCell(0, i);
            if (i < 4) {
                ClickCell(1, i);
            }
        }
        ASSERT_TRUE(answerer.WaitDone());
    }
    QCoreApplication::processEvents();
    // The results closed, the table emptied as always.
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(TheGame().IsGameInProgress());
    ASSERT_TRUE(Command().playReview->isEnabled());
    Command().playReview->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(testsupport::DocumentCount(Frame()), 2);
    EXPECT_TRUE(TheGame().IsReview());
    EXPECT_EQ(Document()->GetTitle(), "Review of Quorve1");
    EXPECT_EQ(TheGame().ReviewStep(), 9);
    EXPECT_EQ(LastMoveFrame(), (TableCell{0, 4}));
    EXPECT_FALSE(Command().reviewForward->isEnabled());
    EXPECT_FALSE(Command().playSingle->isEnabled());

    Press(QKeyCombination(Qt::ALT, Qt::Key_Left));
    EXPECT_EQ(TheGame().ReviewStep(), 8);
    EXPECT_EQ(TheGame().Board().GetCell(0, 4), 0);
    EXPECT_EQ(LastMoveFrame(), (TableCell{1, 3}));
    EXPECT_EQ(View()->News()->Status(), "Back before column 5, line 1, X");
    Press(QKeyCombination(Qt::ALT, Qt::Key_Home));
    EXPECT_EQ(TheGame().ReviewStep(), 0);
    EXPECT_EQ(LastMoveFrame(), std::nullopt);
    Press(QKeyCombination(Qt::ALT, Qt::Key_Right));
    EXPECT_EQ(TheGame().ReviewStep(), 1);
    EXPECT_EQ(LastMoveFrame(), (TableCell{0, 0}));
    EXPECT_EQ(View()->News()->Status(), "Player 1 played column 1, line 1, X");
    Press(QKeyCombination(Qt::ALT, Qt::Key_End));
    EXPECT_EQ(TheGame().ReviewStep(), 9);

    // Clicks and Space place nothing on it.
    ClickCell(10, 10);
    Press(Qt::Key_Space);
    EXPECT_EQ(TheGame().ReviewStep(), 9);
    EXPECT_EQ(TheGame().Board().GetCell(10, 10), 0);

    // Saved as a record, the whole game.
    SaveAs(root.path() + "/review.psq", "Gomocup game (*.psq)");
    EXPECT_EQ(Body(ReadAll(root.path() + "/review.psq")).size(), 11);
}
