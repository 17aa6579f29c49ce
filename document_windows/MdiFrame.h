#pragma once

#include "document_windows/DocManager.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>

class QAction;
class QMdiSubWindow;
class QMenu;

namespace framework {

class ChildFrame;
class Document;
class ResourceSource;
class View;

// The base of a multiple-document main window: a QMdiArea in the middle holding the document
// windows (every one shown maximized), the menu bar of one set of pop-ups while no document
// window is open and of another while one is, the open windows listed at the end of the
// Window menu (the active one checked), the recent files in place of their placeholder item,
// the title of its string ("Quorvel") with " - <active window title>" added, and the idle
// text of the status bar ("For Help, press F1") while no menu item or button is pointed at.
// The menus and their actions are the program's: it hands them in. Closing the frame closes
// every document first.
class MdiFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit MdiFrame(const ResourceSource& resources, QWidget* parent = nullptr);
    ~MdiFrame() override;

    // Takes the title from string titleId and the icon from icon titleId, and shows the idle
    // text in the status bar.
    void LoadFrame(int titleId);
    // The pop-ups of the menu bar while no document window is open and while one is.
    void SetMenus(QList<QMenu*> noDocument, QList<QMenu*> withDocument);
    // The pop-up that lists the open windows after its own items.
    void SetWindowMenu(QMenu* menu);
    // The item the recent files take the place of while the list has entries, in every menu
    // that holds it; the entries take its prompt and its help text.
    void SetRecentFilePlace(QAction* placeholder);

    QMdiArea* MdiArea() const { return area; }
    DocManager& Documents() { return docManager; }

    ChildFrame* ActiveFrame() const;
    View* ActiveView() const;
    Document* ActiveDocument() const;

    // Whether the menu bar shows the document window's pop-ups now.
    bool ShowsDocumentMenu() const { return showsDocumentMenu; }
    // The pop-up at the position (from 0) of the menu bar shown now.
    QMenu* GetSubMenu(int position) const;

    // Window > New Window: another window on the active document.
    void OnWindowNew();
    // Window > Arrange Icons: the minimized windows in a row along the bottom.
    void ArrangeIcons();

    void UpdateTitle();

protected:
    // The active window changed, or its document told that what the commands depend on may
    // have changed: the frame brings its commands in line.
    virtual void OnActiveWindowChanged() {}
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowMenu(bool withDocument);
    // Menu bar, Window menu and title after windows came, went, or changed their titles.
    void UpdateFrameState();
    void ScheduleFrameState();
    void UpdateWindowMenu();
    void UpdateRecentFileMenu();
    void OnSubWindowActivated(QMdiSubWindow* window);

    const ResourceSource& resources;
    QMdiArea* area = nullptr;
    DocManager docManager;
    QList<QMenu*> noDocumentMenus;
    QList<QMenu*> documentMenus;
    bool showsDocumentMenu = false;
    bool menusShown = false;
    QPointer<QMenu> windowMenu;
    QList<QAction*> windowEntries;
    QPointer<QAction> recentPlaceholder;
    QList<QAction*> recentEntries;
    QString baseTitle;
    QString idleMessage;
    QSet<QMdiSubWindow*> watchedWindows;
};

} // namespace framework
