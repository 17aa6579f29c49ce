#include "board_view/BoardNews.h"

#include "board_view/BoardAccessible.h"
#include "board_view/BoardCursor.h"
#include "board_view/CQuorvelView.h"
#include "board_view/TurnOfGame.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"

#include <QAccessible>
#include <QCoreApplication>
#include <utility>

// The view is also the QObject parent, so it deletes this object along with itself.
BoardNews::BoardNews(CQuorvelView* view) : QObject(view), view(view) {
    InstallBoardAccessible();
}

void BoardNews::NoteChange() {
    changed = true;
    if (!checkQueued) {
        checkQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                checkQueued = false;
                CheckCells();
            },
            Qt::QueuedConnection);
    }
}

void BoardNews::CheckCells() {
    if (!changed && changedCells.empty()) {
        return;
    }
    const CQuorvelDoc* document = view->GetDocument();
    CheckPhase(document);
    const BoardExtent extent = document != nullptr ? ExtentOf(*document) : BoardExtent{};
    const bool sameCells = extent.lines == seenExtent.lines &&
                           extent.columns == seenExtent.columns && document != nullptr;
    if (changed || !sameCells) {
        changed = false;
        changedCells.clear();
        CompareAll(document, extent);
        return;
    }
    // In the order the stones came, so that the status ends on the last of them.
    for (const TableCell cell : changedCells) {
        if (!extent.IsEmpty() && cell.line >= 0 && cell.column >= 0 && cell.line < extent.lines &&
            cell.column < extent.columns) {
            const auto at =
                static_cast<std::size_t>(cell.line) * static_cast<std::size_t>(extent.columns) +
                static_cast<std::size_t>(cell.column);
            Compare(*document, at, ShownCode(*document, cell.line, cell.column));
        }
    }
    changedCells.clear();
}

// The first look at a table with cells takes the reset path, since seenExtent starts at 0 by 0:
// stones already there are remembered without being told as played.
void BoardNews::CompareAll(const CQuorvelDoc* document, BoardExtent extent) {
    // No document has no cells.
    const auto count = static_cast<std::size_t>(
        extent.IsEmpty() || document == nullptr ? 0 : extent.lines * extent.columns);
    std::vector<std::int32_t> shown(count, 0);
    for (std::size_t at = 0; at < count; ++at) {
        const auto line = static_cast<std::int32_t>(at / static_cast<std::size_t>(extent.columns));
        const auto column =
            static_cast<std::int32_t>(at % static_cast<std::size_t>(extent.columns));
        shown[at] = ShownCode(*document, line, column);
    }
    if (extent.lines != seenExtent.lines || extent.columns != seenExtent.columns) {
        // Other cells altogether: the table is read again, not cell by cell.
        seenExtent = extent;
        seen = std::move(shown);
        QAccessibleTableModelChangeEvent reset(view, QAccessibleTableModelChangeEvent::ModelReset);
        SendBoardEvent(reset);
        return;
    }
    for (std::size_t at = 0; at < count; ++at) {
        Compare(*document, at, shown[at]);
    }
}

void BoardNews::Compare(const CQuorvelDoc& document, std::size_t at, std::int32_t shown) {
    if (shown == seen[at]) {
        return;
    }
    const std::int32_t before = std::exchange(seen[at], shown);
    Notify(static_cast<int>(at), QAccessible::NameChanged);
    const auto columns = static_cast<std::size_t>(seenExtent.columns);
    const auto line = static_cast<std::int32_t>(at / columns);
    const auto column = static_cast<std::int32_t>(at % columns);
    if (shown == 0) {
        if (document.GetGame().IsReview()) {
            // A review stepped back: the stone that went is told as the one that came would be.
            //: A screen reader's news of a review stepped back: the cell as it was read.
            status = QCoreApplication::translate("BoardNews", "Back before %1")
                         .arg(CellName(line, column, before));
            Notify(static_cast<int>(seen.size()), QAccessible::NameChanged);
            Announce(status);
        } else if (before != 0 && document.IsGameInProgress()) {
            // A table emptied after its game is no news; a stone gone during one was taken back.
            //: A stone taken back, told to a screen reader: %1 its cell ("column 3, line 1, X").
            Announce(QCoreApplication::translate("BoardNews", "Taken back: %1")
                         .arg(CellName(line, column, before)));
        }
        return;
    }
    if (view->Cursor()->Cell() != TableCell{line, column}) {
        //: A screen reader's news of a move: the player, then the cell as it is read.
        status = QCoreApplication::translate("BoardNews", "%1 played %2")
                     .arg(PlayerOfCode(document, shown), CellName(line, column, shown));
        Notify(static_cast<int>(seen.size()), QAccessible::NameChanged);
        Announce(status);
    } else {
        Announce(CellName(line, column, shown));
    }
}

void BoardNews::CheckPhase(const CQuorvelDoc* document) {
    using Phase = TurnFacts::Phase;
    const TurnFacts facts = document != nullptr ? TurnOfGame(document->GetGame()) : TurnFacts{};
    const bool playing = facts.phase == Phase::ToMove || facts.phase == Phase::Thinking;
    // A window opened on a game already in progress has no start to tell.
    if (phase.has_value() && *phase == Phase::NoGame && playing) {
        //: A game has started, told to a screen reader: %1 is whose move it is
        //: ("Player 1 (X) to move, move 1").
        Announce(QCoreApplication::translate("BoardNews", "Game started: %1").arg(TurnText(facts)));
    }
    if (phase.has_value() && *phase != Phase::Over && facts.phase == Phase::Over) {
        Announce(TurnText(facts));
    }
    phase = facts.phase;
}

void BoardNews::Announce(const QString& text) {
    if (pending.isEmpty()) {
        // Once the command has been handled, as one notification.
        QMetaObject::invokeMethod(
            this, [this] { TellNews(); }, Qt::QueuedConnection);
    }
    pending.append(text);
}

void BoardNews::TellRefused(std::int32_t line, std::int32_t column) {
    const CQuorvelDoc* document = view->GetDocument();
    if (document == nullptr) {
        return;
    }
    const TurnFacts facts = TurnOfGame(document->GetGame());
    if (facts.phase == TurnFacts::Phase::ToMove) {
        //: Space on a cell that holds a stone, told to a screen reader: %1 the cell
        //: ("column 3, line 1, X").
        Announce(QCoreApplication::translate("BoardNews", "Not free: %1")
                     .arg(CellName(line, column, ShownCode(*document, line, column))));
    } else if (facts.phase == TurnFacts::Phase::NoGame) {
        //: Space with no game, told to a screen reader: %1 the keys that start one.
        Announce(QCoreApplication::translate("BoardNews", "No game in progress. %1")
                     .arg(TurnText(facts)));
    } else {
        Announce(TurnText(facts));
    }
}

void BoardNews::TellHint(TableCell cell) {
    //: The cell a hint proposes, told to a screen reader, counted from 1.
    Announce(QCoreApplication::translate("BoardNews", "Hint: column %1, line %2")
                 .arg(cell.column + 1)
                 .arg(cell.line + 1));
}

void BoardNews::TellNews() {
    if (pending.isEmpty()) {
        return;
    }
    news = pending.join(QStringLiteral(". "));
    pending.clear();
    const CQuorvelDoc* document = view->GetDocument();
    const BoardExtent extent = document != nullptr ? ExtentOf(*document) : BoardExtent{};
    if (extent.IsEmpty()) {
        return;
    }
    Notify(extent.lines * extent.columns + 1, QAccessible::ObjectShow);
}

void BoardNews::Notify(int child, int type) const {
    QAccessibleEvent event(view, static_cast<QAccessible::Event>(type));
    event.setChild(child);
    SendBoardEvent(event);
}
