/*
 * Builds the main window's commands once, as QAction objects, and puts the same objects on two
 * sets of menus, on a toolbar and, for their keys, on the window itself. A triggered action goes
 * to the document manager, the frame, the shared view choices or the active game view; document
 * and view are looked up at that moment, and without one the command does nothing. Changes to the
 * choices, the toolbar and the analysis pane come back by signal to Update, which works out the
 * enabled and checked states anew instead of tracking each change.
 */
#include "shell/Actions.h"

#include "board_view/BoardGeometry.h"
#include "board_view/CQuorvelView.h"
#include "board_view/ViewChoices.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/Document.h"
#include "game_session/Game.h"
#include "resources/Images.h"
#include "resources/ResourceIds.h"
#include "shell/AnalysisPane.h"
#include "shell/CMainFrame.h"

#include <QAction>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <initializer_list>

namespace {

// The size of a toolbar button's image in the strip, one image after the other.
constexpr QSize kButtonSize(16, 15);

// Gives rich text: the title in bold, then a paragraph. The arg call with two strings fills both
// places in one pass, so a %2 inside the title would stay as it is. The strings go in unescaped,
// so an ampersand or a less-than sign in them is read as markup.
QString HelpText(const QString& title, const QString& text) {
    return QString("<b>%1</b><p>%2</p>").arg(title, text);
}

// A pop-up of the frame holding the actions in order; nullptr stands for a separator. The
// frame is the parent, so that the status-bar prompts of its items reach the frame.
QMenu* Popup(QWidget& frame, const QString& title, std::initializer_list<QAction*> items) {
    auto* menu = new QMenu(title, &frame);
    for (QAction* item : items) {
        // An action that is not made yet is a null pointer too and would appear here as a
        // separator, without an error. The action members must therefore be filled before a menu
        // is built from them.
        if (item == nullptr) {
            menu->addSeparator();
        } else {
            // A menu does not take ownership of an action added this way, so one action can stand
            // in several menus, as fileNew does in both File menus. Enabling or checking it once
            // changes it in all its places.
            menu->addAction(item);
        }
    }
    return menu;
}

} // namespace

// The order of the steps matters: MakeMenus and MakeToolBar read the action members, Connect loads
// the view choices, and Update reads those choices and the toolbar. The frame's document manager,
// MDI area and analysis pane must exist before this runs, because Connect uses them at once.
Actions::Actions(CMainFrame& frame) : QObject(&frame), frame(frame) {
    MakeActions();
    MakeMenus();
    MakeToolBar();
    Connect();
    Update();
}

// Makes the actions with their texts and keys but without behaviour, which Connect adds. Changing
// a key takes two edits, one in the text after the tab and one in the QKeySequence: the menu shows
// the first, the keyboard obeys the second.
void Actions::MakeActions() {
    // The text holds the key the menu shows after a tab; the prompt is what the status bar
    // shows while the item is highlighted or the pointer rests on its button.
    const auto make = [this](const QString& text, QKeySequence key, const QString& prompt,
                             const QString& tip, const QString& help) {
        auto* action = new QAction(text, this);
        // A shortcut works only while its action belongs to a widget. Adding the action to the
        // frame keeps the key alive when the menu holding it is not in the menu bar, and it is
        // what makes F1 and Ctrl+Q work, since those two stand on no menu and no toolbar here.
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
            frame.addAction(action);
        }
        action->setStatusTip(prompt);
        // Without a tip of its own the action keeps the tooltip Qt derives from its text.
        if (!tip.isEmpty()) {
            action->setToolTip(tip);
        }
        action->setWhatsThis(help);
        return action;
    };
    // An empty sequence makes the helper skip the shortcut and the adding to the frame; the braces
    // passed as key further down mean the same.
    const QKeySequence none;

    fileNew = make(
        tr("&New\tCtrl+N"), QKeySequence(Qt::CTRL | Qt::Key_N), tr("Create a new document"),
        tr("New"),
        HelpText(tr("New"), tr("Opens a new document with an empty table in its own window.")));
    fileOpen =
        make(tr("&Open...\tCtrl+O"), QKeySequence(Qt::CTRL | Qt::Key_O),
             tr("Open an existing document"), tr("Open"),
             HelpText(tr("Open"),
                      tr("Opens a saved game (a .qvg file, or a Gomocup record, .psq) in a new "
                         "document; the game goes on where it was saved.")));
    fileClose = make(tr("&Close"), none, tr("Close the active document"), tr("Close"),
                     HelpText(tr("Close"), tr("Closes the active document and all its windows.")));
    fileSave = make(tr("&Save\tCtrl+S"), QKeySequence(Qt::CTRL | Qt::Key_S),
                    tr("Save the active document"), tr("Save"),
                    HelpText(tr("Save"), tr("Saves the game of the active document. The first "
                                            "time, you choose the file.")));
    fileSaveAs =
        make(tr("Save &As..."), none, tr("Save the active document with a new name"), tr("Save As"),
             HelpText(tr("Save As"), tr("Saves the game of the active document in a new file.")));
    recentFile = make(tr("Recent File"), none, tr("Open this document"), {},
                      HelpText(tr("Recent file"), tr("Opens this game again.")));
    appExit =
        make(tr("E&xit"), none, tr("Quit the application; prompts to save documents"), tr("Exit"),
             HelpText(tr("Exit"), tr("Closes every document and ends Quorvel. The settings "
                                     "and the statistics are saved.")));

    // The tip given here is also the toolbar's title, which MakeToolBar reads from this action.
    viewToolBar =
        make(tr("&Toolbar"), none, tr("Show or hide the toolbar"), tr("Toggle ToolBar"),
             HelpText(tr("Toolbar"), tr("Shows or hides the toolbar. Drag it by its handle to "
                                        "another side of the window, or let it float.")));
    viewStatusBar =
        make(tr("&Status Bar"), none, tr("Show or hide the status bar"), tr("Toggle StatusBar"),
             HelpText(tr("Status Bar"),
                      tr("Shows or hides the status bar at the bottom of the window.")));
    viewStatistics = make(tr("&Statistics\tCtrl + H"), QKeySequence(Qt::CTRL | Qt::Key_H), {}, {},
                          HelpText(tr("Statistics"), tr("Your results in games against the "
                                                        "computer and in network games.")));
    viewLastMove = make(
        tr("&Last Move"), none, tr("Show or hide the mark on the last symbol placed"),
        tr("Last Move"),
        HelpText(tr("Last Move"), tr("Marks the symbol placed last with a frame inside its cell, "
                                     "so that you can see the computer's answer at once. Your "
                                     "choice is kept for the next time.")));
    viewLargeSymbols =
        make(tr("La&rge Symbols"), none, tr("Draw the symbols large, in the middle of their cells"),
             tr("Large Symbols"),
             HelpText(tr("Large Symbols"),
                      tr("Draws the symbols large, in the middle of their cells, to fit the "
                         "size of the cells. Your choice is kept for the next time.")));
    viewForbiddenCells = make(
        tr("&Forbidden Cells"), none, tr("Show or hide the crosses on the cells renju forbids"),
        tr("Forbidden Cells"),
        HelpText(tr("Forbidden Cells"),
                 tr("Under the renju rule, marks with a small cross the cells the first player "
                    "may not take while it is to move. Your choice is kept for the next time.")));
    viewFitToWindow =
        make(tr("Fit to &Window"), none, tr("Make the cells fill the window"), tr("Fit to Window"),
             HelpText(tr("Fit to Window"),
                      tr("Makes the cells grow from their configured size to fill the window, with "
                         "the table in its middle. Your choice is kept for the next time.")));
    // The key passed here is replaced by the setShortcuts call below, which sets the whole list.
    // Ctrl and plus has to be repeated there as the first entry to stay the primary key.
    viewZoomIn = make(tr("Zoom &In\tCtrl++"), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                      tr("Draw the cells larger"), tr("Zoom In"),
                      HelpText(tr("Zoom In"), tr("Draws the cells and the symbols larger.")));
    // The plus sign is a shifted key on many keyboards: Ctrl and the key of = zoom in too.
    viewZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    viewZoomOut = make(tr("Zoom &Out\tCtrl+-"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
                       tr("Draw the cells smaller"), tr("Zoom Out"),
                       HelpText(tr("Zoom Out"), tr("Draws the cells and the symbols smaller.")));
    viewZoomReset =
        make(tr("Nor&mal Size\tCtrl+0"), QKeySequence(Qt::CTRL | Qt::Key_0),
             tr("Draw the cells without zoom"), tr("Normal Size"),
             HelpText(tr("Normal Size"), tr("Draws the cells in their size without zoom: the "
                                            "configured size, or the window's under Fit to "
                                            "Window.")));
    viewAnalysis = make(
        tr("Analysis"), {}, tr("Show or hide the analysis of the position"), {},
        HelpText(tr("Analysis"), tr("Shows what Master thinks of the position for the side to "
                                    "move: who is better or who wins, the depth reached and the "
                                    "best move. It never plays.")));
    // A checkable action flips its own mark when it is triggered, before the handler runs. Update
    // afterwards sets the mark from the real state of the bar, pane or choice, so the mark is a
    // display and not the place where the setting is kept.
    for (QAction* check : {viewToolBar, viewStatusBar, viewLastMove, viewLargeSymbols,
                           viewForbiddenCells, viewFitToWindow, viewAnalysis}) {
        check->setCheckable(true);
    }

    playSingle = make(tr("&Single\tF2"), QKeySequence(Qt::Key_F2),
                      tr("Game betwenn a human player and the computer"), {},
                      HelpText(tr("Single"), tr("Starts a game between you and the computer.")));
    playDouble =
        make(tr("&Double\tF3"), QKeySequence(Qt::Key_F3), tr("Game between two human players"), {},
             HelpText(tr("Double"), tr("Starts a game between two people at the same table.")));
    playMultiplayer = make(
        tr("&Multiplayer\tF4"), QKeySequence(Qt::Key_F4),
        tr("Game between two human players throw network"), {},
        HelpText(tr("Multiplayer"), tr("A game over the network; not available in this release.")));
    playAbort = make(tr("Abort\tF5"), QKeySequence(Qt::Key_F5), tr("Abort the current game"), {},
                     HelpText(tr("Abort"), tr("Ends the current game, after you confirm it.")));
    playTakeBack =
        make(tr("&Take Back\tCtrl+Z"), QKeySequence(Qt::CTRL | Qt::Key_Z),
             tr("Take back the last move of the game"), tr("Take Back"),
             HelpText(tr("Take Back"),
                      tr("Takes back the last move. Against the computer, its answer and your "
                         "move before it go, so you are to move again; between two people, the "
                         "last move goes and its player is to move again. Not available before "
                         "the first move, nor for the moves of a game opened from a file.")));
    playHint =
        make(tr("&Hint\tF6"), QKeySequence(Qt::Key_F6),
             tr("Show the cell the computer would play for the side to move"), tr("Hint"),
             HelpText(tr("Hint"), tr("Marks the cell the computer would choose for the side to "
                                     "move, with the behaviour set under Settings. Nothing is "
                                     "placed; the mark goes with the next move.")));
    playComputerVsComputer =
        make(tr("Computer vs Computer"), {}, tr("The computer plays both sides"), {},
             HelpText(tr("Computer vs Computer"),
                      tr("The computer plays both sides, a move every half second, each with the "
                         "behaviour set under Settings. Abort stops it; it is not counted in the "
                         "statistics.")));

    settingsPlayers =
        make(tr("&Players\tCtrl+P"), QKeySequence(Qt::CTRL | Qt::Key_P),
             tr("Settings for the two players"), {},
             HelpText(tr("Players"), tr("The players' names and symbols, who moves first and the "
                                        "colours of the symbols. Not available during a game.")));
    settingsTable =
        make(tr("&Table\tCtrl+T"), QKeySequence(Qt::CTRL | Qt::Key_T),
             tr("Set the look of the table"), {},
             HelpText(tr("Table"), tr("The number of columns and lines, the size of a cell and "
                                      "the colours of the table. Not available during a game.")));
    settingsBehaviour =
        make(tr("CPU &behavior\tCtrl+B"), QKeySequence(Qt::CTRL | Qt::Key_B), {}, {},
             HelpText(tr("CPU behavior"), tr("How the computer chooses its moves.")));
    settingsRules =
        make(tr("&Rules\tCtrl+R"), QKeySequence(Qt::CTRL | Qt::Key_R),
             tr("Choose the rule of the next games"), {},
             HelpText(tr("Rules"), tr("Free-style, standard, renju or caro, for the games "
                                      "started from now on. Not available during a game.")));

    windowNew =
        make(tr("&New Window"), none, tr("Open another window for the active document"),
             tr("New Window"),
             HelpText(tr("New Window"), tr("Opens another window on the active document.")));
    windowCascade =
        make(tr("&Cascade"), none, tr("Arrange windows so they overlap"), tr("Cascade Windows"),
             HelpText(tr("Cascade"), tr("Arranges the document windows so that they overlap.")));
    windowTile =
        make(tr("&Tile"), none, tr("Arrange windows as non-overlapping tiles"), tr("Tile Windows"),
             HelpText(tr("Tile"), tr("Arranges the document windows side by side.")));
    windowArrange = make(tr("&Arrange Icons"), none,
                         tr("Arrange icons at the bottom of the window"), tr("Arrange Icons"),
                         HelpText(tr("Arrange Icons"),
                                  tr("Arranges the minimized document windows along the bottom.")));

    helpTopics = make(tr("&Help Topics"), none, tr("List Help topics"), tr("Help Topics"),
                      HelpText(tr("Help Topics"), tr("Opens the contents of the help.")));
    appAbout = make(tr("&About Quorvel..."), none,
                    tr("Display program information, version number and copyright"), tr("About"),
                    HelpText(tr("About Quorvel"), tr("Shows the version of Quorvel.")));
    help = make(tr("Help"), QKeySequence(Qt::Key_F1),
                tr("Display help for current task or command"), tr("Help"), {});
    contextHelp =
        make(tr("Help"), QKeySequence(Qt::SHIFT | Qt::Key_F1),
             tr("Display help for clicked on buttons, menus and windows"), tr("Help"),
             HelpText(tr("Help"), tr("Click this button, then a menu item, a button or a window "
                                     "to learn what it is for.")));
    quit = make(tr("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), {}, {}, {});

    // Gray until the list has entries, which then take its place.
    recentFile->setEnabled(false);
    // MakeMenus also lists viewMoveNumbers, viewCoordinates, playRedo and the review steps, which
    // are not made above. This call belongs before the menus are built, or those places would turn
    // into separators.
    MakeRecordActions();
}

// Builds one list of menus for a frame without documents and one for a frame with them. File and
// View exist twice because their items differ, while the Help menu is a single object in both
// lists. The local variable help is that menu and hides the member of the same name, the F1
// action.
void Actions::MakeMenus() {
    QMenu* help = Popup(frame, tr("&Help"), {helpTopics, nullptr, appAbout});
    const QList<QMenu*> noDocument{
        Popup(frame, tr("&File"), {fileNew, fileOpen, nullptr, recentFile, nullptr, appExit}),
        Popup(frame, tr("&View"), {viewToolBar, viewStatusBar}),
        help,
    };
    // Kept in a variable because it is needed twice: as an entry of the second list and for
    // SetWindowMenu.
    QMenu* window =
        Popup(frame, tr("&Window"), {windowNew, windowCascade, windowTile, windowArrange});
    const QList<QMenu*> withDocument{
        Popup(frame, tr("&File"),
              {fileNew, fileOpen, fileClose, fileSave, fileSaveAs, nullptr, recentFile, nullptr,
               appExit}),
        Popup(frame, tr("&View"),
              {viewToolBar, viewStatusBar, nullptr, viewStatistics, nullptr, viewLastMove,
               viewLargeSymbols, nullptr, viewForbiddenCells, viewMoveNumbers, viewCoordinates,
               nullptr, viewFitToWindow, viewZoomIn, viewZoomOut, viewZoomReset, nullptr,
               viewAnalysis}),
        Popup(frame, tr("Play"), {playSingle,     playDouble,    playMultiplayer,
                                  nullptr,        playAbort,     nullptr,
                                  playTakeBack,   playHint,      nullptr,
                                  playRedo,       nullptr,       playCopyMoves,
                                  playPasteMoves, nullptr,       playReview,
                                  reviewBack,     reviewForward, reviewFirst,
                                  reviewLast,     nullptr,       playComputerVsComputer}),
        Popup(frame, tr("&Settings"),
              {settingsPlayers, settingsTable, settingsBehaviour, nullptr, settingsRules}),
        window,
        help,
    };
    // Index 1 is the View menu in both lists, so a menu inserted before it must move this index
    // too. The refresh on opening matters most for the status bar: no signal of it is connected to
    // Update, so a change made elsewhere would leave its mark stale.
    for (QMenu* view : {noDocument[1], withDocument[1]}) {
        connect(view, &QMenu::aboutToShow, this, &Actions::Update);
    }
    frame.SetMenus(noDocument, withDocument);
    frame.SetWindowMenu(window);
    // The same action stands in both File menus, so this one pointer marks the place of the recent
    // files in each.
    frame.SetRecentFilePlace(recentFile);
}

// Builds the toolbar from a single strip image cut into button-sized pieces. The order of the
// buttons in the loop must match the order of the pictures in the strip, so a button put in the
// middle needs its picture at the same position.
void Actions::MakeToolBar() {
    toolBar = new QToolBar(viewToolBar->toolTip(), &frame);
    // QMainWindow's saveState and restoreState recognise a toolbar by its object name, so a layout
    // saved under this name is not applied to the toolbar after a rename.
    toolBar->setObjectName("toolBar");
    toolBar->setIconSize(kButtonSize);
    toolBar->setMovable(true);
    toolBar->setFloatable(true);
    toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    const QImage strip(resources::ToolBarImagePath(resources::IDR_MAINFRAME));
    // Counts buttons only, because separators have no picture in the strip. The six buttons get 0
    // to 5: appAbout, after the first separator, is 3 and starts at x = 48, and playTakeBack is 5
    // and starts at x = 80, so the strip has to be at least 96 pixels wide.
    int image = 0;
    for (QAction* button : std::initializer_list<QAction*>{
             fileNew, fileOpen, fileSave, nullptr, appAbout, contextHelp, nullptr, playTakeBack}) {
        if (button == nullptr) {
            toolBar->addSeparator();
            continue;
        }
        button->setIcon(QIcon(QPixmap::fromImage(strip.copy(
            image * kButtonSize.width(), 0, kButtonSize.width(), kButtonSize.height()))));
        // The menus show no images; the button is named by its tip, not by the item's text
        // with its key.
        button->setIconVisibleInMenu(false);
        button->setIconText(button->toolTip());
        ++image;
        toolBar->addAction(button);
    }
    frame.addToolBar(Qt::TopToolBarArea, toolBar);
    toolBar->show();
    // The toolbar can also be hidden without the menu item, for instance by closing it while it
    // floats, and the item's mark has to follow.
    connect(toolBar, &QToolBar::visibilityChanged, this, &Actions::Update);
}

// Gives the actions their handlers. They hang on triggered and not on toggled, because Update
// calls setChecked, which can emit toggled but not triggered; a handler on toggled would run each
// time Update corrected a mark.
void Actions::Connect() {
    framework::DocManager& documents = frame.Documents();
    const auto onDocument = [this](QAction* action,
                                   bool (framework::DocManager::*command)(framework::Document*)) {
        // The member pointer is captured by value, and the document is asked for on each trigger,
        // so the command follows the active window and no pointer to a closed document is kept.
        connect(action, &QAction::triggered, this, [this, command] {
            if (framework::Document* document = frame.ActiveDocument()) {
                (frame.Documents().*command)(document);
            }
        });
    };
    connect(fileNew, &QAction::triggered, &documents, [&documents] { documents.OnFileNew(); });
    connect(fileOpen, &QAction::triggered, &documents, &framework::DocManager::OnFileOpen);
    connect(fileClose, &QAction::triggered, this, [this] {
        if (framework::Document* document = frame.ActiveDocument()) {
            frame.Documents().OnFileClose(document);
        }
    });
    onDocument(fileSave, &framework::DocManager::OnFileSave);
    onDocument(fileSaveAs, &framework::DocManager::OnFileSaveAs);
    // QWidget::close sends the frame a close event, which may be refused, so Exit can end with the
    // window still open.
    connect(appExit, &QAction::triggered, &frame, &QWidget::close);
    // Triggering appExit, instead of closing the frame a second way, keeps the key and the menu
    // item on one path.
    connect(quit, &QAction::triggered, appExit, &QAction::trigger);

    connect(viewToolBar, &QAction::triggered, this, [this] {
        // isHidden tells whether the bar itself was hidden, whereas isVisible is also false while
        // the frame is not on screen. Toggling by isVisible would do nothing to a bar hidden only
        // through its window.
        toolBar->setHidden(!toolBar->isHidden());
        Update();
    });
    connect(viewStatusBar, &QAction::triggered, this, [this] {
        frame.statusBar()->setHidden(!frame.statusBar()->isHidden());
        Update();
    });
    connect(viewStatistics, &QAction::triggered, &frame, &CMainFrame::OnStatistics);
    ViewChoices& choices = ViewChoices::Shared();
    // Loaded before changed is connected below, so loading causes no refresh halfway through the
    // wiring. The constructor's final Update then shows the loaded values.
    choices.Load();
    // The new value is the opposite of the stored choice, not the action's mark, so a stale mark
    // cannot turn a click into a command without effect. The other choice toggles below work the
    // same way.
    connect(viewLastMove, &QAction::triggered, &choices,
            [&choices] { choices.SetLastMove(!choices.LastMove()); });
    connect(viewLargeSymbols, &QAction::triggered, &choices,
            [&choices] { choices.SetLargeSymbols(!choices.LargeSymbols()); });
    connect(viewForbiddenCells, &QAction::triggered, &choices,
            [&choices] { choices.SetForbiddenCells(!choices.ForbiddenCells()); });
    connect(viewFitToWindow, &QAction::triggered, &choices,
            [&choices] { choices.SetFitToWindow(!choices.FitToWindow()); });
    // Zoom is a whole number of steps around 0, the size without zoom: from 0, Zoom In asks for 1
    // and Zoom Out for -1. The limits are not tested here; Update disables the actions at the
    // ends, and a disabled action's key does not work either.
    connect(viewZoomIn, &QAction::triggered, &choices,
            [&choices] { choices.SetZoom(choices.Zoom() + 1); });
    connect(viewZoomOut, &QAction::triggered, &choices,
            [&choices] { choices.SetZoom(choices.Zoom() - 1); });
    connect(viewZoomReset, &QAction::triggered, &choices, [&choices] { choices.SetZoom(0); });
    // The items follow the choices, whichever way they changed.
    connect(&choices, &ViewChoices::changed, this, &Actions::Update);

    ConnectToView(playSingle, &CQuorvelView::OnSingle);
    ConnectToView(playDouble, &CQuorvelView::OnDouble);
    ConnectToView(playMultiplayer, &CQuorvelView::OnMultiplayer);
    ConnectToView(playAbort, &CQuorvelView::OnAbort);
    ConnectToView(playTakeBack, &CQuorvelView::OnTakeBack);
    ConnectToView(playHint, &CQuorvelView::OnHint);
    ConnectToView(playComputerVsComputer, &CQuorvelView::OnComputerVsComputer);
    // Unlike the toggles above, this one uses the action's mark: triggered passes the state after
    // the flip. It is right only as long as Update keeps the mark equal to the pane's state, which
    // the connection to visibilityChanged sees to when the pane is closed by its own button.
    connect(viewAnalysis, &QAction::triggered, this,
            [this](bool shown) { frame.Analysis()->setVisible(shown); });
    connect(frame.Analysis(), &QDockWidget::visibilityChanged, this, &Actions::Update);
    ConnectToView(settingsPlayers, &CQuorvelView::OnSettingsPlayers);
    ConnectToView(settingsTable, &CQuorvelView::OnSettingsTable);
    ConnectToView(settingsBehaviour, &CQuorvelView::OnSettingsBehaviour);
    ConnectToView(settingsRules, &CQuorvelView::OnSettingsRules);

    connect(windowNew, &QAction::triggered, &frame, &CMainFrame::OnWindowNew);
    connect(windowCascade, &QAction::triggered, frame.MdiArea(), &QMdiArea::cascadeSubWindows);
    connect(windowTile, &QAction::triggered, frame.MdiArea(), &QMdiArea::tileSubWindows);
    connect(windowArrange, &QAction::triggered, &frame, &CMainFrame::ArrangeIcons);

    ConnectRecordActions();

    connect(helpTopics, &QAction::triggered, &frame, &CMainFrame::OnHelpFinder);
    connect(appAbout, &QAction::triggered, &frame, &CMainFrame::OnAppAbout);
    connect(help, &QAction::triggered, &frame, &CMainFrame::OnHelp);
    connect(contextHelp, &QAction::triggered, &frame, &CMainFrame::OnContextHelp);

    // F10 opens the menu bar's first menu, as in the desktop's other programs; no menu shows
    // the key.
    auto* openMenuBar = new QAction(this);
    // This action is local to Connect: it is not in All, and Update does not touch it, so F10
    // stays enabled with and without a document. Being on the frame is what makes its key work.
    openMenuBar->setShortcut(QKeySequence(Qt::Key_F10));
    openMenuBar->setShortcutContext(Qt::WindowShortcut);
    frame.addAction(openMenuBar);
    connect(openMenuBar, &QAction::triggered, this, [this] {
        QMenuBar* bar = frame.menuBar();
        // The bar is asked for at each press, since its menus differ with and without a document.
        // An empty bar has to be ruled out first, because constFirst on an empty list is
        // undefined.
        if (!bar->actions().isEmpty()) {
            bar->setActiveAction(bar->actions().constFirst());
        }
    });
}

void Actions::ConnectToView(QAction* action, void (CQuorvelView::*command)()) {
    // The view is looked up when the action is triggered, not when it is connected, so one
    // connection made at start serves whichever game window is active later.
    connect(action, &QAction::triggered, this, [this, command] {
        if (CQuorvelView* view = ActiveGameView()) {
            (view->*command)();
        }
    });
}

// Gives null in two cases: no view is active, or the active view's widget is not a CQuorvelView,
// for which qobject_cast returns null. Callers have to test the result.
CQuorvelView* Actions::ActiveGameView() const {
    framework::View* view = frame.ActiveView();
    return view != nullptr ? qobject_cast<CQuorvelView*>(view->Widget()) : nullptr;
}

// Computes the states from scratch and keeps nothing between calls, so it may be called at any
// time after the constructor's steps and as often as needed. Setting a state does not trigger an
// action, so no command runs from here.
void Actions::Update() {
    const CQuorvelView* view = ActiveGameView();
    const CQuorvelDoc* document = view != nullptr ? view->GetDocument() : nullptr;
    const bool open = document != nullptr;
    // Without a game view the document is null and open is false. The tests below put open, or a
    // value built from it, first in each condition, so the document is not dereferenced then; keep
    // that order when adding a line.
    const bool playing = open && document->IsGameInProgress();
    // The document window's own commands, whose items only its menu bar shows.
    for (QAction* action : {fileClose, fileSave, fileSaveAs, windowNew, windowCascade, windowTile,
                            windowArrange, settingsBehaviour, settingsRules}) {
        action->setEnabled(open);
    }
    // One game at a time, and the settings wait for its end.
    for (QAction* action : {playSingle, playDouble, playMultiplayer, settingsPlayers, settingsTable,
                            playComputerVsComputer}) {
        action->setEnabled(open && !playing);
    }
    // With a document open, Abort is enabled exactly when Single and Double are not; with none
    // open, all three are disabled.
    playAbort->setEnabled(playing);
    // Nobody but the computer moves in its game against itself.
    const bool humanPlays = open && !document->GetGame().ComputerPlaysBoth();
    // The game itself is asked, not the playing flag, so whether a move can be taken back once the
    // game is over is for CanTakeBack to decide.
    playTakeBack->setEnabled(humanPlays && document->GetGame().CanTakeBack());
    // Not while the computer works out its answer: the human is not to move then.
    playHint->setEnabled(humanPlays && document->GetGame().HumanToMove());

    // isHidden and not isVisible, here and for the status bar and the analysis pane: the
    // constructor calls this when the frame may not be on screen yet, and isVisible would then
    // clear the marks of bars that are going to show.
    viewToolBar->setChecked(!toolBar->isHidden());
    viewStatusBar->setChecked(!frame.statusBar()->isHidden());
    viewLastMove->setChecked(ViewChoices::Shared().LastMove());
    viewLargeSymbols->setChecked(ViewChoices::Shared().LargeSymbols());
    UpdateRecordActions();
    viewForbiddenCells->setChecked(ViewChoices::Shared().ForbiddenCells());
    viewFitToWindow->setChecked(ViewChoices::Shared().FitToWindow());
    // The three zoom items depend on the number alone once a document is open. At 0 Normal Size is
    // gray and the other two work, provided 0 lies between the limits; at kZoomInmost only Zoom In
    // is gray, and at kZoomOutmost only Zoom Out.
    const std::int32_t zoom = ViewChoices::Shared().Zoom();
    viewZoomIn->setEnabled(open && zoom < kZoomInmost);
    viewZoomOut->setEnabled(open && zoom > kZoomOutmost);
    viewZoomReset->setEnabled(open && zoom != 0);
    viewAnalysis->setChecked(!frame.Analysis()->isHidden());
}

// The list is written by hand, so a new action member has to be added here as well, or code that
// walks over the commands will miss it. The order is not that of the menus.
QList<QAction*> Actions::All() const {
    return {fileNew,
            fileOpen,
            fileClose,
            fileSave,
            fileSaveAs,
            recentFile,
            appExit,
            viewToolBar,
            viewStatusBar,
            viewStatistics,
            viewLastMove,
            viewLargeSymbols,
            playSingle,
            playDouble,
            playMultiplayer,
            playAbort,
            playTakeBack,
            playHint,
            settingsPlayers,
            settingsTable,
            settingsBehaviour,
            windowNew,
            windowCascade,
            windowTile,
            windowArrange,
            helpTopics,
            appAbout,
            help,
            contextHelp,
            quit,
            viewMoveNumbers,
            viewCoordinates,
            playRedo,
            playCopyMoves,
            playPasteMoves,
            playReview,
            reviewBack,
            reviewForward,
            reviewFirst,
            reviewLast,
            viewForbiddenCells,
            settingsRules,
            viewFitToWindow,
            viewZoomIn,
            viewZoomOut,
            viewZoomReset,
            viewAnalysis,
            playComputerVsComputer};
}
