// The last move's mark, Take Back and Hint on the real program with real clicks and keys:
// the marks on exact pixels, the cells repainted for them, and the commands' states in each
// state of a game.
#include "board_view/CQuorvelView.h"
#include "board_view/ViewChoices.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "shell/Actions.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/RepaintRecorder.h"
#include "tests/support/WidgetImage.h"

#include <QAction>
#include <QToolBar>
#include <vector>

using testsupport::AppFixture;
using testsupport::PixelRgb;

namespace {

constexpr unsigned kWhite = 0xFFFFFFu;
// The marks on the white table of the default configuration: beside player 1's red X the
// last move's frame is green, beside player 2's green O magenta, beside the computer's blue O
// red; a hint is a faint symbol of the side to move, two fifths of the way from white to its
// colour.
constexpr unsigned kFrameOnRed = 0x00A000u;
constexpr unsigned kFrameOnGreen = 0xFF00FFu;
constexpr unsigned kFrameOnBlue = 0xFF0000u;
constexpr unsigned kHintForRed = 0xFF9999u;

// A saved game of the given mode: Ann with X, Bob (or the computer) with O, an X at line 3,
// column 4 and an O at line 5, column 10, one move each.
QByteArray SavedGame(int mode) {
    QByteArray text =
        "[quorvel]\n" + QByteArray::number(mode) + "\nAnn\n1\nBob\n2\n39 24\n0\n1 1\n12000\n0\n";
    for (int line = 0; line < 24; ++line) {
        for (int column = 0; column < 39; ++column) {
            const int code = line == 3 && column == 4 ? 1 : line == 5 && column == 10 ? 2 : 0;
            text += QByteArray::number(code) + " ";
        }
        text += "\n";
    }
    return text;
}

class MarksPlay : public AppFixture {
protected:
    CQuorvelView* View() const { return dynamic_cast<CQuorvelView*>(Frame()->ActiveView()); }
    Game& TheGame() const { return View()->GetDocument()->GetGame(); }
    const GameTable& Table() const { return TheGame().Board(); }
    const GameState& State() const { return TheGame().State(); }

    void ClickCell(int line, int column) const {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                          QPoint(8 + column * 20 + 10, 10 + line * 20 + 10));
        QCoreApplication::processEvents();
    }
    void Press(QKeyCombination key) const {
        testsupport::PressInDocument(Frame(), key);
        QCoreApplication::processEvents();
    }
    QImage Board() const { return testsupport::RenderWidget(*View()->viewport()); }
    // A pixel of the last move's frame in the cell (its top-left inside the grid lines), and
    // the middle of the cell, where a hint's square lies.
    static unsigned FramePixel(const QImage& board, int line, int column) {
        return PixelRgb(board, 8 + column * 20 + 1, 10 + line * 20 + 1);
    }
    static unsigned MiddlePixel(const QImage& board, int line, int column) {
        return PixelRgb(board, 8 + column * 20 + 10, 10 + line * 20 + 10);
    }
    // The pixels of the colour inside the cell's grid lines.
    static int PixelsIn(const QImage& board, int line, int column, unsigned colour) {
        int found = 0;
        for (int y = 10 + line * 20 + 1; y < 10 + line * 20 + 20; ++y) {
            for (int x = 8 + column * 20 + 1; x < 8 + column * 20 + 20; ++x) {
                found += PixelRgb(board, x, y) == colour ? 1 : 0;
            }
        }
        return found;
    }
    int Stones() const {
        int stones = 0;
        for (int line = 0; line < Table().GetLines(); ++line) {
            for (int column = 0; column < Table().GetColumns(); ++column) {
                stones += Table().GetCell(line, column) != 0 ? 1 : 0;
            }
        }
        return stones;
    }
    // Take Back and Hint as the menu shows them, and the toolbar's Take Back button.
    std::vector<bool> Commands() const {
        const Actions& commands = Frame()->GetActions();
        const QWidget* button = Frame()->ToolBar()->widgetForAction(commands.playTakeBack);
        return {commands.playTakeBack->isEnabled(), commands.playHint->isEnabled(),
                button != nullptr && button->isEnabled()};
    }
    void Abort() const {
        testsupport::ModalAnswerer answerer;
        answerer.Expect("Yes").Expect("OK");
        testsupport::PressInDocument(Frame(), Qt::Key_F5);
        ASSERT_TRUE(answerer.WaitDone());
        QCoreApplication::processEvents();
    }
};

const std::vector<bool> kNone{false, false, false};
const std::vector<bool> kHintOnly{false, true, false};
const std::vector<bool> kBoth{true, true, true};

} // namespace

TEST_F(MarksPlay, TheLastMovesFrameMovesWithEachStoneComesBackWithATakeBackAndGoesWithTheTable) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    Press(Qt::Key_F3);
    ClickCell(4, 6);
    QImage board = Board();
    EXPECT_EQ(FramePixel(board, 4, 6), kFrameOnRed);

    ClickCell(10, 10);
    board = Board();
    EXPECT_EQ(FramePixel(board, 10, 10), kFrameOnGreen);
    EXPECT_EQ(FramePixel(board, 4, 6), kWhite);

    // Taken back, the O goes and the frame is on the X again.
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    board = Board();
    EXPECT_EQ(Table().GetCell(10, 10), 0);
    EXPECT_EQ(FramePixel(board, 10, 10), kWhite);
    EXPECT_EQ(FramePixel(board, 4, 6), kFrameOnRed);

    // View > Last Move off: no frame; on again: the frame.
    Frame()->GetActions().viewLastMove->trigger();
    EXPECT_EQ(FramePixel(Board(), 4, 6), kWhite);
    Frame()->GetActions().viewLastMove->trigger();
    EXPECT_EQ(FramePixel(Board(), 4, 6), kFrameOnRed);

    Abort();
    EXPECT_EQ(FramePixel(Board(), 4, 6), kWhite);
}

TEST_F(MarksPlay, OnlyTheCellsWhoseMarkCameOrWentAreRepaintedForIt) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    Press(Qt::Key_F3);
    ClickCell(4, 6);
    testsupport::RepaintRecorder recorder(*View());
    ClickCell(10, 10);
    const auto cell = [](int line, int column) {
        return QRect(8 + column * 20, 10 + line * 20, 21, 21);
    };
    // The stone's own repaint around the point, then the old and the new marked cells.
    const QPoint point(8 + 10 * 20 + 10, 10 + 10 * 20 + 10);
    EXPECT_EQ(recorder.areas,
              (std::vector<QRect>{QRect(QPoint(point.x() - 40 + 8, point.y() - 40 + 10),
                                        QPoint(point.x() + 40 + 8 - 1, point.y() + 40 + 10 - 1)),
                                  cell(4, 6), cell(10, 10)}));

    // A hint repaints its cell; the next move repaints it again, as the hint goes.
    recorder.areas.clear();
    Press(Qt::Key_F6);
    const std::vector<Move> moves(TheGame().Moves().begin(), TheGame().Moves().end());
    ASSERT_EQ(recorder.areas.size(), 1u);
    const QRect hinted = recorder.areas[0];
    EXPECT_EQ(hinted.size(), QSize(21, 21));
    recorder.areas.clear();
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_NE(std::find(recorder.areas.begin(), recorder.areas.end(), hinted),
              recorder.areas.end());
    EXPECT_NE(std::find(recorder.areas.begin(), recorder.areas.end(), cell(10, 10)),
              recorder.areas.end());
    EXPECT_NE(std::find(recorder.areas.begin(), recorder.areas.end(), cell(4, 6)),
              recorder.areas.end());
}

TEST_F(MarksPlay, TakeBackInASingleGameRemovesTheAnswerAndTheMoveAndLowersTheCounters) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    EXPECT_EQ(Commands(), kNone);
    Press(Qt::Key_F2);
    EXPECT_EQ(Commands(), kHintOnly);

    ClickCell(4, 6);
    ClickCell(12, 20);
    EXPECT_EQ(Stones(), 4);
    EXPECT_EQ(State().player1Moves, 2);
    EXPECT_EQ(State().player2Moves, 2);
    EXPECT_EQ(Commands(), kBoth);

    // By the key: the computer's answer and the human's move go.
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_EQ(Stones(), 2);
    EXPECT_EQ(Table().GetCell(12, 20), 0);
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(State().player2Moves, 1);
    EXPECT_EQ(Commands(), kBoth);

    // By the toolbar button: back to the empty table, and nothing more to take back.
    QAction* button = Frame()->GetActions().playTakeBack;
    ASSERT_TRUE(Frame()->ToolBar()->actions().contains(button));
    QTest::mouseClick(Frame()->ToolBar()->widgetForAction(button), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Stones(), 0);
    EXPECT_EQ(State().player1Moves, 0);
    EXPECT_EQ(State().player2Moves, 0);
    EXPECT_EQ(Commands(), kHintOnly);
    EXPECT_TRUE(TheGame().IsGameInProgress());
    // Gray, the key does nothing either.
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_EQ(State().player1Moves, 0);

    Abort();
    EXPECT_EQ(Commands(), kNone);
}

TEST_F(MarksPlay, TakeBackKeepsTheComputersOpeningStone) {
    ASSERT_TRUE(StartOnTable(39, 24, 1));
    Press(Qt::Key_F2);
    EXPECT_EQ(Stones(), 1);
    EXPECT_EQ(Commands(), kHintOnly);
    ClickCell(0, 0);
    EXPECT_EQ(Commands(), kBoth);
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_EQ(Stones(), 1);
    EXPECT_EQ(State().player2Moves, 1);
    EXPECT_EQ(Commands(), kHintOnly);
}

TEST_F(MarksPlay, AnOpenedGameIsTakenBackOnlyAsFarAsTheMovesPlayedSince) {
    ASSERT_TRUE(StartOnTable(39, 24, 0, SavedGame(1)));
    EXPECT_EQ(Commands(), kHintOnly);
    ClickCell(20, 30);
    EXPECT_EQ(Commands(), kBoth);
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_EQ(Stones(), 2);
    EXPECT_EQ(Table().GetCell(3, 4), 1);
    EXPECT_EQ(Table().GetCell(5, 10), 2);
    EXPECT_EQ(Commands(), kHintOnly);
}

TEST_F(MarksPlay, ANetworkGameOpenedFromAFileOffersNeither) {
    ASSERT_TRUE(StartOnTable(39, 24, 0, SavedGame(2)));
    EXPECT_TRUE(TheGame().IsGameInProgress());
    EXPECT_EQ(Commands(), kNone);
    Press(Qt::Key_F6);
    Press(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_EQ(Stones(), 2);
}

TEST_F(MarksPlay, AHintMarksTheGamesCellPlacesNothingAndGoesWithTheNextMove) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    Press(Qt::Key_F2);
    ClickCell(4, 6);
    const int stones = Stones();
    const std::size_t moves = TheGame().Moves().size();
    const std::optional<TableCell> expected = TheGame().Hint();
    ASSERT_TRUE(expected.has_value());

    Press(Qt::Key_F6);
    const QImage hinted = Board();
    // A faint X crossing the middle of the cell.
    EXPECT_EQ(MiddlePixel(hinted, expected->line, expected->column), kHintForRed);
    EXPECT_GT(PixelsIn(hinted, expected->line, expected->column, kHintForRed), 30);
    const TableCell answer = TheGame().Moves().back().cell;
    EXPECT_EQ(FramePixel(hinted, answer.line, answer.column), kFrameOnBlue);
    EXPECT_EQ(Stones(), stones);
    EXPECT_EQ(TheGame().Moves().size(), moves);
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(State().player2Moves, 1);
    EXPECT_EQ(Table().GetCell(expected->line, expected->column), 0);

    // The next move, elsewhere: the hint is gone.
    ClickCell(20, 30);
    EXPECT_EQ(PixelsIn(Board(), expected->line, expected->column, kHintForRed), 0);
}

TEST_F(MarksPlay, InADoubleGameTheHintIsForThePlayerToMove) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    Press(Qt::Key_F3);
    ClickCell(4, 6);
    ClickCell(4, 7);
    ClickCell(5, 6);
    // Player 2 (O, green) to move: the hint is a faint O, its middle free.
    Press(Qt::Key_F6);
    const std::optional<TableCell> expected = TheGame().Hint();
    ASSERT_TRUE(expected.has_value());
    const QImage hinted = Board();
    const auto faint = [](unsigned colour) {
        unsigned result = 0;
        for (const int shift : {0, 8, 16}) {
            const int channel = static_cast<int>((colour >> shift) & 0xFFu);
            result |= static_cast<unsigned>(255 + (channel - 255) * 2 / 5) << shift;
        }
        return result;
    };
    const std::int32_t player2 = View()->GetDocument()->GetConfig().GetPlayer2Color();
    const unsigned player2Rgb = ((player2 & 0xFFu) << 16) | (player2 & 0xFF00u) |
                                ((static_cast<unsigned>(player2) >> 16) & 0xFFu);
    EXPECT_EQ(MiddlePixel(hinted, expected->line, expected->column), kWhite);
    EXPECT_GT(PixelsIn(hinted, expected->line, expected->column, faint(player2Rgb)), 30);
    EXPECT_EQ(PixelsIn(hinted, expected->line, expected->column, kHintForRed), 0);
    EXPECT_EQ(Stones(), 3);
}

// Under renju the first player's forbidden cells are crossed while it is to move, and only
// then; View > Forbidden Cells takes the crosses away and brings them back.
TEST_F(MarksPlay, RenjusForbiddenCellsAreCrossedWhileTheFirstPlayerIsToMove) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    ViewChoices::Shared().SetGameRule(Rule::Renju);
    Press(Qt::Key_F3);
    const int stones[][2] = {{7, 5}, {20, 0}, {7, 6}, {20, 10}, {5, 7}, {20, 20}, {6, 7}, {20, 30}};
    for (const auto& stone : stones) {
        ClickCell(stone[0], stone[1]);
    }
    const auto crossPixel = [](const QImage& board, int line, int column) {
        return PixelRgb(board, 8 + column * 20 + 7, 10 + line * 20 + 7);
    };
    EXPECT_NE(crossPixel(Board(), 7, 7), kWhite);
    EXPECT_EQ(crossPixel(Board(), 8, 8), kWhite);

    Frame()->GetActions().viewForbiddenCells->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ViewChoices::Shared().ForbiddenCells());
    EXPECT_EQ(crossPixel(Board(), 7, 7), kWhite);
    Frame()->GetActions().viewForbiddenCells->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(crossPixel(Board(), 7, 7), kWhite);

    ClickCell(7, 7); // refused
    EXPECT_EQ(Table().GetCell(7, 7), 0);
    ClickCell(12, 12);
    EXPECT_EQ(crossPixel(Board(), 7, 7), kWhite); // the second player is to move
}

// Under free-style the same position is drawn without a cross.
TEST_F(MarksPlay, FreeStyleDrawsNoCross) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    Press(Qt::Key_F3);
    const int stones[][2] = {{7, 5}, {20, 0}, {7, 6}, {20, 10}, {5, 7}, {20, 20}, {6, 7}, {20, 30}};
    for (const auto& stone : stones) {
        ClickCell(stone[0], stone[1]);
    }
    EXPECT_EQ(PixelRgb(Board(), 8 + 7 * 20 + 7, 10 + 7 * 20 + 7), kWhite);
}
