// View > Move Numbers and Coordinates, and the Play commands of the game as a record: Redo, Copy
// Moves and Paste Moves, and the review of the finished game, stepped by keys that no other command
// uses.
#include "board_view/CQuorvelView.h"
#include "board_view/ViewChoices.h"
#include "document/CQuorvelDoc.h"
#include "document_windows/DocManager.h"
#include "document_windows/MessageBox.h"
#include "game_session/Game.h"
#include "game_session/MoveString.h"
#include "shell/Actions.h"
#include "shell/CMainFrame.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace {

// Both parts go in unescaped as rich text, so a "<" or "&" in a translation is read as markup. The
// two-argument arg() fills both places in one pass, so a "%2" inside the title would stay as it
// is.
QString HelpText(const QString& title, const QString& text) {
    return QString("<b>%1</b><p>%2</p>").arg(title, text);
}

} // namespace

// Only creates the actions and their texts. It has to run before ConnectRecordActions and
// UpdateRecordActions, which use these pointers without checking them.
void Actions::MakeRecordActions() {
    const auto make = [this](const QString& text, const QList<QKeySequence>& keys,
                             const QString& prompt, const QString& help) {
        auto* action = new QAction(text, this);
        // An empty key list makes a command without a shortcut. A shortcut works only through a
        // widget that holds its action, so an action with keys is added to the frame and answers
        // throughout the frame's window.
        if (!keys.isEmpty()) {
            action->setShortcuts(keys);
            action->setShortcutContext(Qt::WindowShortcut);
            frame.addAction(action);
        }
        action->setStatusTip(prompt);
        action->setWhatsThis(help);
        return action;
    };
    viewMoveNumbers =
        make(tr("Move &Numbers"), {}, tr("Show each stone's move number in its cell"),
             HelpText(tr("Move Numbers"),
                      tr("Shows in each stone's cell the number of its move, in the order "
                         "played. Your choice is kept for the next time.")));
    viewCoordinates = make(
        tr("&Coordinates"), {}, tr("Show the column letters and the line numbers"),
        HelpText(tr("Coordinates"),
                 tr("Shows the column letters (A at the left, after Z come AA, AB ...) along the "
                    "top of the table and the line numbers (1 at the bottom) down its left, as "
                    "Copy Moves writes the moves. Your choice is kept for the next time.")));
    // A click flips the check mark by itself; the handler in ConnectRecordActions flips the stored
    // choice, and UpdateRecordActions sets the mark from that choice again.
    for (QAction* check : {viewMoveNumbers, viewCoordinates}) {
        check->setCheckable(true);
    }
    // The text after the tab is only what the menu displays; the keys that work are those in the
    // list. Change both together. Here the menu names Ctrl+Y, while Ctrl+Shift+Z works too.
    playRedo = make(
        tr("&Redo\tCtrl+Y"),
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        tr("Play again the moves taken back"),
        HelpText(tr("Redo"), tr("Plays again the moves taken back, one Take Back at a time: "
                                "against the computer your move with its answer, between two "
                                "people one move. Once another move is played, the moves taken "
                                "back are gone.")));
    playCopyMoves =
        make(tr("&Copy Moves"), {}, tr("Copy the moves of the game as text"),
             HelpText(tr("Copy Moves"),
                      tr("Copies the moves of the game in the order played to the clipboard, as a "
                         "move string such as h8i9j10: the column's letter, a the leftmost, then "
                         "the line's number, 1 the bottom line.")));
    playPasteMoves =
        make(tr("&Paste Moves"), {}, tr("Start a game of two people from moves as text"),
             HelpText(tr("Paste Moves"),
                      tr("Starts a game between two people from the move string on the "
                         "clipboard, its moves played in order on the table of the settings. "
                         "Not available during a game.")));
    playReview =
        make(tr("Re&view Last Game"), {}, tr("Look at the game that ended, move by move"),
             HelpText(tr("Review Last Game"),
                      tr("Opens the game that ended last in a window of its own, on its final "
                         "position. Nothing can be played there: step through its moves with "
                         "Alt+Left and Alt+Right, Alt+Home and Alt+End.")));
    reviewBack = make(tr("Step &Back\tAlt+Left"), {QKeySequence(Qt::ALT | Qt::Key_Left)},
                      tr("Show the reviewed game one move earlier"),
                      HelpText(tr("Step Back"), tr("Takes the last stone shown off the table of "
                                                   "the game reviewed.")));
    reviewForward =
        make(tr("Step &Forward\tAlt+Right"), {QKeySequence(Qt::ALT | Qt::Key_Right)},
             tr("Show the reviewed game one move later"),
             HelpText(tr("Step Forward"), tr("Places the next stone of the game reviewed.")));
    reviewFirst =
        make(tr("First M&ove\tAlt+Home"), {QKeySequence(Qt::ALT | Qt::Key_Home)},
             tr("Show the reviewed game before its first move"),
             HelpText(tr("First Move"), tr("Shows the table of the game reviewed before its "
                                           "first move.")));
    reviewLast = make(tr("Final Pos&ition\tAlt+End"), {QKeySequence(Qt::ALT | Qt::Key_End)},
                      tr("Show the reviewed game after its last move"),
                      HelpText(tr("Final Position"),
                               tr("Shows the table of the game reviewed after its last move.")));
}

void Actions::ConnectRecordActions() {
    // The view is looked up when the command is triggered, not when it is connected, so one
    // connection serves whichever game is active then; without a game view nothing happens. The
    // command is captured by value because the parameter is gone once this helper returns.
    const auto onGame = [this](QAction* action, const std::function<void(Game&)>& command) {
        connect(action, &QAction::triggered, this, [this, command] {
            if (CQuorvelView* view = ActiveGameView()) {
                view->GetDocument()->Act(view, command);
            }
        });
    };
    // The handlers capture the shared object itself, not this local name for it, so they stay
    // valid after the function returns. They listen to triggered, which setChecked does not emit;
    // setting the marks in UpdateRecordActions therefore cannot flip a choice back.
    ViewChoices& choices = ViewChoices::Shared();
    connect(viewMoveNumbers, &QAction::triggered, &choices,
            [&choices] { choices.SetMoveNumbers(!choices.MoveNumbers()); });
    connect(viewCoordinates, &QAction::triggered, &choices,
            [&choices] { choices.SetCoordinates(!choices.Coordinates()); });
    onGame(playRedo, [](Game& game) { game.Redo(); });
    // A step counts the moves shown: 0 is the table before the first move, ReviewLength() the
    // final position. In a game of 5 moves shown at step 5, this goes to step 4. The steps below 0
    // and beyond the end are kept out by UpdateRecordActions, which disables the commands there,
    // and a disabled action ignores its keys too.
    onGame(reviewBack, [](Game& game) { game.ReviewTo(game.ReviewStep() - 1); });
    onGame(reviewForward, [](Game& game) { game.ReviewTo(game.ReviewStep() + 1); });
    onGame(reviewFirst, [](Game& game) { game.ReviewTo(0); });
    onGame(reviewLast, [](Game& game) { game.ReviewTo(game.ReviewLength()); });
    connect(playCopyMoves, &QAction::triggered, this, [this] {
        CQuorvelView* view = ActiveGameView();
        if (view == nullptr) {
            return;
        }
        // A move string tells stones only by their order of play, so a game whose record lacks
        // some of its stones gets a message instead, and the clipboard keeps what it held.
        if (!view->GetDocument()->GetGame().RecordHoldsEveryStone()) {
            framework::AppMessageBox(CQuorvelDoc::kWithoutOrder());
            return;
        }
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(WriteMoveString(view->GetDocument()->GetGame().Record())));
    });
    connect(playPasteMoves, &QAction::triggered, this, [this] {
        // The clipboard is read at the moment of the command and its text passed on unchanged,
        // empty when it holds no text; judging it is left to PasteMoves.
        if (CQuorvelView* view = ActiveGameView()) {
            view->GetDocument()->PasteMoves(view,
                                            QGuiApplication::clipboard()->text().toStdString());
        }
    });
    connect(playReview, &QAction::triggered, this, [this] {
        CQuorvelView* view = ActiveGameView();
        // LastFinished() is dereferenced below, so it is checked here as well as in
        // UpdateRecordActions.
        if (view == nullptr || !view->GetDocument()->GetGame().LastFinished()) {
            return;
        }
        // The record and the title are copied before the new document is made, so the callback
        // needs neither the view nor its document.
        const GameRecord finished = *view->GetDocument()->GetGame().LastFinished();
        const QString of = view->GetDocument()->GetTitle();
        // The callback holds references to the two locals above, so it must run before this
        // handler ends. It returns false for a document of another kind.
        frame.Documents().NewDocumentWith([&finished, &of](framework::Document* document) {
            auto* review = qobject_cast<CQuorvelDoc*>(document);
            if (review == nullptr) {
                return false;
            }
            review->StartReview(finished, of);
            return true;
        });
    });
}

void Actions::UpdateRecordActions() {
    viewMoveNumbers->setChecked(ViewChoices::Shared().MoveNumbers());
    viewCoordinates->setChecked(ViewChoices::Shared().Coordinates());
    const CQuorvelView* view = ActiveGameView();
    // Without an active game view this stays null, which disables every command here but the two
    // check marks.
    const Game* game = view != nullptr ? &view->GetDocument()->GetGame() : nullptr;
    const bool review = game != nullptr && game->IsReview();
    playRedo->setEnabled(game != nullptr && game->CanRedo());
    playCopyMoves->setEnabled(game != nullptr && !game->Moves().empty());
    playPasteMoves->setEnabled(game != nullptr && !game->IsGameInProgress() && !review);
    playReview->setEnabled(game != nullptr && game->LastFinished().has_value() &&
                           !game->ResultsPending());
    // In a review of 3 moves, step 0 allows only the two forward commands, step 3 only the two
    // backward ones, and steps 1 and 2 all four. A review without moves allows none.
    reviewBack->setEnabled(review && game->ReviewStep() > 0);
    reviewFirst->setEnabled(review && game->ReviewStep() > 0);
    reviewForward->setEnabled(review && game->ReviewStep() < game->ReviewLength());
    reviewLast->setEnabled(review && game->ReviewStep() < game->ReviewLength());
    // Nothing is played on a review, and its table is the game's.
    if (review) {
        // This only switches commands off. Whatever enables them has to do so earlier in the same
        // update, or it would undo this.
        for (QAction* action :
             {playSingle, playDouble, playMultiplayer, playAbort, settingsPlayers, settingsTable}) {
            action->setEnabled(false);
        }
    }
}
