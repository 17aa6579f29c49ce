// Play by keyboard and the board as assistive technology sees it, on the real program: keys
// are sent to the main window as the keyboard sends them, the board is read through Qt's
// accessibility interfaces, and the cursor's frame is checked on the rendered pixels.
#include "board_view/BoardAccessible.h"
#include "board_view/BoardCursor.h"
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/ColorRef.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/RepaintRecorder.h"
#include "tests/support/WidgetImage.h"
#include "tests/support/WindowActivation.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <algorithm>
#include <utility>
#include <vector>

using testsupport::AppFixture;
using testsupport::ModalAnswerer;
using testsupport::RepaintRecorder;

namespace {

// Runs the program for each test and gives short ways to the parts of the active board. The
// accessors go through the active view without checking it, so a test calls StartFocused first.
// Lines and columns count from 0 here, while the names read to the user count from 1.
class BoardKeyboard : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The events the board sends, as (event, child) pairs.
        SetBoardEventObserver([this](const QAccessibleEvent& event) {
            events.emplace_back(event.type(), event.child());
        });
    }
    void TearDown() override {
        // The observer is set outside the fixture and its lambda holds this, so it must be gone
        // before the fixture is.
        SetBoardEventObserver({});
        AppFixture::TearDown();
    }

    CQuorvelView* View() const { return dynamic_cast<CQuorvelView*>(Frame()->ActiveView()); }
    const GameTable* Table() const { return &View()->GetDocument()->GetGame().Board(); }
    const Sides& Symbols() const { return View()->GetDocument()->GetGame().GetPlayers().sides; }
    const ComputerPlayer& Computer() const { return View()->GetDocument()->GetGame().Computer(); }
    ViewConfig* Config() const { return &View()->GetDocument()->GetConfig(); }
    TableCell Cursor() const { return View()->Cursor()->Cell(); }

    // A key typed on the main window: Qt gives it to the widget with the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        // Qt hands a key to the focus widget of the active window, hence the wait for activation.
        // A failed ASSERT leaves only this helper; the test itself goes on.
        ASSERT_TRUE(testsupport::ActivateAndWait(Frame()));
        QTest::keyClick(Frame()->windowHandle(), key, modifiers);
    }
    // Starts on the table and puts the focus on the board, as Tab or a click would.
    void StartFocused(int columns, int lines, int move = 0) {
        ASSERT_TRUE(StartOnTable(columns, lines, move));
        View()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(View()->hasFocus());
        // Lets events still pending from the start and the change of focus arrive now, not amid
        // the test's own steps.
        QApplication::processEvents();
    }

    QAccessibleTableInterface* Board() const {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(View());
        return board != nullptr ? board->tableInterface() : nullptr;
    }
    QString CellName(int line, int column) const {
        return Board()->cellAt(line, column)->text(QAccessible::Name);
    }
    // The centre of a cell in viewport coordinates.
    QPoint CellCentre(int line, int column) const {
        const int size = Config()->GetSize();
        return QPoint(8 + column * size + size / 2, 10 + line * size + size / 2) -
               View()->GetScrollPosition();
    }

    std::vector<std::pair<QAccessible::Event, int>> events;
};

TEST_F(BoardKeyboard, KeysMoveTheCursorFromTheCentreWithinTheBoard) {
    StartFocused(39, 24);
    // The middle in whole numbers: 24 / 2 = 12 and 39 / 2 = 19.
    EXPECT_EQ(Cursor(), (TableCell{12, 19}));
    const int page = View()->viewport()->height() / 20;
    // A page of one line could not be told from a single arrow step.
    ASSERT_GT(page, 1);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TableCell after;
    };
    const Step steps[] = {
        {Qt::Key_Left, Qt::NoModifier, {12, 18}},
        {Qt::Key_Up, Qt::NoModifier, {11, 18}},
        {Qt::Key_Right, Qt::NoModifier, {11, 19}},
        {Qt::Key_Down, Qt::NoModifier, {12, 19}},
        {Qt::Key_Home, Qt::NoModifier, {12, 0}},
        {Qt::Key_Left, Qt::NoModifier, {12, 0}}, // held at the edge
        {Qt::Key_End, Qt::NoModifier, {12, 38}},
        {Qt::Key_Right, Qt::NoModifier, {12, 38}},
        {Qt::Key_PageUp, Qt::NoModifier, {std::max(0, 12 - page), 38}},
        {Qt::Key_Home, Qt::ControlModifier, {0, 0}},
        {Qt::Key_Up, Qt::NoModifier, {0, 0}},
        {Qt::Key_PageDown, Qt::NoModifier, {std::min(23, page), 0}},
        {Qt::Key_End, Qt::ControlModifier, {23, 38}},
        {Qt::Key_Down, Qt::NoModifier, {23, 38}},
    };
    for (const Step& step : steps) {
        Key(step.key, step.modifiers);
        EXPECT_EQ(Cursor(), step.after) << step.key;
    }
}

TEST_F(BoardKeyboard, PageKeysGoByTheLinesInSightAndTheViewFollowsTheCursor) {
    StartFocused(99, 99);
    const QSize area = View()->viewport()->size();
    const int page = area.height() / 20;
    // The board must be taller than the window; otherwise nothing would have to scroll and the
    // test would prove nothing.
    ASSERT_LT(page, 99);
    Key(Qt::Key_Home, Qt::ControlModifier);
    // True when the whole cell shows: the points 10 pixels either way from the centre are its
    // opposite corners, and both must lie in the viewport.
    const auto inSight = [this, area] {
        const QPoint centre = CellCentre(Cursor().line, Cursor().column);
        return QRect(QPoint(), area).contains(centre + QPoint(10, 10)) &&
               QRect(QPoint(), area).contains(centre - QPoint(10, 10));
    };
    EXPECT_TRUE(inSight());
    Key(Qt::Key_PageDown);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Cursor(), (TableCell{2 * page, 0}));
    EXPECT_TRUE(inSight());
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Cursor(), (TableCell{98, 98}));
    EXPECT_GT(View()->horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(inSight());
    Key(Qt::Key_PageUp);
    // The cursor was on the last line, 98, so one page up is 98 - page; the column stays.
    EXPECT_EQ(Cursor(), (TableCell{98 - page, 98}));
    EXPECT_TRUE(inSight());
    Key(Qt::Key_Home, Qt::ControlModifier);
    // Going to the first cell scrolls right back to the origin, so the margin before the grid
    // shows too, not just the cell.
    EXPECT_EQ(View()->GetScrollPosition(), QPoint(0, 0));
}

TEST_F(BoardKeyboard, SpacePlaysTheSideToMoveOnTheCursorsCellAsAClickDoes) {
    StartFocused(39, 24);
    Key(Qt::Key_F3); // a game of two people, player 1 first
    // Puts the focus back on the board after the command, so that the next keys reach it.
    View()->setFocus(Qt::OtherFocusReason);
    Key(Qt::Key_Left);
    Key(Qt::Key_Space);
    EXPECT_EQ(Table()->GetCell(12, 18), Symbols().symbol1);
    // Taken: a second Space there changes nothing, as a click would not.
    Key(Qt::Key_Return);
    EXPECT_EQ(Table()->GetCell(12, 18), Symbols().symbol1);
    Key(Qt::Key_Down);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    // Player 2's symbol here also shows that the refused key did not use up a turn.
    EXPECT_EQ(Table()->GetCell(13, 18), Symbols().symbol2);
    // A click moves the cursor to its cell and plays there.
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(5, 7));
    EXPECT_EQ(Cursor(), (TableCell{5, 7}));
    EXPECT_EQ(Table()->GetCell(5, 7), Symbols().symbol1);
    // Counts the whole board: the stones at (12, 18), (13, 18) and (5, 7) and no others, so the
    // refused key placed nothing elsewhere either.
    int stones = 0;
    for (int line = 0; line < 24; ++line) {
        for (int column = 0; column < 39; ++column) {
            stones += Table()->GetCell(line, column) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(stones, 3);
}

TEST_F(BoardKeyboard, TheComputersAnswerIsToldByTheStatusAndLTakesTheCursorThere) {
    StartFocused(39, 24);
    Key(Qt::Key_F2);
    View()->setFocus(Qt::OtherFocusReason);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(View());
    ASSERT_NE(board, nullptr);
    // The child after the last cell, number 936, is the status.
    QAccessibleInterface* status = board->child(24 * 39);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    // Drops the events of starting the game, so that the counts below belong to the move alone.
    events.clear();

    Key(Qt::Key_Space);
    ASSERT_EQ(Table()->GetCell(12, 19), 1);
    // The computer's choice is not fixed, so the test reads it and builds the expected texts from
    // it.
    const int line = Computer().GetLastMove().line;
    const int column = Computer().GetLastMove().column;
    ASSERT_EQ(Table()->GetCell(line, column), 2);
    EXPECT_EQ(status->text(QAccessible::Name),
              QString("Computer played column %1, line %2, O").arg(column + 1).arg(line + 1));
    EXPECT_EQ(Cursor(), (TableCell{12, 19})); // the cursor stays where the user played
    EXPECT_EQ(CellName(12, 19), "column 20, line 13, X");
    EXPECT_EQ(CellName(line, column),
              QString("column %1, line %2, O").arg(column + 1).arg(line + 1));
    // Both cells and the status told of their new names.
    const auto told = [this](int child) {
        // Counts the name changes of one child. Exactly one is expected, as a second would make a
        // screen reader repeat itself.
        return std::count(events.begin(), events.end(),
                          std::make_pair(QAccessible::NameChanged, child));
    };
    EXPECT_EQ(told(12 * 39 + 19), 1);
    EXPECT_EQ(told(line * 39 + column), 1);
    EXPECT_EQ(told(24 * 39), 1);

    Key(Qt::Key_L);
    EXPECT_EQ(Cursor(), (TableCell{line, column}));

    // Taken back, both cells are told to be empty again.
    events.clear();
    // One undo takes back two stones, the computer's answer and the user's move, so both cells
    // report a change.
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Table()->GetCell(line, column), 0);
    EXPECT_EQ(CellName(line, column),
              QString("column %1, line %2, empty").arg(column + 1).arg(line + 1));
    EXPECT_EQ(told(12 * 39 + 19), 1);
    EXPECT_EQ(told(line * 39 + column), 1);
}

TEST_F(BoardKeyboard, TheBoardIsATableOfNamedCellsWhoseFocusFollowsTheCursor) {
    StartFocused(39, 24);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(View());
    ASSERT_NE(board, nullptr);
    // A canvas with the table interface: screen readers read a table's whole line.
    EXPECT_EQ(board->role(), QAccessible::Canvas);
    EXPECT_EQ(board->text(QAccessible::Name), "Table");
    EXPECT_EQ(board->text(QAccessible::Description), "39 columns, 24 lines");
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->rowCount(), 24);
    EXPECT_EQ(Board()->columnCount(), 39);
    EXPECT_EQ(Board()->columnDescription(11), "column 12");
    EXPECT_EQ(Board()->rowDescription(7), "line 8");
    EXPECT_EQ(CellName(0, 2), "column 3, line 1, empty");
    EXPECT_EQ(CellName(7, 11), "column 12, line 8, empty");
    QAccessibleInterface* cell = Board()->cellAt(7, 11);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 7);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 11);
    // Child number and cell must lead to each other: 7 * 39 + 11 = 284 both ways, and to the same
    // interface object.
    EXPECT_EQ(board->indexOfChild(cell), 7 * 39 + 11);
    EXPECT_EQ(board->child(7 * 39 + 11), cell);
    // Its place on the screen is the cell's.
    EXPECT_EQ(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);

    events.clear();
    Key(Qt::Key_Up);
    EXPECT_EQ(board->focusChild(), Board()->cellAt(11, 19));
    EXPECT_TRUE(Board()->cellAt(11, 19)->state().focused);
    EXPECT_FALSE(Board()->cellAt(12, 19)->state().focused);
    ASSERT_FALSE(events.empty());
    // The focus event names the cell entered, child 11 * 39 + 19 = 448, and is the last event of
    // the move.
    EXPECT_EQ(events.back(), std::make_pair(QAccessible::Focus, 11 * 39 + 19));

    // A stone shows in the cell's name only while a game is in progress, as on the screen.
    Key(Qt::Key_F3);
    View()->setFocus(Qt::OtherFocusReason);
    Key(Qt::Key_Space);
    EXPECT_EQ(CellName(11, 19), "column 20, line 12, X");
    ModalAnswerer answerer;
    // F5 brings up two boxes in turn, a question answered with Yes and then one closed with OK;
    // the answers are queued before the key because the boxes are modal.
    answerer.Expect("Yes").Expect("OK");
    Key(Qt::Key_F5);
    EXPECT_TRUE(answerer.WaitDone());
    EXPECT_EQ(CellName(11, 19), "column 20, line 12, empty");
}

// The colour at a point of the viewport's image, as 0xRRGGBB.
unsigned At(const QImage& image, int x, int y) {
    // The mask drops the alpha byte, so that the value compares with plain colour constants.
    return image.pixel(x, y) & 0xFFFFFFu;
}

TEST_F(BoardKeyboard, TheFrameIsPlainOnAnyBackgroundAndShownOnlyWhileTheKeyboardIsOnTheBoard) {
    StartFocused(39, 24);
    // White, black, red and grey, written as 0x00BBGGRR. Each round moves the cursor one column to
    // the right.
    for (const std::int32_t background : {0x00FFFFFF, 0x00000000, 0x000000FF, 0x00808080}) {
        Config()->SetBackground(background);
        Key(Qt::Key_Right);
        const auto [line, column] = Cursor();
        const QImage image = testsupport::RenderWidget(*View()->viewport());
        // The upper left corner of the cell, on the grid lines: the centre less half of 20 pixels.
        const QPoint corner = CellCentre(line, column) - QPoint(10, 10);
        const unsigned plain =
            framework::ToQColor(static_cast<framework::ColorRef>(background)).rgb() & 0xFFFFFFu;
        // The frame is a black ring with a white ring inside it, so that one of them stands out on
        // any background. Black lies 1 pixel in from the left and at 19 towards the right and
        // bottom; white lies at 2 and 18.
        EXPECT_EQ(At(image, corner.x() + 1, corner.y() + 5), 0x000000u);
        EXPECT_EQ(At(image, corner.x() + 2, corner.y() + 5), 0xFFFFFFu);
        EXPECT_EQ(At(image, corner.x() + 19, corner.y() + 10), 0x000000u);
        EXPECT_EQ(At(image, corner.x() + 18, corner.y() + 10), 0xFFFFFFu);
        EXPECT_EQ(At(image, corner.x() + 10, corner.y() + 19), 0x000000u);
        EXPECT_EQ(At(image, corner.x() + 10, corner.y() + 2), 0xFFFFFFu);
        // The inside of the cell keeps the background.
        EXPECT_EQ(At(image, corner.x() + 10, corner.y() + 10), plain);
    }
    // On white, a pixel of the frame's black outer ring cannot be mistaken for background in the
    // checks below.
    Config()->SetBackground(0x00FFFFFF);
    const auto [line, column] = Cursor();
    const QPoint corner = CellCentre(line, column) - QPoint(10, 10);
    // The focus elsewhere, then a click: no frame either way.
    View()->clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(At(testsupport::RenderWidget(*View()->viewport()), corner.x() + 1, corner.y() + 5),
              0xFFFFFFu);
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, CellCentre(line, column));
    QApplication::processEvents();
    // The click does give the board the focus, so the missing frame comes from using the mouse and
    // not from a lost focus.
    ASSERT_TRUE(View()->hasFocus());
    EXPECT_EQ(At(testsupport::RenderWidget(*View()->viewport()), corner.x() + 1, corner.y() + 5),
              0xFFFFFFu);
}

TEST_F(BoardKeyboard, AMoveOfTheCursorRepaintsOnlyTheCellsItLeavesAndEnters) {
    StartFocused(39, 24);
    Key(Qt::Key_Right); // the frame shows from the first key on
    RepaintRecorder recorder(*View());
    Key(Qt::Key_Down);
    const auto cellArea = [this](int line, int column) {
        // 21 pixels rather than 20, which takes in the grid lines on both sides of the cell.
        return QRect(CellCentre(line, column) - QPoint(10, 10), QSize(21, 21));
    };
    // Exact areas in exact order: first the cell left, then the cell entered, and nothing else.
    EXPECT_EQ(recorder.areas, (std::vector<QRect>{cellArea(12, 20), cellArea(13, 20)}));
}

} // namespace

TEST_F(BoardKeyboard, WhatEachCommandBringsIsToldAtOnceAsTheBoardsNotification) {
    StartFocused(39, 24);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(View());
    ASSERT_NE(board, nullptr);
    // The notification is the child after the status, number 937.
    QAccessibleInterface* notice = board->child(24 * 39 + 1);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(board->indexOfChild(notice), 24 * 39 + 1);
    // Each key's news: the notification's name once the key has been handled, shown once.
    const auto heard = [this, notice](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        events.clear();
        Key(key, modifiers);
        // The news comes once the key has been handled, so pending events must run before the
        // count.
        QApplication::processEvents();
        const auto shown = std::count(events.begin(), events.end(),
                                      std::make_pair(QAccessible::ObjectShow, 24 * 39 + 1));
        // Any count but one comes back as a text, so a failed comparison says how often the
        // notification was shown.
        return shown == 1 ? notice->text(QAccessible::Name) : QString("shown %1 times").arg(shown);
    };

    EXPECT_EQ(heard(Qt::Key_Space), "No game in progress. F2: play the computer, F3: two players");
    EXPECT_EQ(heard(Qt::Key_F2), "Game started: Player 1 (X) to move, move 1");
    // Moving the cursor is no news here; the focus event tells of it.
    EXPECT_EQ(heard(Qt::Key_Left), "shown 0 times");
    const QString played = heard(Qt::Key_Space);
    const int line = Computer().GetLastMove().line;
    const int column = Computer().GetLastMove().column;
    ASSERT_EQ(Table()->GetCell(line, column), 2);
    const QString answer =
        QString("Computer played column %1, line %2, O").arg(column + 1).arg(line + 1);
    // The user's move and the computer's answer come in one notification, so neither cuts off the
    // other.
    EXPECT_EQ(played, "column 19, line 13, X. " + answer);
    EXPECT_EQ(heard(Qt::Key_Space), "Not free: column 19, line 13, X");

    const QString hint = heard(Qt::Key_F6);
    // The suggested cell is up to the computer, so only the form of the text is checked.
    EXPECT_TRUE(QRegularExpression("^Hint: column \\d+, line \\d+$").match(hint).hasMatch())
        << hint.toStdString();
    // The stones taken back in reading order, each with what it showed.
    const QString answerCell = QString("column %1, line %2, O").arg(column + 1).arg(line + 1);
    const QString own = "column 19, line 13, X";
    const bool answerFirst = line < 12 || (line == 12 && column < 18);
    EXPECT_EQ(heard(Qt::Key_Z, Qt::ControlModifier),
              answerFirst ? "Taken back: " + answerCell + ". Taken back: " + own
                          : "Taken back: " + own + ". Taken back: " + answerCell);
    // Taking back leaves the cursor on the cell the user played.
    EXPECT_EQ(Cursor(), (TableCell{12, 18}));
}

// The board's window is found both ways: its parent lists it among its children.
TEST_F(BoardKeyboard, TheBoardsWindowIsAChildOfTheObjectItNamesAsParent) {
    StartFocused(39, 24);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(View());
    ASSERT_NE(board, nullptr);
    QAccessibleInterface* window = board->parent();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Quorve1");
    // Climbs from the board's window to the topmost object and checks each link in both
    // directions. The ASSERT stops the climb at an unlisted child, before -1 could be used as an
    // index.
    for (QAccessibleInterface* child = window; child->parent() != nullptr;
         child = child->parent()) {
        QAccessibleInterface* parent = child->parent();
        const int index = parent->indexOfChild(child);
        ASSERT_GE(index, 0) << child->text(QAccessible::Name).toStdString();
        EXPECT_EQ(parent->child(index), child);
    }
}
