#pragma once

#include "shell/HelpBrowser.h"
#include "shell/framework/MdiFrame.h"

#include <QPointer>
#include <memory>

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

    // Builds the menus, the accelerator keys, the toolbar and the status bar. False when one
    // of them could not be made.
    bool Create();

    GameHistory* GetHistory() const { return history.get(); }
    LockKeyIndicators* Indicators() const { return indicators; }
    TurnPane* Turn() const { return turnPane; }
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
    // The turn pane tells where the game of the active window stands, and the commands that
    // depend on the moves follow it.
    void ShowTurn();

protected:
    void OnCommandStatesUpdated() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ShowHelp(const QString& page);
    // The keys that Linux users expect beyond the accelerator table.
    void AddPlatformKeys();
    void DescribeCommands();

    std::unique_ptr<GameHistory> history;
    LockKeyIndicators* indicators = nullptr;
    TurnPane* turnPane = nullptr;
    QPointer<HelpBrowser> help;
};
