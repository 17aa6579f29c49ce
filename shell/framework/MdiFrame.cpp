/*
 * Runs the main window of a multiple-document program: it builds two menu sets from resource
 * templates, swaps them as child windows come and go, and sends command ids to whichever target
 * takes them. Menu items, toolbar buttons and accelerators hold just an id and meet in
 * RouteCommand. Signals from the documents, the child windows and the recent file list lead back
 * to UpdateFrameState, UpdateCommandStates or UpdateRecentFileMenu, which recompute the state from
 * scratch. LoadFrame must run before any menu or title appears; until then both menu sets have id
 * 0 and are empty.
 */
#include "shell/framework/MdiFrame.h"

#include "shell/framework/ChildFrame.h"
#include "shell/framework/DocTemplate.h"
#include "shell/framework/Document.h"
#include "shell/framework/ResourceSource.h"
#include "shell/framework/StandardIds.h"
#include "shell/framework/View.h"

#include <QAction>
#include <QCloseEvent>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

namespace framework {

namespace {

// Windows 1 to 9 get a digit mnemonic in the window menu; from 10 on the number is plain text, as
// a mnemonic is a single character.
constexpr int kNumberedWindows = 9;

// Qt takes a single & in an action's text as the mnemonic mark, so a title such as "R&D" must
// become "R&&D" to show as written.
QString Escaped(QString text) {
    return text.replace("&", "&&");
}

// Depth-first search for a command through the popups and their submenus. Hidden items are passed
// over, which matters for the recent files: the hidden placeholder and the first file's entry
// share one id, and the visible entry must be the one found. Null when nothing matches.
QAction* FindIn(const QList<QMenu*>& menus, int id) {
    for (QMenu* menu : menus) {
        for (QAction* action : menu->actions()) {
            if (action->menu() != nullptr) {
                if (QAction* found = FindIn({action->menu()}, id)) {
                    return found;
                }
            } else if (!action->isSeparator() && action->isVisible() && action->data().isValid() &&
                       action->data().toInt() == id) {
                return action;
            }
        }
    }
    return nullptr;
}

} // namespace

MdiFrame::MdiFrame(const ResourceSource& resources, QWidget* parent)
    : QMainWindow(parent), resources(resources), area(new QMdiArea(this)) {
    setCentralWidget(area);
    docManager.SetMdiArea(area);
    docManager.SetDialogParent(this);
    idleMessage = resources.String(IDS_IDLE_MESSAGE);

    connect(area, &QMdiArea::subWindowActivated, this, &MdiFrame::OnSubWindowActivated);
    // Each new document is wired here, once. Its command states matter only while it is the active
    // document, since the menus and toolbar show the active view's answers; OnSubWindowActivated
    // catches up when another window comes forward.
    connect(&docManager, &DocManager::documentAdded, this, [this](Document* document) {
        connect(document, &Document::viewsChanged, this, &MdiFrame::UpdateFrameState);
        connect(document, &Document::commandStatesChanged, this, [this, document] {
            if (ActiveDocument() == document) {
                UpdateCommandStates();
            }
        });
        UpdateFrameState();
    });
    // Removal is handled through the event loop, unlike addition, so that the window list is read
    // after the closing has run its course.
    connect(&docManager, &DocManager::documentRemoved, this, &MdiFrame::ScheduleFrameState);
    connect(&docManager.RecentFiles(), &RecentFileList::changed, this, [this] {
        UpdateRecentFileMenu(mainMenu);
        UpdateRecentFileMenu(documentMenu);
    });
    MapStandardCommands();
}

// Documents are closed while the frame's members still exist, because closing them sends signals
// to slots that use those members.
MdiFrame::~MdiFrame() {
    docManager.CloseAllDocuments();
}

void MdiFrame::LoadFrame(int mainMenuId, int documentMenuId) {
    BuildMenu(resources.Menu(mainMenuId), mainMenu);
    BuildMenu(resources.Menu(documentMenuId), documentMenu);
    // Accelerators belong to the frame as actions of their own, not to menu items, so they work
    // whichever menu set is in the bar. They are taken from the main menu's id alone.
    for (const Accelerator& accelerator : resources.Accelerators(mainMenuId).keys) {
        auto* action = new QAction(this);
        action->setShortcut(accelerator.key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setData(accelerator.id);
        const int id = accelerator.id;
        connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
        addAction(action);
    }
    baseTitle = resources.String(mainMenuId);
    setWindowIcon(resources.Icon(mainMenuId));
    UpdateRecentFileMenu(mainMenu);
    UpdateRecentFileMenu(documentMenu);
    // No loaded menu set is expected to match 0, so the UpdateFrameState below fills the menu bar
    // instead of finding it up to date.
    currentMenuId = 0;
    UpdateFrameState();
    // The status bar is looked up instead of calling statusBar(), which would create one if the
    // frame has none. The search stays with direct children so that a status bar inside a child
    // window is not taken for the frame's.
    if (auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        bar->showMessage(idleMessage);
    }
}

// Offers the command to the active view, its document, the child frame, this frame, the
// application and finally the document manager. The first that returns true ends the search, so a
// view can override a command the frame also maps. False means that nobody took it.
bool MdiFrame::RouteCommand(int id) {
    // Each step looks up its target afresh: a handler that ran may have closed windows.
    if (View* view = ActiveView()) {
        if (view->HandleCommand(id)) {
            return true;
        }
        if (Document* document = view->GetDocument();
            document != nullptr && document->HandleCommand(id)) {
            return true;
        }
    }
    if (ChildFrame* frame = ActiveFrame(); frame != nullptr && frame->HandleCommand(id)) {
        return true;
    }
    if (HandleCommand(id)) {
        return true;
    }
    if (applicationTarget != nullptr && applicationTarget->HandleCommand(id)) {
        return true;
    }
    return docManager.HandleCommand(id);
}

// Null when no child window is current, or when the current one is not a ChildFrame; ActiveView
// and ActiveDocument pass that null on.
ChildFrame* MdiFrame::ActiveFrame() const {
    return qobject_cast<ChildFrame*>(area->currentSubWindow());
}

View* MdiFrame::ActiveView() const {
    const ChildFrame* frame = ActiveFrame();
    return frame != nullptr ? frame->GetActiveView() : nullptr;
}

Document* MdiFrame::ActiveDocument() const {
    const View* view = ActiveView();
    return view != nullptr ? view->GetDocument() : nullptr;
}

// Looks only in the menu set now in the bar. EnableMenuItem therefore leaves the other set's item
// with the same id unchanged, and returns false when the current set lacks the id.
QAction* MdiFrame::FindMenuItem(int id) const {
    const BuiltMenu* built = Current();
    return built != nullptr ? FindIn(built->popups, id) : nullptr;
}

bool MdiFrame::EnableMenuItem(int id, bool enabled) {
    QAction* action = FindMenuItem(id);
    if (action == nullptr) {
        return false;
    }
    action->setEnabled(enabled);
    return true;
}

bool MdiFrame::IsMenuItemEnabled(int id) const {
    const QAction* action = FindMenuItem(id);
    return action != nullptr && action->isEnabled();
}

// Positions count from 0 along the menu bar; one outside the range gives null.
QMenu* MdiFrame::GetSubMenu(int position) const {
    const BuiltMenu* built = Current();
    if (built == nullptr || position < 0 || position >= built->popups.size()) {
        return nullptr;
    }
    return built->popups[position];
}

QToolBar* MdiFrame::CreateToolBar(int toolBarId) {
    const ToolBarTemplate& bar = resources.ToolBar(toolBarId);
    auto* created = new QToolBar(resources.CommandTip(ID_VIEW_TOOLBAR), this);
    created->setObjectName("toolBar");
    created->setIconSize(bar.buttonSize);
    created->setMovable(true);
    created->setFloatable(true);
    created->setAllowedAreas(Qt::AllToolBarAreas);
    const QImage strip(bar.imagePath);
    // Counts pictures, not entries: separators have none in the strip. With 16-pixel buttons, the
    // list A, separator, B takes B's picture from x = 16, not 32.
    int image = 0;
    for (const int id : bar.buttons) {
        if (id == ToolBarTemplate::kSeparator) {
            created->addSeparator();
            continue;
        }
        const QPixmap pixmap = QPixmap::fromImage(strip.copy(
            image * bar.buttonSize.width(), 0, bar.buttonSize.width(), bar.buttonSize.height()));
        ++image;
        QAction* action = created->addAction(QIcon(pixmap), resources.CommandTip(id));
        action->setData(id);
        action->setToolTip(resources.CommandTip(id));
        action->setStatusTip(resources.CommandPrompt(id));
        connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    }
    addToolBar(Qt::TopToolBarArea, created);
    created->show();
    connect(created, &QToolBar::visibilityChanged, this, &MdiFrame::UpdateBarChecks);
    // Must be set before UpdateBarChecks, which reads it to tick the toolbar's menu item.
    toolBar = created;
    UpdateBarChecks();
    return created;
}

// Opens a further window on the active document, using the template the document came from.
// Nothing happens without an active document or when it has no template.
void MdiFrame::OnWindowNew() {
    Document* document = ActiveDocument();
    if (document == nullptr || document->GetDocTemplate() == nullptr) {
        return;
    }
    DocTemplate* docTemplate = document->GetDocTemplate();
    ChildFrame* frame = docTemplate->CreateNewFrame(document, area);
    docTemplate->InitialUpdateFrame(frame);
}

// Lines the minimized windows up along the bottom edge from the left, in the order they were
// created. In a viewport 600 high, two of 160 x 30 go to (0, 570) and (160, 570). There is no
// wrapping to a second row.
void MdiFrame::ArrangeIcons() {
    int x = 0;
    const int bottom = area->viewport()->height();
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (window->isMinimized()) {
            const QSize size = window->size();
            window->move(x, bottom - size.height());
            x += size.width();
        }
    }
}

void MdiFrame::UpdateTitle() {
    QString title = baseTitle;
    if (const QMdiSubWindow* current = area->currentSubWindow()) {
        if (!current->windowTitle().isEmpty()) {
            title += " - " + current->windowTitle();
        }
    }
    // Setting the title raises a WindowTitleChange, and changeEvent calls back here. The
    // comparison ends that loop: the second pass finds the title already right.
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
}

bool MdiFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        const auto* tip = static_cast<QStatusTipEvent*>(event);
        auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        // An empty tip arrives when the pointer leaves an item. Qt's own handling would blank the
        // status bar, so the idle message is shown and the event stops here; tips with text go on
        // to QMainWindow.
        if (bar != nullptr && tip->tip().isEmpty()) {
            bar->showMessage(idleMessage);
            return true;
        }
    }
    return QMainWindow::event(event);
}

// Covers a status bar added after LoadFrame, which had no bar to write to then. A message already
// showing is kept.
void MdiFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (bar != nullptr && bar->currentMessage().isEmpty()) {
        bar->showMessage(idleMessage);
    }
}

void MdiFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A maximized QMdiSubWindow rewrites the main title in its own form; put ours back.
    if (event->type() == QEvent::WindowTitleChange && !baseTitle.isEmpty()) {
        UpdateTitle();
    }
}

// Saving comes first for all documents, and a false result keeps the window open with nothing
// closed yet. Only then are the documents closed.
void MdiFrame::closeEvent(QCloseEvent* event) {
    if (!docManager.SaveAllModified()) {
        event->ignore();
        return;
    }
    docManager.CloseAllDocuments();
    QMainWindow::closeEvent(event);
}

void MdiFrame::BuildMenu(const MenuTemplate& menuTemplate, BuiltMenu& built) {
    built.id = menuTemplate.id;
    for (const MenuItemTemplate& popup : menuTemplate.popups) {
        built.popups.append(BuildPopup(popup.text, popup.items, built));
    }
}

// Builds one popup, calling itself for nested ones, and notes in the menu set the items that later
// updates need. The popup holding ID_FILE_MRU_FILE1 becomes the recent file menu and the one
// holding ID_WINDOW_NEW the window menu, wherever they sit in the template. The menus are children
// of the frame, so they outlive their removal from the menu bar.
QMenu* MdiFrame::BuildPopup(const QString& title, const std::vector<MenuItemTemplate>& items,
                            BuiltMenu& built) {
    auto* menu = new QMenu(title, this);
    for (const MenuItemTemplate& item : items) {
        switch (item.kind) {
        case MenuItemTemplate::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItemTemplate::Kind::Popup:
            menu->addMenu(BuildPopup(item.text, item.items, built));
            break;
        case MenuItemTemplate::Kind::Command: {
            QAction* action = MakeCommandAction(item.text, item.id, menu);
            action->setEnabled(!item.grayed);
            menu->addAction(action);
            built.commands.insert(item.id, action);
            if (item.id == ID_FILE_MRU_FILE1) {
                built.fileMenu = menu;
                built.recentPlaceholder = action;
            } else if (item.id == ID_WINDOW_NEW) {
                built.windowMenu = menu;
            } else if (item.id == ID_VIEW_TOOLBAR || item.id == ID_VIEW_STATUS_BAR) {
                action->setCheckable(true);
                connect(menu, &QMenu::aboutToShow, this, &MdiFrame::UpdateBarChecks);
            }
            break;
        }
        }
    }
    if (built.windowMenu == menu) {
        // The list is rebuilt just before it opens. The lambda keeps a reference to the menu set,
        // so the set must live as long as the frame and not be a temporary.
        connect(menu, &QMenu::aboutToShow, this, [this, &built] { UpdateWindowMenu(built); });
    }
    return menu;
}

QAction* MdiFrame::MakeCommandAction(const QString& text, int id, QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setData(id);
    action->setStatusTip(resources.CommandPrompt(id));
    connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    return action;
}

// Swaps the popups in the bar, and returns early when the right set is already there, since
// UpdateFrameState calls this on every title change or activation. Clearing the bar only detaches
// the popups; it does not delete them.
void MdiFrame::ShowMenu(BuiltMenu& built) {
    if (currentMenuId == built.id && !menuBar()->actions().isEmpty()) {
        return;
    }
    menuBar()->clear();
    for (QMenu* popup : std::as_const(built.popups)) {
        menuBar()->addMenu(popup);
    }
    currentMenuId = built.id;
}

// Brings the menu set, window list and title in line with the child windows present. It may be
// called at any time and any number of times: the set of watched windows keeps each window from
// being connected twice.
void MdiFrame::UpdateFrameState() {
    for (QMdiSubWindow* window : area->subWindowList()) {
        if (!watchedWindows.contains(window)) {
            watchedWindows.insert(window);
            connect(window, &QWidget::windowTitleChanged, this, &MdiFrame::UpdateFrameState);
            // The pointer serves only as a key here, as the window is already being destroyed.
            // Removing it lets a later window at the same address be connected anew.
            connect(window, &QObject::destroyed, this, [this, window] {
                watchedWindows.remove(window);
                ScheduleFrameState();
            });
        }
    }
    if (mainMenu.id != 0 || documentMenu.id != 0) {
        // The document menu shows as soon as one child window exists, and the main menu returns
        // when the last is gone.
        ShowMenu(area->subWindowList().isEmpty() ? mainMenu : documentMenu);
    }
    UpdateWindowMenu(documentMenu);
    UpdateTitle();
}

// Queues the update for the event loop, so it runs after the current deletion or removal has
// unwound. If the frame is destroyed first, Qt drops the call.
void MdiFrame::ScheduleFrameState() {
    QMetaObject::invokeMethod(this, &MdiFrame::UpdateFrameState, Qt::QueuedConnection);
}

void MdiFrame::UpdateWindowMenu(BuiltMenu& built) {
    if (built.windowMenu == nullptr) {
        return;
    }
    // Deleting an action also takes it out of its menu, so the old separator and entries vanish
    // together. With no windows left, not even the separator is put back.
    qDeleteAll(built.windowEntries);
    built.windowEntries.clear();
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty()) {
        return;
    }
    const QMdiSubWindow* current = area->currentSubWindow();
    built.windowEntries.append(built.windowMenu->addSeparator());
    for (int index = 0; index < windows.size(); ++index) {
        QMdiSubWindow* window = windows[index];
        const QString number =
            index < kNumberedWindows ? QString("&%1").arg(index + 1) : QString::number(index + 1);
        QAction* entry = built.windowMenu->addAction(number + " " + Escaped(window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == current);
        entry->setStatusTip("Activate this window");
        // A guarded pointer, because the window may be gone by the time its entry is chosen; the
        // entry then does nothing.
        const QPointer<QMdiSubWindow> target(window);
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target) {
                area->setActiveSubWindow(target);
            }
        });
        built.windowEntries.append(entry);
    }
}

void MdiFrame::UpdateRecentFileMenu(BuiltMenu& built) {
    if (built.fileMenu == nullptr || built.recentPlaceholder == nullptr) {
        return;
    }
    qDeleteAll(built.recentEntries);
    built.recentEntries.clear();
    const RecentFileList& recent = docManager.RecentFiles();
    // The placeholder shows only while the list is empty, but it stays in the menu to mark where
    // the entries go.
    built.recentPlaceholder->setVisible(recent.Entries().isEmpty());
    for (int index = 0; index < recent.Entries().size(); ++index) {
        QAction* entry =
            MakeCommandAction(recent.MenuText(index), ID_FILE_MRU_FILE1 + index, built.fileMenu);
        // Each entry goes in front of the placeholder and so behind the earlier ones, which keeps
        // the list's order. The third file gets ID_FILE_MRU_FILE1 + 2. These entries are not added
        // to the set's commands, so UpdateCommandStates leaves them alone.
        built.fileMenu->insertAction(built.recentPlaceholder, entry);
        built.recentEntries.append(entry);
    }
}

// Ticks the items in both menu sets, so that a swap shows the right state. isHidden is asked and
// not isVisible, which would also be false while the frame itself is not shown.
void MdiFrame::UpdateBarChecks() {
    const auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    for (BuiltMenu* built : {&mainMenu, &documentMenu}) {
        if (QAction* item = FindIn(built->popups, ID_VIEW_TOOLBAR)) {
            item->setChecked(toolBar != nullptr && !toolBar->isHidden());
        }
        if (QAction* item = FindIn(built->popups, ID_VIEW_STATUS_BAR)) {
            item->setChecked(bar != nullptr && !bar->isHidden());
        }
    }
}

void MdiFrame::MapStandardCommands() {
    // Goes through closeEvent, so leaving by the menu asks about modified documents just as
    // closing the window does.
    MapCommand(ID_APP_EXIT, [this] { close(); });
    MapCommand(ID_WINDOW_NEW, [this] { OnWindowNew(); });
    MapCommand(ID_WINDOW_CASCADE, [this] { area->cascadeSubWindows(); });
    MapCommand(ID_WINDOW_TILE_HORZ, [this] { area->tileSubWindows(); });
    MapCommand(ID_WINDOW_ARRANGE, [this] { ArrangeIcons(); });
    MapCommand(ID_VIEW_TOOLBAR, [this] {
        if (toolBar != nullptr) {
            toolBar->setHidden(!toolBar->isHidden());
        }
        UpdateBarChecks();
    });
    MapCommand(ID_VIEW_STATUS_BAR, [this] {
        if (auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            bar->setHidden(!bar->isHidden());
        }
        UpdateBarChecks();
    });
}

// The order counts: the first call may swap the menu set, and the second updates the items of the
// set then in the bar.
void MdiFrame::OnSubWindowActivated(QMdiSubWindow* /*window*/) {
    UpdateFrameState();
    UpdateCommandStates();
}

void MdiFrame::UpdateCommandStates() {
    BuiltMenu* built = Current();
    View* view = ActiveView();
    if (built != nullptr && view != nullptr) {
        // Asked in the order in which RouteCommand offers a command to them. The first that gives
        // an answer decides, even if it is "disabled"; a null document is skipped.
        const CommandTarget* targets[] = {view, view->GetDocument(), ActiveFrame()};
        const auto answer = [&targets](int id) -> std::optional<bool> {
            for (const CommandTarget* target : targets) {
                if (target == nullptr) {
                    continue;
                }
                if (const std::optional<bool> enabled = target->CommandEnabled(id)) {
                    return enabled;
                }
            }
            return std::nullopt;
        };
        for (auto item = built->commands.cbegin(); item != built->commands.cend(); ++item) {
            // When no target answers, the item keeps its present state, such as the grayed one
            // from the template. Without an active view no item is touched at all.
            if (const std::optional<bool> enabled = answer(item.key())) {
                item.value()->setEnabled(*enabled);
            }
        }
        if (toolBar != nullptr) {
            for (QAction* action : toolBar->actions()) {
                // Separators carry no id and are passed over.
                if (!action->data().isValid()) {
                    continue;
                }
                if (const std::optional<bool> enabled = answer(action->data().toInt())) {
                    action->setEnabled(*enabled);
                }
            }
        }
    }
    // Called even when there was no active view, so an override can count on hearing of each
    // update.
    OnCommandStatesUpdated();
}

// Gives the main menu set unless the document set is loaded and showing. Before LoadFrame that set
// has no popups, so lookups simply find nothing.
MdiFrame::BuiltMenu* MdiFrame::Current() {
    return currentMenuId == documentMenu.id && documentMenu.id != 0 ? &documentMenu : &mainMenu;
}

const MdiFrame::BuiltMenu* MdiFrame::Current() const {
    return currentMenuId == documentMenu.id && documentMenu.id != 0 ? &documentMenu : &mainMenu;
}

} // namespace framework
