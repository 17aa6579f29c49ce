#include "board_view/BoardNews.h"

#include "board_view/BoardAccessible.h"
#include "board_view/BoardCursor.h"
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"

#include <QAccessible>

BoardNews::BoardNews(CQuorvelView* view) : QObject(view), view(view) {
    InstallBoardAccessible();
}

void BoardNews::CheckCells() {
    if (!changed) {
        return;
    }
    changed = false;
    const CQuorvelDoc* document = view->GetDocument();
    const BoardExtent extent = document != nullptr ? ExtentOf(*document) : BoardExtent{};
    const auto count =
        static_cast<std::size_t>(extent.IsEmpty() ? 0 : extent.lines * extent.columns);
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
    const auto cursor = view->Cursor()->Cell();
    for (std::size_t at = 0; at < count; ++at) {
        if (shown[at] == seen[at]) {
            continue;
        }
        seen[at] = shown[at];
        Notify(static_cast<int>(at), QAccessible::NameChanged);
        if (shown[at] == 0) {
            continue;
        }
        const auto line = static_cast<std::int32_t>(at / static_cast<std::size_t>(extent.columns));
        const auto column =
            static_cast<std::int32_t>(at % static_cast<std::size_t>(extent.columns));
        if (cursor.first != line || cursor.second != column) {
            status =
                PlayerOfCode(*document, shown[at]) + " played " + CellName(line, column, shown[at]);
            Notify(static_cast<int>(count), QAccessible::NameChanged);
        }
    }
}

void BoardNews::Notify(int child, int type) const {
    QAccessibleEvent event(view, static_cast<QAccessible::Event>(type));
    event.setChild(child);
    SendBoardEvent(event);
}
