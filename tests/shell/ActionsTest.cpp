// The program's commands as the user meets them on the real main window: each command's text,
// key, prompt and tooltip, the toolbar, the prompts in the status bar, the bars and window
// commands, and the keys of commands that are not available now, which do nothing.
#include "shell/Actions.h"

#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "resources/Images.h"
#include "resources/ResourceIds.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WindowActivation.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

using testsupport::AppFixture;
using testsupport::ModalAnswerer;

namespace {

// Fixture of the tests below. Its helpers look up the frame's commands and view anew on each call
// and keep no pointers, so they follow the program as documents open and close.
class Commands : public AppFixture {
protected:
    const Actions& Command() const { return Frame()->GetActions(); }
    // Null when the active view is no CQuorvelView. Callers use the result unchecked, so call it
    // only while a document window is open.
    CQuorvelView* View() const { return dynamic_cast<CQuorvelView*>(Frame()->ActiveView()); }
    // The key pressed where the user types: in the document window, or in the main window
    // while none is open.
    void Press(QKeyCombination key) const {
        // Keys reach the commands of the active window only; a dialog just closed leaves none.
        ASSERT_TRUE(testsupport::ActivateAndWait(Frame()));
        // Reached only once the main window is active. The ASSERT above returns from Press alone,
        // not from the calling test, which is marked failed but runs on with its key unpressed.
        if (Frame()->MdiArea()->currentSubWindow() != nullptr) {
            testsupport::PressInDocument(Frame(), key);
        } else {
            QTest::keyClick(Frame()->MdiArea(), key.key(), key.keyboardModifiers());
        }
        // Lets what the key queued run before the caller looks; without it, a check that nothing
        // happened could pass too early.
        QCoreApplication::processEvents();
    }
};

// One expected command. The action is a pointer to member, so the table names commands without an
// Actions object; the test applies it to the running program's commands.
struct CommandRow {
    QAction* Actions::*action;
    const char* text;
    // Empty for a command without a key. The whole list is compared, so an additional shortcut on
    // a command fails the test just as a missing one does.
    QList<QKeySequence> keys;
    // An empty prompt is checked like any other: the status tip must then be empty. Only a null
    // tip skips its check.
    const char* prompt;
    const char* tip; // nullptr where the command has no button and no tip of its own
};

} // namespace

// Strings are compared character for character, so a change to the program's wording needs the
// same change here. The part of a text after the tab is only a label, checked apart from the key:
// Statistics shows "Ctrl + H" while its shortcut is Ctrl+H.
TEST_F(Commands, EachHasItsTextKeyPromptAndTip) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    const auto key = [](const char* text) { return QList<QKeySequence>{QKeySequence(text)}; };
    const CommandRow rows[] = {
        {&Actions::fileNew, "&New\tCtrl+N", key("Ctrl+N"), "Create a new document", "New"},
        {&Actions::fileOpen, "&Open...\tCtrl+O", key("Ctrl+O"), "Open an existing document",
         "Open"},
        {&Actions::fileClose, "&Close", {}, "Close the active document", "Close"},
        {&Actions::fileSave, "&Save\tCtrl+S", key("Ctrl+S"), "Save the active document", "Save"},
        {&Actions::fileSaveAs,
         "Save &As...",
         {},
         "Save the active document with a new name",
         "Save As"},
        {&Actions::recentFile, "Recent File", {}, "Open this document", nullptr},
        {&Actions::appExit, "E&xit", {}, "Quit the application; prompts to save documents", "Exit"},
        {&Actions::viewToolBar, "&Toolbar", {}, "Show or hide the toolbar", "Toggle ToolBar"},
        {&Actions::viewStatusBar,
         "&Status Bar",
         {},
         "Show or hide the status bar",
         "Toggle StatusBar"},
        {&Actions::viewStatistics, "&Statistics\tCtrl + H", key("Ctrl+H"), "", nullptr},
        {&Actions::viewLastMove,
         "&Last Move",
         {},
         "Show or hide the mark on the last symbol placed",
         "Last Move"},
        {&Actions::viewLargeSymbols,
         "La&rge Symbols",
         {},
         "Draw the symbols large, in the middle of their cells",
         "Large Symbols"},
        {&Actions::playSingle, "&Single\tF2", key("F2"),
         "Game betwenn a human player and the computer", nullptr},
        {&Actions::playDouble, "&Double\tF3", key("F3"), "Game between two human players", nullptr},
        {&Actions::playMultiplayer, "&Multiplayer\tF4", key("F4"),
         "Game between two human players throw network", nullptr},
        {&Actions::playAbort, "Abort\tF5", key("F5"), "Abort the current game", nullptr},
        {&Actions::playTakeBack, "&Take Back\tCtrl+Z", key("Ctrl+Z"),
         "Take back the last move of the game", "Take Back"},
        {&Actions::playHint, "&Hint\tF6", key("F6"),
         "Show the cell the computer would play for the side to move", "Hint"},
        {&Actions::settingsPlayers, "&Players\tCtrl+P", key("Ctrl+P"),
         "Settings for the two players", nullptr},
        {&Actions::settingsTable, "&Table\tCtrl+T", key("Ctrl+T"), "Set the look of the table",
         nullptr},
        {&Actions::settingsBehaviour, "CPU &behavior\tCtrl+B", key("Ctrl+B"), "", nullptr},
        {&Actions::windowNew,
         "&New Window",
         {},
         "Open another window for the active document",
         "New Window"},
        {&Actions::windowCascade,
         "&Cascade",
         {},
         "Arrange windows so they overlap",
         "Cascade Windows"},
        {&Actions::windowTile,
         "&Tile",
         {},
         "Arrange windows as non-overlapping tiles",
         "Tile Windows"},
        {&Actions::windowArrange,
         "&Arrange Icons",
         {},
         "Arrange icons at the bottom of the window",
         "Arrange Icons"},
        {&Actions::helpTopics, "&Help Topics", {}, "List Help topics", "Help Topics"},
        {&Actions::appAbout,
         "&About Quorvel...",
         {},
         "Display program information, version number and copyright",
         "About"},
        {&Actions::help, "Help", key("F1"), "Display help for current task or command", "Help"},
        {&Actions::contextHelp, "Help", key("Shift+F1"),
         "Display help for clicked on buttons, menus and windows", "Help"},
    };
    for (const CommandRow& row : rows) {
        const QAction* action = Command().*row.action;
        // Adds the command's text to each failure in this pass; without it the shared EXPECT lines
        // would not tell which row failed.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(action->text(), row.text);
        EXPECT_EQ(action->shortcuts(), row.keys);
        EXPECT_EQ(action->statusTip(), row.prompt);
        // Qt derives a tooltip from the action's text when none was set, so toolTip() may not be
        // empty for these rows and is not compared.
        if (row.tip != nullptr) {
            EXPECT_EQ(action->toolTip(), row.tip);
        }
        // A key works wherever the focus is inside the main window, whatever its menu bar.
        EXPECT_EQ(Frame()->actions().contains(const_cast<QAction*>(action)), !row.keys.isEmpty());
        // A window shortcut fires only while the window of a widget holding the action is active.
        // That is why Press activates the main window first.
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
    }
}

TEST_F(Commands, ToolbarButtonsShowTheirImagesTipsAndPromptsAndRunTheirCommands) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    QToolBar* toolBar = Frame()->ToolBar();
    const QList<QAction*> buttons = toolBar->actions();
    // The buttons in order, with nullptr for a separator. The same positions index the toolbar's
    // own list in the loop below.
    const QList<QAction*> expected{Command().fileNew, Command().fileOpen,    Command().fileSave,
                                   nullptr,           Command().appAbout,    Command().contextHelp,
                                   nullptr,           Command().playTakeBack};
    // Must end the test on a mismatch, since the loop reads both lists with one index.
    ASSERT_EQ(buttons.size(), expected.size());
    const QImage strip(resources::ToolBarImagePath(resources::IDR_MAINFRAME));
    // Six images of 16 by 15 pixels side by side, one for each of the six commands in the expected
    // list: 6 * 16 = 96.
    ASSERT_EQ(strip.size(), QSize(96, 15));
    // Counts buttons only, as separators have no image in the strip. Context help is at index 5
    // but is image 4, cut from x = 64; Take Back at index 7 is image 5, from x = 80.
    int image = 0;
    for (int index = 0; index < buttons.size(); ++index) {
        if (expected[index] == nullptr) {
            EXPECT_TRUE(buttons[index]->isSeparator()) << index;
            continue;
        }
        // The same action as on the menus: one state for the item and the button.
        EXPECT_EQ(buttons[index], expected[index]) << index;
        // Converted to the strip's format first, because QImage's comparison also fails on images
        // whose formats differ, even when they look the same.
        const QImage shown =
            buttons[index]->icon().pixmap(QSize(16, 15)).toImage().convertToFormat(strip.format());
        EXPECT_EQ(shown, strip.copy(16 * image, 0, 16, 15)) << index;
        // The menus show no images; the button is named by its tip.
        EXPECT_FALSE(buttons[index]->isIconVisibleInMenu()) << index;
        const auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(buttons[index]));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), buttons[index]->toolTip()) << index;
        ++image;
    }

    // Resting the pointer on a button shows its prompt; leaving it, the idle text.
    QStatusBar* bar = Frame()->statusBar();
    QTest::mouseMove(toolBar->widgetForAction(Command().fileSave));
    EXPECT_EQ(bar->currentMessage(), "Save the active document");
    QTest::mouseMove(Frame()->MdiArea()->viewport());
    EXPECT_EQ(bar->currentMessage(), "For Help, press F1");

    // A click on a button runs its command.
    ModalAnswerer answerer;
    // The answer is set before the click, so that it is ready when the About box opens.
    answerer.Expect("OK");
    auto* about = qobject_cast<QToolButton*>(toolBar->widgetForAction(Command().appAbout));
    ASSERT_NE(about, nullptr);
    QTest::mouseClick(about, Qt::LeftButton);
    // Must hold before seen()[0] is read: if no dialog came, there would be no first entry.
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_EQ(answerer.seen()[0].caption, "About Quorvel");
}

TEST_F(Commands, StatusBarShowsThePromptOfTheHighlightedItemThenTheIdleText) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    QStatusBar* bar = Frame()->statusBar();
    QMenuBar* menuBar = Frame()->menuBar();
    // Menus are found by position: index 2 is the third on the bar. A menu put in before it shifts
    // this index.
    QAction* play = menuBar->actions()[2];
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(play).center());
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Shows that the click opened this very menu, before the keys below are sent to it.
    ASSERT_EQ(popup, play->menu());
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(popup->activeAction(), Command().playSingle);
    EXPECT_EQ(bar->currentMessage(), "Game betwenn a human player and the computer");
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(bar->currentMessage(), "Game between two human players");
    // Two Escapes: the first goes to the popup, the second to the menu bar, which can stay in
    // keyboard mode with its entry highlighted after the popup has closed.
    QTest::keyClick(popup, Qt::Key_Escape);
    QTest::keyClick(menuBar, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(bar->currentMessage(), "For Help, press F1");
}

TEST_F(Commands, ViewCommandsShowAndHideTheBarsWithTheirChecks) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    QStatusBar* bar = Frame()->statusBar();
    QToolBar* toolBar = Frame()->ToolBar();
    EXPECT_TRUE(Command().viewToolBar->isChecked());
    EXPECT_TRUE(Command().viewStatusBar->isChecked());
    Command().viewToolBar->trigger();
    // isHidden() reports the bar's own state; isVisible() would also be false if merely the window
    // around it were not shown.
    EXPECT_TRUE(toolBar->isHidden());
    EXPECT_FALSE(Command().viewToolBar->isChecked());
    Command().viewStatusBar->trigger();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(Command().viewStatusBar->isChecked());
    Command().viewStatusBar->trigger();
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(Command().viewStatusBar->isChecked());
    // Closed from its own handle, the toolbar's item follows.
    Command().viewToolBar->trigger();
    ASSERT_TRUE(Command().viewToolBar->isChecked());
    // Hides the bar without going through the command, so the check mark has to follow the bar
    // itself and not just its own trigger.
    toolBar->hide();
    EXPECT_FALSE(Command().viewToolBar->isChecked());
}

TEST_F(Commands, WindowCommandsTileCascadeAndOpenAnotherWindow) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    Command().fileNew->trigger();
    // Asks for the list on each use, since subWindowList() returns a snapshot that would miss the
    // window opened further down.
    const auto windows = [this] { return Frame()->MdiArea()->subWindowList(); };
    ASSERT_EQ(windows().size(), 2);
    Command().windowTile->trigger();
    EXPECT_FALSE(windows()[0]->isMaximized());
    EXPECT_FALSE(windows()[0]->geometry().intersects(windows()[1]->geometry()));
    EXPECT_EQ(Frame()->windowTitle(), "Quorvel - Quorve2");

    Command().windowCascade->trigger();
    EXPECT_TRUE(windows()[0]->geometry().intersects(windows()[1]->geometry()));
    // Windows lying exactly on top of each other would intersect too; different corners show that
    // they are staggered.
    EXPECT_NE(windows()[0]->geometry().topLeft(), windows()[1]->geometry().topLeft());

    Command().windowNew->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(windows().size(), 3);
    // Still two documents for three windows: the new window is a second view of the active
    // document, hence the ":2" after its name in the title.
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 2);
    EXPECT_EQ(Frame()->windowTitle(), "Quorvel - Quorve2:2");
}

TEST_F(Commands, ExitClosesTheDocumentsAndTheWindow) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    // A second document, so that the exit has more than one to close.
    Command().fileNew->trigger();
    Command().appExit->trigger();
    // The frame is read after the exit, so its object must outlive the closing of its window.
    EXPECT_FALSE(Frame()->isVisible());
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 0);
}

// The key of a command whose item is gray does nothing at all: no question, no message, no
// dialog, the game as it was; and the items follow the game.
TEST_F(Commands, KeysOfUnavailableCommandsDoNothing) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    // Serves the whole test, and seen() keeps adding up: no dialog at first, two after the abort,
    // three after the statistics.
    ModalAnswerer answerer;

    // No game in progress: nothing to abort, take back or advise on.
    EXPECT_FALSE(Command().playAbort->isEnabled());
    EXPECT_FALSE(Command().playTakeBack->isEnabled());
    EXPECT_FALSE(Command().playHint->isEnabled());
    // The keys are pressed although the items were just found disabled, because a shortcut is a
    // second way to a command and has to be blocked as well.
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_F5), Qt::CTRL | Qt::Key_Z, QKeyCombination(Qt::Key_F6)}) {
        Press(key);
    }
    EXPECT_TRUE(answerer.seen().empty());
    EXPECT_FALSE(View()->GetDocument()->IsGameInProgress());
    // A hint that F6 had given would show up here as a mark, without any dialog.
    EXPECT_FALSE(View()->CurrentMarks().hint.has_value());

    // During a game: no other game and no settings that wait for its end.
    Press(QKeyCombination(Qt::Key_F3));
    // Refers into the open document, so it must not be used after fileClose below.
    const Game& game = View()->GetDocument()->GetGame();
    ASSERT_EQ(game.State().mode, GameMode::Double);
    for (QAction* gray : {Command().playSingle, Command().playDouble, Command().playMultiplayer,
                          Command().settingsPlayers, Command().settingsTable}) {
        EXPECT_FALSE(gray->isEnabled()) << gray->text().toStdString();
    }
    EXPECT_TRUE(Command().playAbort->isEnabled());
    // Ctrl+Z is here though Take Back is not in the list above: a game is running, but it has no
    // move yet to take back.
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_F2), QKeyCombination(Qt::Key_F3), QKeyCombination(Qt::Key_F4),
          Qt::CTRL | Qt::Key_P, Qt::CTRL | Qt::Key_T, Qt::CTRL | Qt::Key_Z}) {
        Press(key);
    }
    EXPECT_TRUE(answerer.seen().empty());
    // Had F2 or F4 worked, the mode would no longer be Double.
    EXPECT_EQ(game.State().mode, GameMode::Double);
    EXPECT_TRUE(game.Moves().empty());

    // No document open: the document's commands are gone with it; the statistics stay.
    // Abort asks, then shows the results.
    answerer.Expect("Yes").ExpectAction(
        [](QWidget* results) { static_cast<QDialog*>(results)->accept(); });
    Command().playAbort->trigger();
    ASSERT_TRUE(answerer.WaitDone());
    Command().fileClose->trigger();
    QCoreApplication::processEvents();
    // From here on View() has no document's view to return, and Press sends its keys to the MDI
    // area instead of a document window.
    ASSERT_EQ(testsupport::DocumentCount(Frame()), 0);
    // The question and the results. This count is the base for the next check: a key that opened a
    // dialog would raise it.
    ASSERT_EQ(answerer.seen().size(), 2u);
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_F2), QKeyCombination(Qt::Key_F3), QKeyCombination(Qt::Key_F4),
          QKeyCombination(Qt::Key_F5), QKeyCombination(Qt::Key_F6), Qt::CTRL | Qt::Key_Z,
          Qt::CTRL | Qt::Key_P, Qt::CTRL | Qt::Key_T, Qt::CTRL | Qt::Key_B, Qt::CTRL | Qt::Key_S}) {
        Press(key);
    }
    EXPECT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 0);
    // The statistics, which the main window keeps, whose key works all the same.
    answerer.Expect("OK");
    // Also proves that keys pressed with no document open do reach the program, so the silence
    // after the ten keys above is not due to lost key presses.
    Press(Qt::CTRL | Qt::Key_H);
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_EQ(answerer.seen().size(), 3u);
}
