#pragma once

#include "shell/framework/CommandTarget.h"
#include "shell/framework/DocManager.h"
#include "shell/framework/MenuTemplate.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QToolBar>

class QAction;
class QMdiSubWindow;
class QMenu;

namespace framework {

class ChildFrame;
class Document;
class ResourceSource;
class View;

// The base of a multiple-document main window: a QMdiArea in the middle holding the document
// windows (every one shown maximized), the menu bar of the main menu while no document window
// is open and of the document menu while one is, the Window menu (New Window, Cascade, Tile,
// Arrange Icons and the open windows, the active one checked), the title of the main menu's
// string ("Quorvel") with " - <active window title>" added, the accelerator keys, the
// status-bar prompt of the highlighted menu item or toolbar button (the idle string, "For
// Help, press F1", otherwise), and the routing of commands by identifier. Menus, keys, toolbar,
// strings and icons come from the program's resources, which must outlive the frame. Maps the
// standard window commands, Exit, and the toolbar and status-bar toggles as its own commands.
// Closing it closes every document first.
class MdiFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT

public:
    explicit MdiFrame(const ResourceSource& resources, QWidget* parent = nullptr);
    ~MdiFrame() override;

    // Builds the menus (mainMenuId while no document window is open, documentMenuId while one
    // is), installs the accelerator table mainMenuId and takes the title from string
    // mainMenuId.
    void LoadFrame(int mainMenuId, int documentMenuId);

    QMdiArea* MdiArea() const { return area; }
    DocManager& Documents() { return docManager; }

    // The application's commands, offered after the main frame's own.
    void SetApplicationTarget(CommandTarget* target) { applicationTarget = target; }

    // Offers the command to the active view, its document, its child frame, this frame, the
    // application and the document manager, in this order; false when none handled it.
    bool RouteCommand(int id);

    ChildFrame* ActiveFrame() const;
    View* ActiveView() const;
    Document* ActiveDocument() const;

    // Menu items of the menu bar shown now, by command identifier.
    QAction* FindMenuItem(int id) const;
    // Every command item of the menu bar shown now takes the enabled state that the active
    // view, its document or its child frame gives it (CommandEnabled); items none of them
    // has a say on stay as they are.
    // The toolbar's buttons follow the same answers.
    void UpdateCommandStates();
    bool EnableMenuItem(int id, bool enabled);
    bool IsMenuItemEnabled(int id) const;
    // The pop-up at the position (from 0) of the menu bar shown now.
    QMenu* GetSubMenu(int position) const;
    // The menu template id of the menu bar shown now.
    int CurrentMenuId() const { return currentMenuId; }

    // Creates the toolbar of the toolbar template (docked at the top, movable to any side or
    // floating) whose buttons send their commands and show their tooltip and status prompt.
    QToolBar* CreateToolBar(int toolBarId);
    QToolBar* ToolBar() const { return toolBar; }

    // Window > New Window: another window on the active document.
    void OnWindowNew();
    // Window > Arrange Icons: the minimized windows in a row along the bottom.
    void ArrangeIcons();

    void UpdateTitle();

protected:
    // After UpdateCommandStates: a frame shows what else follows the active window.
    virtual void OnCommandStatesUpdated() {}
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct BuiltMenu {
        int id = 0;
        QList<QMenu*> popups;
        QMenu* windowMenu = nullptr;
        QList<QAction*> windowEntries;
        QMenu* fileMenu = nullptr;
        QAction* recentPlaceholder = nullptr;
        QList<QAction*> recentEntries;
        QHash<int, QAction*> commands; // the command items of the template, by identifier
    };

    void BuildMenu(const MenuTemplate& menuTemplate, BuiltMenu& built);
    QMenu* BuildPopup(const QString& title, const std::vector<MenuItemTemplate>& items,
                      BuiltMenu& built);
    QAction* MakeCommandAction(const QString& text, int id, QObject* parent);
    void ShowMenu(BuiltMenu& built);
    // Menu bar, Window menu and title after windows came, went, or changed their titles.
    void UpdateFrameState();
    void ScheduleFrameState();
    void UpdateWindowMenu(BuiltMenu& built);
    void UpdateRecentFileMenu(BuiltMenu& built);
    void UpdateBarChecks();
    void MapStandardCommands();
    void OnSubWindowActivated(QMdiSubWindow* window);
    BuiltMenu* Current();
    const BuiltMenu* Current() const;

    const ResourceSource& resources;
    QMdiArea* area = nullptr;
    DocManager docManager;
    CommandTarget* applicationTarget = nullptr;
    BuiltMenu mainMenu;
    BuiltMenu documentMenu;
    int currentMenuId = 0;
    QString baseTitle;
    QString idleMessage;
    QPointer<QToolBar> toolBar;
    QSet<QMdiSubWindow*> watchedWindows;
};

} // namespace framework
