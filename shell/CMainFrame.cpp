#include "shell/CMainFrame.h"

#include "board_view/CQuorvelView.h"
#include "dialogs/CStatisticsDlg.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/NativePath.h"
#include "document_windows/View.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "settings/GameHistory.h"
#include "shell/Actions.h"
#include "shell/AnalysisPane.h"
#include "shell/CAboutDlg.h"
#include "shell/HelpBrowser.h"
#include "shell/LockKeyIndicators.h"
#include "shell/TurnPane.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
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

QSettings Profile() {
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"),
                     QStringLiteral("Quorvel"));
}

const QString kWindowStateKey = QStringLiteral("Main Window/State");

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : framework::MdiFrame(resources::ProgramResources(), parent),
      history(std::make_unique<GameHistory>()) {
    // A history that cannot be read has been reported; the counts start from zero.
    history->Load();
}

CMainFrame::~CMainFrame() {
    // Where the analysis pane stands, for the next start.
    if (analysisPane != nullptr) {
        Profile().setValue(kWindowStateKey, saveState());
    }
    // The commands first: nothing follows the windows as they close.
    delete commands;
    commands = nullptr;
    // The documents go next, each saving the configuration, then the statistics are saved.
    Documents().CloseAllDocuments();
    // A history that cannot be written has been reported; nothing else to do.
    history->Save();
}

bool CMainFrame::Create() {
    // The status bar first, so that the frame shows its idle text there from the start; the
    // turn pane stands before the lock-key panes.
    turnPane = new TurnPane(statusBar());
    indicators = new LockKeyIndicators(statusBar());
    analysisPane = new AnalysisPane(this);
    addDockWidget(Qt::RightDockWidgetArea, analysisPane);
    analysisPane->hide();
    connect(analysisPane, &AnalysisPane::bestMoveChanged, this, &CMainFrame::ShowAnalysisMark);
    commands = new Actions(*this);
    LoadFrame(resources::IDR_MAINFRAME);
    restoreState(Profile().value(kWindowStateKey).toByteArray());
    setAcceptDrops(true);
    return true;
}

QToolBar* CMainFrame::ToolBar() const {
    return commands != nullptr ? commands->ToolBar() : nullptr;
}

void CMainFrame::ShowTurn() {
    // The game of the active window; with none open, how to start one.
    const framework::View* view = ActiveView();
    turnPane->ShowText(view != nullptr ? view->StatusPaneText() : TurnPane::Text({}));
}

void CMainFrame::OnActiveWindowChanged() {
    // Not while the actions are being made: their menus show before they are all wired.
    if (commands != nullptr) {
        commands->Update();
        ShowTurn();
    }
    if (analysisPane != nullptr) {
        analysisPane->Follow(qobject_cast<CQuorvelDoc*>(ActiveDocument()));
        ShowAnalysisMark();
    }
}

void CMainFrame::ShowAnalysisMark() {
    auto* marked = qobject_cast<CQuorvelView*>(analysisMarked.data());
    framework::View* view = ActiveView();
    auto* active = view != nullptr ? qobject_cast<CQuorvelView*>(view->Widget()) : nullptr;
    if (marked != nullptr && marked != active) {
        marked->ShowAnalysisMark(std::nullopt, 0);
    }
    analysisMarked = active;
    if (active != nullptr) {
        active->ShowAnalysisMark(analysisPane->BestMove(), analysisPane->BestMoveSymbol());
    }
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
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
