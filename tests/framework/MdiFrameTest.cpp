// The multiple-document main window: its two menu bars, the Window menu, the title, the
// accelerator keys, the status-bar prompts and the toolbar.
#include "resources/Images.h"
#include "resources/ResourceIds.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WidgetImage.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <ostream>

using frameworktest::FrameFixture;
using frameworktest::LineDocument;
using namespace resources;

namespace {

// Titles come in bar order with their ampersands, and hidden popups would be listed too, unlike in
// Entries().
QStringList PopupTitles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* action : bar->actions()) {
        titles << action->text();
    }
    return titles;
}

// Each visible entry as "text|id", "text|id|grayed", or "-" for a separator.
QStringList Entries(QMenu* menu) {
    QStringList entries;
    for (QAction* action : menu->actions()) {
        // This comes before the separator check, so a hidden separator leaves no "-" either.
        if (!action->isVisible()) {
            continue;
        }
        if (action->isSeparator()) {
            entries << "-";
            continue;
        }
        // The text includes the key after a tab, so New gives "&New\tCtrl+N|57600"; an action
        // without data would show id 0.
        QString entry = action->text() + "|" + QString::number(action->data().toInt());
        if (!action->isEnabled()) {
            entry += "|grayed";
        }
        entries << entry;
    }
    return entries;
}

// The position counts from 0 and must exist, which is why the tests check the titles with
// ASSERT_EQ before they call this.
QMenu* Popup(QMenuBar* bar, int position) {
    return bar->actions().at(position)->menu();
}

// Both menu bars end with the same Help popup, at position 2 in the main menu and 5 in the
// document menu.
const QStringList kHelp{"&Help Topics|57667", "-", "&About Quorvel...|57664"};

} // namespace

TEST_F(FrameFixture, MainMenuWhileNoDocumentWindowIsOpen) {
    QMenuBar* bar = frame->menuBar();
    EXPECT_EQ(frame->CurrentMenuId(), IDR_MAINFRAME);
    ASSERT_EQ(PopupTitles(bar), (QStringList{"&File", "&View", "&Help"}));
    // The recent file entry is a grayed placeholder here because SetUp() cleared the stored
    // settings and no file has been opened.
    EXPECT_EQ(Entries(Popup(bar, 0)),
              (QStringList{"&New\tCtrl+N|57600", "&Open...\tCtrl+O|57601", "-",
                           "Recent File|57616|grayed", "-", "E&xit|57665"}));
    EXPECT_EQ(Entries(Popup(bar, 1)), (QStringList{"&Toolbar|59392", "&Status Bar|59393"}));
    EXPECT_EQ(Entries(Popup(bar, 2)), kHelp);
}

TEST_F(FrameFixture, DocumentMenuWhileADocumentWindowIsOpenAndBackAfter) {
    Docs().OnFileNew();
    Settle();
    // The pointer is used again after the last window has closed, so switching menus has to refill
    // this bar, not replace it.
    QMenuBar* bar = frame->menuBar();
    EXPECT_EQ(frame->CurrentMenuId(), IDR_QUORVTYPE);
    ASSERT_EQ(PopupTitles(bar),
              (QStringList{"&File", "&View", "Play", "&Settings", "&Window", "&Help"}));
    EXPECT_EQ(Entries(Popup(bar, 0)),
              (QStringList{"&New\tCtrl+N|57600", "&Open...\tCtrl+O|57601", "&Close|57602",
                           "&Save\tCtrl+S|57603", "Save &As...|57604", "-",
                           "Recent File|57616|grayed", "-", "E&xit|57665"}));
    EXPECT_EQ(Entries(Popup(bar, 1)), (QStringList{"&Toolbar|59392", "&Status Bar|59393", "-",
                                                   "&Statistics\tCtrl + H|32777", "-",
                                                   "&Last Move|32779", "La&rge Symbols|32780"}));
    // Abort, Take Back and Hint start out grayed; nothing has enabled them yet.
    EXPECT_EQ(Entries(Popup(bar, 2)),
              (QStringList{"&Single\tF2|32773", "&Double\tF3|32774", "&Multiplayer\tF4|32775", "-",
                           "Abort\tF5|32776|grayed", "-", "&Take Back\tCtrl+Z|32781|grayed",
                           "&Hint\tF6|32782|grayed"}));
    EXPECT_EQ(Entries(Popup(bar, 3)), (QStringList{"&Players\tCtrl+P|32771", "&Table\tCtrl+T|32772",
                                                   "CPU &behavior\tCtrl+B|32778"}));
    // Position 4 is skipped: the entries of the Window popup depend on the open windows, and the
    // next test covers them.
    EXPECT_EQ(Entries(Popup(bar, 5)), kHelp);

    Windows()[0]->close();
    Settle();
    EXPECT_EQ(PopupTitles(bar), (QStringList{"&File", "&View", "&Help"}));
}

TEST_F(FrameFixture, WindowMenuListsTheWindowsWithTheActiveOneChecked) {
    Docs().OnFileNew();
    Docs().OnFileNew();
    Settle();
    // Positions count from 0 in the document menu: File 0, View 1, Play 2, Settings 3, Window 4.
    QMenu* windowMenu = frame->GetSubMenu(4);
    ASSERT_NE(windowMenu, nullptr);
    QStringList shown;
    QList<bool> checked;
    for (QAction* action : windowMenu->actions()) {
        shown << (action->isSeparator() ? "-" : action->text());
        checked << action->isChecked();
    }
    EXPECT_EQ(shown, (QStringList{"&New Window", "&Cascade", "&Tile", "&Arrange Icons", "-",
                                  "&1 Quorve1", "&2 Quorve2"}));
    // Four commands and a separator come first, then the windows at 5 and 6; the second document
    // was made last, so it is active and its entry is checked.
    EXPECT_EQ(checked, (QList<bool>{false, false, false, false, false, false, true}));

    // Entry 5 is "&1 Quorve1", the window that is not active.
    windowMenu->actions()[5]->trigger();
    Settle();
    EXPECT_EQ(frame->ActiveDocument()->GetTitle(), "Quorve1");
    EXPECT_EQ(frame->windowTitle(), "Quorvel - Quorve1");
    // The popup and its actions are fetched anew, so the check holds even if the window entries
    // were rebuilt after the switch.
    EXPECT_TRUE(frame->GetSubMenu(4)->actions()[5]->isChecked());
    EXPECT_FALSE(frame->GetSubMenu(4)->actions()[6]->isChecked());
}

TEST_F(FrameFixture, TileAndCascadeArrangeTheWindows) {
    Docs().OnFileNew();
    Docs().OnFileNew();
    Settle();
    ASSERT_TRUE(frame->RouteCommand(ID_WINDOW_TILE_HORZ));
    // New windows come up maximized, so tiling has to restore them first; two tiled windows may
    // not share a single pixel.
    const QRect first = Windows()[0]->geometry();
    const QRect second = Windows()[1]->geometry();
    EXPECT_FALSE(Windows()[0]->isMaximized());
    EXPECT_FALSE(first.intersects(second));
    // Tiling rearranges the windows but must leave the second one active.
    EXPECT_EQ(frame->windowTitle(), "Quorvel - Quorve2");

    ASSERT_TRUE(frame->RouteCommand(ID_WINDOW_CASCADE));
    EXPECT_TRUE(Windows()[0]->geometry().intersects(Windows()[1]->geometry()));
    // Overlap alone would also hold for windows lying exactly on top of each other; different
    // corners show that they are staggered.
    EXPECT_NE(Windows()[0]->geometry().topLeft(), Windows()[1]->geometry().topLeft());

    // Arranging is checked on minimized windows, which should line up along the bottom from the
    // left edge.
    for (QMdiSubWindow* window : Windows()) {
        window->showMinimized();
    }
    ASSERT_TRUE(frame->RouteCommand(ID_WINDOW_ARRANGE));
    // Subwindow geometry is relative to the viewport of the MDI area, so the height is taken from
    // there and not from the frame.
    const int bottom = frame->MdiArea()->viewport()->height();
    // QRect::bottom() is the last row inside, hence the + 1: a window 30 high at y 570 has bottom
    // 599 and ends at 600. right() below works the same way.
    EXPECT_EQ(Windows()[0]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(Windows()[1]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(Windows()[0]->geometry().left(), 0);
    EXPECT_EQ(Windows()[1]->geometry().left(), Windows()[0]->geometry().right() + 1);
}

TEST_F(FrameFixture, MenuItemsAreGrayedAndEnabledByCommand) {
    Docs().OnFileNew();
    Settle();
    EXPECT_FALSE(frame->IsMenuItemEnabled(ID_PLAY_ABORT));
    EXPECT_EQ(frame->GetSubMenu(2)->title(), "Play");
    EXPECT_EQ(frame->GetSubMenu(3)->title(), "&Settings");
    // The result tells whether the item was found, not its state: it is true for turning one off
    // and for turning one on, and false for the missing one below.
    EXPECT_TRUE(frame->EnableMenuItem(ID_PLAY_SINGLE, false));
    EXPECT_TRUE(frame->EnableMenuItem(ID_PLAY_ABORT, true));
    EXPECT_FALSE(frame->IsMenuItemEnabled(ID_PLAY_SINGLE));
    EXPECT_TRUE(frame->IsMenuItemEnabled(ID_PLAY_ABORT));
    EXPECT_FALSE(frame->EnableMenuItem(ID_EDIT_COPY, false)); // no such item

    // The document menu keeps its state while it is not shown.
    Windows()[0]->close();
    Settle();
    Docs().OnFileNew();
    Settle();
    EXPECT_FALSE(frame->IsMenuItemEnabled(ID_PLAY_SINGLE));
    EXPECT_TRUE(frame->IsMenuItemEnabled(ID_PLAY_ABORT));
}

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int id;

    // A failure shows the command's number and not the key, so two keys for one command, such as
    // Ctrl+C and Ctrl+Insert, print alike.
    friend void PrintTo(const KeyCase& value, std::ostream* out) { *out << value.id; }
};

class AcceleratorTest : public FrameFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AcceleratorTest, KeyReachesItsCommand) {
    QList<int> reached;
    // The handler sits on the main frame, so the key must reach it with no document open.
    frame->MapCommand(GetParam().id, [&reached, id = GetParam().id] { reached << id; });
    // The key goes to the MDI area, not to the frame, as it would while the focus is inside the
    // window.
    QTest::keyClick(frame->MdiArea(), GetParam().key, GetParam().modifiers);
    // Comparing the whole list also catches a command that arrives twice for one key press.
    EXPECT_EQ(reached, QList<int>{GetParam().id});
}

// No name function is given, so the cases are told apart by their index, starting at 0; inserting
// one in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Table128, AcceleratorTest,
    ::testing::Values(KeyCase{Qt::Key_N, Qt::ControlModifier, ID_FILE_NEW},
                      KeyCase{Qt::Key_O, Qt::ControlModifier, ID_FILE_OPEN},
                      KeyCase{Qt::Key_S, Qt::ControlModifier, ID_FILE_SAVE},
                      KeyCase{Qt::Key_H, Qt::ControlModifier, ID_VIEW_STATISTICS},
                      KeyCase{Qt::Key_F2, Qt::NoModifier, ID_PLAY_SINGLE},
                      KeyCase{Qt::Key_F3, Qt::NoModifier, ID_PLAY_DOUBLE},
                      KeyCase{Qt::Key_F4, Qt::NoModifier, ID_PLAY_MULTIPLAYER},
                      KeyCase{Qt::Key_F5, Qt::NoModifier, ID_PLAY_ABORT},
                      KeyCase{Qt::Key_P, Qt::ControlModifier, ID_SETTINGS_PLAYERS},
                      KeyCase{Qt::Key_T, Qt::ControlModifier, ID_SETTINGS_TABLE},
                      KeyCase{Qt::Key_B, Qt::ControlModifier, ID_SETTINGS_BEHAVIOUR},
                      KeyCase{Qt::Key_F1, Qt::NoModifier, ID_HELP},
                      KeyCase{Qt::Key_F1, Qt::ShiftModifier, ID_CONTEXT_HELP},
                      KeyCase{Qt::Key_C, Qt::ControlModifier, ID_EDIT_COPY},
                      KeyCase{Qt::Key_Insert, Qt::ControlModifier, ID_EDIT_COPY},
                      KeyCase{Qt::Key_X, Qt::ControlModifier, ID_EDIT_CUT},
                      KeyCase{Qt::Key_Delete, Qt::ShiftModifier, ID_EDIT_CUT},
                      KeyCase{Qt::Key_V, Qt::ControlModifier, ID_EDIT_PASTE},
                      KeyCase{Qt::Key_Insert, Qt::ShiftModifier, ID_EDIT_PASTE},
                      KeyCase{Qt::Key_Z, Qt::ControlModifier, ID_PLAY_TAKE_BACK},
                      KeyCase{Qt::Key_Backspace, Qt::AltModifier, ID_EDIT_UNDO},
                      KeyCase{Qt::Key_F6, Qt::NoModifier, ID_PLAY_HINT},
                      KeyCase{Qt::Key_F6, Qt::ShiftModifier, ID_PREV_PANE}));

TEST_F(FrameFixture, KeysWithoutAHandlerDoNothing) {
    Docs().OnFileNew();
    Settle();
    // No answer is queued; the answerer is here to record any message box that a key might raise.
    testsupport::ModalAnswerer answerer;
    const KeyCase keys[] = {{Qt::Key_C, Qt::ControlModifier, ID_EDIT_COPY},
                            {Qt::Key_Insert, Qt::ControlModifier, ID_EDIT_COPY},
                            {Qt::Key_X, Qt::ControlModifier, ID_EDIT_CUT},
                            {Qt::Key_Delete, Qt::ShiftModifier, ID_EDIT_CUT},
                            {Qt::Key_V, Qt::ControlModifier, ID_EDIT_PASTE},
                            {Qt::Key_Insert, Qt::ShiftModifier, ID_EDIT_PASTE},
                            {Qt::Key_Backspace, Qt::AltModifier, ID_EDIT_UNDO},
                            {Qt::Key_F6, Qt::ShiftModifier, ID_PREV_PANE}};
    for (const KeyCase& key : keys) {
        // The route is tried first to show that no target handles the command; the real key
        // follows, and the checks after the loop look for side effects.
        EXPECT_FALSE(frame->RouteCommand(key.id)) << key.id;
        QTest::keyClick(frame->MdiArea(), key.key, key.modifiers);
    }
    Settle();
    EXPECT_TRUE(answerer.seen().empty());
    EXPECT_EQ(Windows().size(), 1);
    EXPECT_EQ(LineDocument::alive, 1);
    EXPECT_EQ(frame->windowTitle(), "Quorvel - Quorve1");
}

TEST_F(FrameFixture, CommandsGoToTheViewThenDocumentThenFramesThenApplication) {
    framework::Document* document = Docs().OnFileNew();
    Settle();
    framework::View* view = frame->ActiveView();
    // This target lives on the stack, while the frame is deleted later, in TearDown(), so the
    // pointer set next must be taken back before the test ends.
    framework::CommandTarget application;
    frame->SetApplicationTarget(&application);
    const std::pair<framework::CommandTarget*, QString> targets[] = {
        {view, "view"},
        {document, "document"},
        {frame->ActiveFrame(), "child frame"},
        {frame, "main frame"},
        {&application, "application"}};
    // Command first + n is mapped by the targets from the n-th on: each command goes to the
    // first of those in the order of the route.
    const int first = ID_PLAY_SINGLE;
    QStringList order;
    for (int level = 0; level < 5; ++level) {
        // Level 0 is mapped by all five targets, level 1 by all but the view, and so on to level
        // 4, which the application alone maps. If the route is right, command n stops at target n.
        for (int target = level; target < 5; ++target) {
            const QString name = targets[target].second;
            // The name is copied because the variable ends with this pass of the loop, while the
            // handler runs later.
            targets[target].first->MapCommand(first + level, [&order, name] { order << name; });
        }
    }
    for (int level = 0; level < 5; ++level) {
        // Level 3 sends 32776, the id of Abort, whose menu item starts out grayed: routing does
        // not look at the state of the menu.
        EXPECT_TRUE(frame->RouteCommand(first + level));
    }
    // No target was given a handler for this sixth command, so the route must run to its end and
    // report failure.
    EXPECT_FALSE(frame->RouteCommand(first + 5));
    // Done before the local target goes out of scope. The checks above are EXPECTs, which do not
    // return early and so cannot skip this.
    frame->SetApplicationTarget(nullptr);
    // Five entries for five commands also show that a command stops at its first handler and is
    // not passed on.
    EXPECT_EQ(order, (QStringList{"view", "document", "child frame", "main frame", "application"}));
}

TEST_F(FrameFixture, StatusBarShowsThePromptOfTheHighlightedMenuItem) {
    QStatusBar* bar = frame->statusBar();
    Docs().OnFileNew();
    Settle();
    QMenuBar* menuBar = frame->menuBar();
    QAction* play = menuBar->actions()[2];
    // The popup is opened with a real click on the middle of its title, since the prompts depend
    // on highlighting, not on triggering.
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(play).center());
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(popup, play->menu());
    // The first Down highlights the first entry, Single, and the next one moves on to Double.
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(popup->activeAction()->data().toInt(), ID_PLAY_SINGLE);
    EXPECT_EQ(bar->currentMessage(), "Game betwenn a human player and the computer");
    QTest::keyClick(popup, Qt::Key_Down);
    EXPECT_EQ(bar->currentMessage(), "Game between two human players");
    // The first Escape closes the popup, and the second makes the menu bar give up its highlight,
    // so that the idle text can return.
    QTest::keyClick(popup, Qt::Key_Escape);
    QTest::keyClick(menuBar, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(bar->currentMessage(), "For Help, press F1");
}

TEST_F(FrameFixture, ToolbarHasItsPlacesWithImagesTipsAndPrompts) {
    // QMainWindow makes its status bar on the first call, so the bar exists before the prompts are
    // checked below.
    frame->statusBar();
    QToolBar* toolBar = frame->CreateToolBar(IDR_MAINFRAME);
    ASSERT_EQ(frame->toolBarArea(toolBar), Qt::TopToolBarArea);
    EXPECT_TRUE(toolBar->isMovable());
    EXPECT_TRUE(toolBar->isFloatable());
    EXPECT_EQ(toolBar->allowedAreas(), Qt::AllToolBarAreas);
    const QList<QAction*> actions = toolBar->actions();
    // Six buttons and two separators, which stand at 3 and 6.
    ASSERT_EQ(actions.size(), 8);
    EXPECT_TRUE(actions[3]->isSeparator());
    EXPECT_TRUE(actions[6]->isSeparator());
    // The zeros here and the empty tips below hold the places of the separators, so that one index
    // fits the actions and both arrays.
    const int ids[] = {ID_FILE_NEW, ID_FILE_OPEN,     ID_FILE_SAVE,
                       0,           ID_APP_ABOUT,     ID_CONTEXT_HELP,
                       0,           ID_PLAY_TAKE_BACK};
    const char* tips[] = {"New", "Open", "Save", "", "About", "Help", "", "Take Back"};
    const QImage strip(resources::ToolBarImagePath(IDR_MAINFRAME));
    // Six images of 16 by 15 pixels side by side, one for each button and none for the separators.
    ASSERT_EQ(strip.size(), QSize(96, 15));
    // Counts buttons, while index counts places: About is place 4 but image 3, cut at x 48, and
    // Take Back is place 7 but image 5, at x 80.
    int image = 0;
    for (int index = 0; index < 8; ++index) {
        if (index == 3 || index == 6) {
            continue;
        }
        EXPECT_EQ(actions[index]->data().toInt(), ids[index]);
        EXPECT_EQ(actions[index]->toolTip(), tips[index]);
        // The format is converted because QImage treats images of different formats as unequal,
        // even with the same pixels.
        const QImage shown =
            actions[index]->icon().pixmap(QSize(16, 15)).toImage().convertToFormat(strip.format());
        EXPECT_EQ(shown, strip.copy(16 * image, 0, 16, 15)) << index;
        ++image;
    }
    EXPECT_EQ(actions[0]->statusTip(), "Create a new document");
    EXPECT_EQ(actions[5]->statusTip(), "Display help for clicked on buttons, menus and windows");
    EXPECT_EQ(actions[7]->statusTip(), "Take back the last move of the game");

    // Resting the pointer on a button shows its prompt; leaving it, the idle text.
    QStatusBar* bar = frame->statusBar();
    auto* save = toolBar->widgetForAction(actions[2]);
    QTest::mouseMove(save);
    EXPECT_EQ(bar->currentMessage(), "Save the active document");
    // Moving onto the MDI area takes the pointer off the button, which must clear its prompt.
    QTest::mouseMove(frame->MdiArea()->viewport());
    EXPECT_EQ(bar->currentMessage(), "For Help, press F1");

    // A click on a button sends its command.
    QList<int> reached;
    frame->MapCommand(ID_APP_ABOUT, [&reached] { reached << ID_APP_ABOUT; });
    auto* about = qobject_cast<QToolButton*>(toolBar->widgetForAction(actions[4]));
    ASSERT_NE(about, nullptr);
    QTest::mouseClick(about, Qt::LeftButton);
    EXPECT_EQ(reached, QList<int>{ID_APP_ABOUT});
}

TEST_F(FrameFixture, ViewCommandsShowAndHideTheBarsWithTheirChecks) {
    QStatusBar* bar = frame->statusBar();
    bar->show(); // made after the window was shown
    QToolBar* toolBar = frame->CreateToolBar(IDR_MAINFRAME);
    QAction* toolBarItem = frame->FindMenuItem(ID_VIEW_TOOLBAR);
    QAction* statusItem = frame->FindMenuItem(ID_VIEW_STATUS_BAR);
    ASSERT_NE(toolBarItem, nullptr);
    EXPECT_TRUE(toolBarItem->isChecked());
    ASSERT_TRUE(frame->RouteCommand(ID_VIEW_TOOLBAR));
    // isHidden() tells whether the bar itself was hidden, whatever the state of its parent window.
    EXPECT_TRUE(toolBar->isHidden());
    EXPECT_FALSE(toolBarItem->isChecked());
    ASSERT_TRUE(frame->RouteCommand(ID_VIEW_STATUS_BAR));
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(statusItem->isChecked());
    // The way back goes through the menu item instead of RouteCommand(), so both must lead to the
    // same switch and keep the check in step.
    statusItem->trigger();
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(statusItem->isChecked());
}

TEST_F(FrameFixture, ExitClosesTheDocumentsAndTheWindow) {
    Docs().OnFileNew();
    Docs().OnFileNew();
    // The documents are unmodified, so no question is expected and no answerer is needed.
    ASSERT_TRUE(frame->RouteCommand(ID_APP_EXIT));
    EXPECT_FALSE(frame->isVisible());
    // Checked without Settle(): the documents must be destroyed before the command returns. The
    // frame object itself stays until TearDown() deletes it.
    EXPECT_EQ(LineDocument::alive, 0);
}
