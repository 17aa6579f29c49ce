#include "shell/CMainFrame.h"

#include "dialogs/CStatisticsDlg.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "settings/GameHistory.h"
#include "shell/ContextHelp.h"
#include "shell/HelpBrowser.h"
#include "shell/LockKeyIndicators.h"
#include "shell/TurnPane.h"
#include "shell/ViewChoiceItems.h"
#include "shell/framework/NativePath.h"
#include "shell/framework/View.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QWhatsThis>

namespace {

QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        // From the percent-encoded bytes: toLocalFile() would turn a byte that is not
        // valid UTF-8 into U+FFFD and name a file that does not exist.
        if (url.isLocalFile()) {
            files << framework::PathFromNative(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
        }
    }
    return files;
}

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : framework::MdiFrame(resources::ProgramResources(), parent),
      history(std::make_unique<GameHistory>()) {
    // A history that cannot be read has been reported; the counts start from zero.
    history->Load();
}

CMainFrame::~CMainFrame() {
    // The documents go first, each saving the configuration, then the statistics are saved.
    Documents().CloseAllDocuments();
    // A history that cannot be written has been reported; nothing else to do.
    history->Save();
}

bool CMainFrame::Create() {
    // The status bar first, so that the frame shows its idle text there from the start; the
    // turn pane stands before the lock-key panes.
    turnPane = new TurnPane(statusBar());
    indicators = new LockKeyIndicators(statusBar());
    LoadFrame(resources::IDR_MAINFRAME, resources::IDR_QUORVTYPE);
    if (CreateToolBar(resources::IDR_MAINFRAME) == nullptr) {
        return false;
    }
    setAcceptDrops(true);
    // The turn pane follows the game of the active window, as the commands do
    // (OnCommandStatesUpdated).
    ShowTurn();

    AddPlatformKeys();

    MapCommand(resources::ID_HELP_FINDER, [this] { OnHelpFinder(); });
    MapCommand(resources::ID_DEFAULT_HELP, [this] { OnHelpFinder(); });
    MapCommand(resources::ID_HELP, [this] { OnHelp(); });
    MapCommand(resources::ID_CONTEXT_HELP, [this] { OnContextHelp(); });
    MapCommand(resources::ID_VIEW_STATISTICS, [this] { OnStatistics(); });
    ConnectViewChoiceItems(*this);
    DescribeCommands();
    return true;
}

void CMainFrame::ShowTurn() {
    // The game of the active window; with none open, how to start one.
    const framework::View* view = ActiveView();
    turnPane->ShowText(view != nullptr ? view->StatusPaneText() : TurnPane::Text({}));
}

void CMainFrame::OnCommandStatesUpdated() {
    ShowTurn();
}

void CMainFrame::AddPlatformKeys() {
    // Ctrl+Q quits as Linux programs do, through File > Exit's own command, so the documents
    // are asked about and closed and the files written as they are from the menu. The key is
    // not in the accelerator table, which leaves it free.
    auto* quit = new QAction(this);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::WindowShortcut);
    connect(quit, &QAction::triggered, this, [this] { RouteCommand(resources::ID_APP_EXIT); });
    addAction(quit);
}

void CMainFrame::OnStatistics() {
    CStatisticsDlg dialog(history->Single(), history->Multi(), this);
    // However the dialog was closed, a confirmed reset takes effect; the last-game dates
    // stay as they were.
    dialog.exec();
    if (!dialog.ResetDone()) {
        return;
    }
    history->Single().games = dialog.Singleplayer().games;
    history->Single().wins = dialog.Singleplayer().wins;
    history->Single().losses = dialog.Singleplayer().losses;
    history->Single().aborts = dialog.Singleplayer().aborts;
    history->Multi().games = dialog.Multiplayer().games;
    history->Multi().wins = dialog.Multiplayer().wins;
    history->Multi().losses = dialog.Multiplayer().losses;
    history->Multi().aborts = dialog.Multiplayer().aborts;
    history->NoteReset();
}

void CMainFrame::ShowHelp(const QString& page) {
    if (help == nullptr) {
        help = new HelpBrowser(this);
    }
    help->ShowTopic(page);
}

void CMainFrame::OnHelp() {
    ShowHelp(ActiveDocument() != nullptr ? "playing.html" : "index.html");
}

void CMainFrame::OnHelpFinder() {
    ShowHelp("index.html");
}

void CMainFrame::OnContextHelp() {
    QWhatsThis::enterWhatsThisMode();
}

void CMainFrame::DescribeCommands() {
    for (QAction* action : findChildren<QAction*>()) {
        bool isCommand = false;
        const int id = action->data().toInt(&isCommand);
        if (isCommand) {
            action->setWhatsThis(ContextHelpText(id));
        }
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    if (files.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop is over: a file that fails says so in a message box, which must
    // not hold up the program the files came from.
    QTimer::singleShot(0, this, [this, files] {
        for (const QString& file : files) {
            Documents().OpenDocumentFile(file);
        }
    });
}
