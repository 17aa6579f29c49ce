#pragma once

#include <QList>
#include <QObject>

class CMainFrame;
class CQuorvelView;
class QAction;
class QMenu;
class QToolBar;

// Every command of the program, one QAction each: its menu text (with its key after a tab,
// as the menu shows it), its key, its toolbar image, its status-bar prompt, its tooltip and
// its What's This text, the same action on the menus and the toolbar. The actions sit on the
// main window, so their keys work wherever the focus is inside it, and only while the action
// is enabled: Update gives every action its state from the active window's document and game.
//
// Adding a command: a member below, and in Actions.cpp its making, its place on the menus or
// the toolbar, its handler and, unless it is always available, its line in Update.
class Actions : public QObject {
    Q_OBJECT

public:
    // Makes the actions, the two menu bars and the toolbar of the frame, and wires the
    // actions to their handlers.
    explicit Actions(CMainFrame& frame);

    // Enabled and checked states: from the active window's document and game, the bars shown
    // and the view choices; called when the active window changes, when its game tells a
    // change, and when a bar or a choice changes.
    void Update();

    // Every command, for the tests and the help that go over all of them.
    QList<QAction*> All() const;

    QToolBar* ToolBar() const { return toolBar; }

    QAction* fileNew = nullptr;
    QAction* fileOpen = nullptr;
    QAction* fileClose = nullptr;
    QAction* fileSave = nullptr;
    QAction* fileSaveAs = nullptr;
    // The gray "Recent File" item, in whose place the recent files are listed.
    QAction* recentFile = nullptr;
    QAction* appExit = nullptr;

    QAction* viewToolBar = nullptr;
    QAction* viewStatusBar = nullptr;
    QAction* viewStatistics = nullptr;
    QAction* viewLastMove = nullptr;
    QAction* viewLargeSymbols = nullptr;
    // Check items kept in the view choices (shell/RecordActions.cpp).
    QAction* viewMoveNumbers = nullptr;
    QAction* viewCoordinates = nullptr;
    // Check item kept in the view choices: renju's forbidden cells marked.
    QAction* viewForbiddenCells = nullptr;
    // Fit to Window and the zoom, kept in the view choices.
    QAction* viewFitToWindow = nullptr;
    QAction* viewZoomIn = nullptr;
    QAction* viewZoomOut = nullptr;
    QAction* viewZoomReset = nullptr;

    QAction* playSingle = nullptr;
    QAction* playDouble = nullptr;
    QAction* playMultiplayer = nullptr;
    QAction* playAbort = nullptr;
    QAction* playTakeBack = nullptr;
    QAction* playHint = nullptr;
    // The game as a record (shell/RecordActions.cpp): redo, the move string on the clipboard,
    // and the review of the finished game with its steps.
    QAction* playRedo = nullptr;
    QAction* playCopyMoves = nullptr;
    QAction* playPasteMoves = nullptr;
    QAction* playReview = nullptr;
    QAction* reviewBack = nullptr;
    QAction* reviewForward = nullptr;
    QAction* reviewFirst = nullptr;
    QAction* reviewLast = nullptr;
    // The computer against itself, and the analysis pane shown or hidden.
    QAction* playComputerVsComputer = nullptr;
    QAction* viewAnalysis = nullptr;

    QAction* settingsPlayers = nullptr;
    QAction* settingsTable = nullptr;
    QAction* settingsBehaviour = nullptr;
    QAction* settingsRules = nullptr;

    QAction* windowNew = nullptr;
    QAction* windowCascade = nullptr;
    QAction* windowTile = nullptr;
    QAction* windowArrange = nullptr;

    QAction* helpTopics = nullptr;
    QAction* appAbout = nullptr;
    // F1, with no menu item: the help page for what the user is doing.
    QAction* help = nullptr;
    // Shift+F1 and its toolbar button: the next click shows what an item is for.
    QAction* contextHelp = nullptr;
    // Ctrl+Q, the key Linux users expect to quit: File > Exit, whose item shows no key.
    QAction* quit = nullptr;

private:
    void MakeActions();
    void MakeRecordActions();
    void ConnectRecordActions();
    void UpdateRecordActions();
    void MakeMenus();
    void MakeToolBar();
    void Connect();
    // Runs the view's command on the active document window, if there is one.
    void ConnectToView(QAction* action, void (CQuorvelView::*command)());
    CQuorvelView* ActiveGameView() const;

    CMainFrame& frame;
    QToolBar* toolBar = nullptr;
};
