/*
 * Keeps the menu bar, Window menu, title and idle status text in step with the document windows in
 * a QMdiArea. Signals from the area, the document manager, documents and subwindows lead to
 * UpdateFrameState, which refreshes these parts and then calls OnActiveWindowChanged so a derived
 * frame can adjust its commands. Removals reach it through a queued call. The recent-file entries
 * are rebuilt separately, whenever their list changes. The program hands in its menus, and they
 * must stay alive while the frame shows them.
 */
#include "document_windows/MdiFrame.h"

#include "document_windows/ChildFrame.h"
#include "document_windows/DocTemplate.h"
#include "document_windows/Document.h"
#include "document_windows/ResourceSource.h"
#include "document_windows/StandardIds.h"
#include "document_windows/View.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace framework {

namespace {

// Windows 1 to 9 get their digit as a mnemonic; "&10" would clash with the 1 of the first window,
// so the tenth is a plain "10".
constexpr int kNumberedWindows = 9;

// A single "&" in menu text marks a mnemonic, so a title "A&B" is passed as "A&&B" to be shown as
// written.
QString Escaped(QString text) {
    return text.replace("&", "&&");
}

} // namespace

MdiFrame::MdiFrame(const ResourceSource& resources, QWidget* parent)
    : QMainWindow(parent), resources(resources), area(new QMdiArea(this)) {
    setCentralWidget(area);
    docManager.SetMdiArea(area);
    docManager.SetDialogParent(this);
    idleMessage = resources.String(IDS_IDLE_MESSAGE);

    connect(area, &QMdiArea::subWindowActivated, this, &MdiFrame::OnSubWindowActivated);
    connect(&docManager, &DocManager::documentAdded, this, [this](Document* document) {
        connect(document, &Document::viewsChanged, this, &MdiFrame::UpdateFrameState);
        connect(document, &Document::commandStatesChanged, this, [this, document] {
            // Changes in a background document do not affect the commands, which follow the active
            // one.
            if (ActiveDocument() == document) {
                OnActiveWindowChanged();
            }
        });
        UpdateFrameState();
    });
    // Document's destructor reports its removal while it is still running, so the refresh is
    // queued until that teardown is over.
    connect(&docManager, &DocManager::documentRemoved, this, &MdiFrame::ScheduleFrameState);
    connect(&docManager.RecentFiles(), &RecentFileList::changed, this,
            &MdiFrame::UpdateRecentFileMenu);
}

MdiFrame::~MdiFrame() {
    // Done here, while the members used by the signal handlers still exist; the area, a child
    // widget, is deleted only later by the base class.
    docManager.CloseAllDocuments();
}

void MdiFrame::LoadFrame(int titleId) {
    baseTitle = resources.String(titleId);
    setWindowIcon(resources.Icon(titleId));
    UpdateFrameState();
    // Looked up instead of calling statusBar(), which would create a bar in a frame that has none.
    if (auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        bar->showMessage(idleMessage);
    }
}

void MdiFrame::SetMenus(QList<QMenu*> noDocument, QList<QMenu*> withDocument) {
    noDocumentMenus = std::move(noDocument);
    documentMenus = std::move(withDocument);
    // Makes ShowMenu rebuild the bar even if the choice between the two sets is unchanged.
    menusShown = false;
    UpdateFrameState();
}

void MdiFrame::SetWindowMenu(QMenu* menu) {
    windowMenu = menu;
    // Refreshed again on opening, so the list and its check mark are current when the user sees
    // them.
    connect(menu, &QMenu::aboutToShow, this, &MdiFrame::UpdateWindowMenu);
    UpdateWindowMenu();
}

void MdiFrame::SetRecentFilePlace(QAction* placeholder) {
    recentPlaceholder = placeholder;
    UpdateRecentFileMenu();
}

ChildFrame* MdiFrame::ActiveFrame() const {
    // currentSubWindow still names a window while the application is inactive, so commands keep
    // their target. The cast gives nullptr for no window or one that is not a ChildFrame.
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

QMenu* MdiFrame::GetSubMenu(int position) const {
    const QList<QMenu*>& popups = showsDocumentMenu ? documentMenus : noDocumentMenus;
    return position >= 0 && position < popups.size() ? popups[position] : nullptr;
}

void MdiFrame::OnWindowNew() {
    Document* document = ActiveDocument();
    if (document == nullptr || document->GetDocTemplate() == nullptr) {
        return;
    }
    DocTemplate* docTemplate = document->GetDocTemplate();
    // Adds a second view to the same document, which then stays open until its last window closes.
    ChildFrame* frame = docTemplate->CreateNewFrame(document, area);
    docTemplate->InitialUpdateFrame(frame);
}

void MdiFrame::ArrangeIcons() {
    int x = 0;
    const int bottom = area->viewport()->height();
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (window->isMinimized()) {
            const QSize size = window->size();
            // Places each icon to the right of the previous one: two windows of 160 by 30 in a
            // viewport 600 high go to (0, 570) and (160, 570).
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
    // Setting a title raises WindowTitleChange, which brings changeEvent back here; the comparison
    // ends that loop. With base "Quorvel" and active window "Quorve1" the result is "Quorvel -
    // Quorve1".
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
}

bool MdiFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        const auto* tip = static_cast<QStatusTipEvent*>(event);
        auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        // An empty tip means nothing is pointed at any more. The base class would clear the bar,
        // so the event is handled here; tips with text go on to it.
        if (bar != nullptr && tip->tip().isEmpty()) {
            bar->showMessage(idleMessage);
            return true;
        }
    }
    return QMainWindow::event(event);
}

void MdiFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    // Fills only an empty bar, so a message already showing is kept.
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

void MdiFrame::closeEvent(QCloseEvent* event) {
    // All questions come before any closing, so cancelling at one document leaves every window
    // open.
    if (!docManager.SaveAllModified()) {
        event->ignore();
        return;
    }
    docManager.CloseAllDocuments();
    QMainWindow::closeEvent(event);
}

void MdiFrame::ShowMenu(bool withDocument) {
    // menusShown covers the first call: showsDocumentMenu starts as false, which would look as if
    // the no-document set were already in place.
    if (menusShown && showsDocumentMenu == withDocument) {
        return;
    }
    // Only takes the pop-ups off the bar; QMenuBar does not own menus added this way, so they can
    // be shown again.
    menuBar()->clear();
    for (QMenu* popup :
         withDocument ? std::as_const(documentMenus) : std::as_const(noDocumentMenus)) {
        menuBar()->addMenu(popup);
    }
    showsDocumentMenu = withDocument;
    menusShown = true;
}

void MdiFrame::UpdateFrameState() {
    for (QMdiSubWindow* window : area->subWindowList()) {
        // This runs on every refresh, so the set keeps a window from being connected twice and one
        // title change from causing several updates.
        if (!watchedWindows.contains(window)) {
            watchedWindows.insert(window);
            connect(window, &QWidget::windowTitleChanged, this, &MdiFrame::UpdateFrameState);
            connect(window, &QObject::destroyed, this, [this, window] {
                // The pointer serves only as a key here. Dropping it lets a later window at the
                // same address be watched as new.
                watchedWindows.remove(window);
                ScheduleFrameState();
            });
        }
    }
    ShowMenu(!area->subWindowList().isEmpty());
    UpdateWindowMenu();
    UpdateTitle();
    // A window that went leaves the commands to the one now active, or to none.
    OnActiveWindowChanged();
}

void MdiFrame::ScheduleFrameState() {
    QMetaObject::invokeMethod(this, &MdiFrame::UpdateFrameState, Qt::QueuedConnection);
}

void MdiFrame::UpdateWindowMenu() {
    // Deleting an action also takes it out of its menu. The separator is in the list too, so no
    // stray one is left when the last window closes.
    qDeleteAll(windowEntries);
    windowEntries.clear();
    const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
    if (windowMenu == nullptr || windows.isEmpty()) {
        return;
    }
    const QMdiSubWindow* current = area->currentSubWindow();
    windowEntries.append(windowMenu->addSeparator());
    for (int index = 0; index < windows.size(); ++index) {
        QMdiSubWindow* window = windows[index];
        const QString number =
            index < kNumberedWindows ? QString("&%1").arg(index + 1) : QString::number(index + 1);
        QAction* entry = windowMenu->addAction(number + " " + Escaped(window->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(window == current);
        entry->setStatusTip(tr("Activate this window"));
        // The entry can outlive its window until the next refresh, so the target is a guarded
        // pointer that becomes null.
        const QPointer<QMdiSubWindow> target(window);
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target) {
                area->setActiveSubWindow(target);
            }
        });
        windowEntries.append(entry);
    }
}

void MdiFrame::UpdateRecentFileMenu() {
    qDeleteAll(recentEntries);
    recentEntries.clear();
    if (recentPlaceholder == nullptr) {
        return;
    }
    const RecentFileList& recent = docManager.RecentFiles();
    // The placeholder is only hidden, not removed, because it also marks where the entries are
    // inserted.
    recentPlaceholder->setVisible(recent.Entries().isEmpty());
    QList<QMenu*> menus;
    for (QObject* holder : recentPlaceholder->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder)) {
            menus << menu;
        }
    }
    for (int index = 0; index < recent.Entries().size(); ++index) {
        // Owned by the frame, since one action may sit in several menus at once.
        auto* entry = new QAction(recent.MenuText(index), this);
        entry->setStatusTip(recentPlaceholder->statusTip());
        entry->setWhatsThis(recentPlaceholder->whatsThis());
        // The index matches the list because each change signal rebuilds all entries.
        connect(entry, &QAction::triggered, this,
                [this, index] { docManager.OpenRecentFile(index); });
        for (QMenu* menu : menus) {
            // Inserting each entry just before the placeholder keeps list order: 0, 1, 2,
            // placeholder.
            menu->insertAction(recentPlaceholder, entry);
        }
        recentEntries.append(entry);
    }
}

// The argument is not needed: the refresh asks the area for its current window, which also covers
// the null sent when none is active.
void MdiFrame::OnSubWindowActivated(QMdiSubWindow* /*window*/) {
    UpdateFrameState();
}

} // namespace framework
