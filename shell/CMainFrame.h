#pragma once

#include "document_windows/MdiFrame.h"
#include "shell/HelpBrowser.h"

#include <QPointer>
#include <memory>

class Actions;
class AnalysisPane;
class GameHistory;
class LockKeyIndicators;
class TurnPane;

// The main window: the document windows inside, the menus, the toolbar, the status bar with
// the lock-key panes, and the program's statistics. The statistics are read from the
// history file when the frame is made, before any window shows, and written back when it
// is destroyed, after every document has closed.
class CMainFrame : public framework::MdiFrame {
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Builds the status bar, the actions with their menus, keys and toolbar. False when one
    // of them could not be made.
    bool Create();

    // Every command of the program (shell/Actions.h).
    const Actions& GetActions() const { return *commands; }
    QToolBar* ToolBar() const;

    GameHistory* GetHistory() const { return history.get(); }
    LockKeyIndicators* Indicators() const { return indicators; }
    TurnPane* Turn() const { return turnPane; }
    // View > Analysis, at the right unless the user moved it; hidden at first.
    AnalysisPane* Analysis() const { return analysisPane; }
    // The help window, made when help is first asked for.
    HelpBrowser* Help() const { return help; }

    // F1: the help page for what the user is doing.
    void OnHelp();
    // Help Topics: the contents of the help.
    void OnHelpFinder();
    // Shift+F1: the next click on a menu item, a button or a window shows what it is for.
    void OnContextHelp();
    // View > Statistics: the figures of the history, which a confirmed reset zeroes.
    void OnStatistics();
    // Help > About Quorvel.
    void OnAppAbout();
    // The turn pane tells where the game of the active window stands, and the commands that
    // depend on the moves follow it.
    void ShowTurn();
    // The analysis's best move marked in the active window alone.
    void ShowAnalysisMark();

protected:
    // The commands and the turn pane follow the active window.
    void OnActiveWindowChanged() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ShowHelp(const QString& page);

    std::unique_ptr<GameHistory> history;
    Actions* commands = nullptr;
    LockKeyIndicators* indicators = nullptr;
    TurnPane* turnPane = nullptr;
    AnalysisPane* analysisPane = nullptr;
    QPointer<HelpBrowser> help;
    // The window that shows the analysis's best move.
    QPointer<QWidget> analysisMarked;
};
