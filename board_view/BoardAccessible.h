#pragma once

#include <functional>

class QAccessibleEvent;

// The board view as assistive technology sees it: a canvas with the table interface, whose rows
// are the table's lines and whose columns are its columns, each cell named after where it is
// and what it shows ("column 12, line 8, X"), the keyboard cursor's cell as its focus, and after
// the cells one status child whose name tells the last stone placed away from the cursor and
// one notification, the news (board_view/BoardNews.h). Installed once, before the first board
// view is made.
void InstallBoardAccessible();

// Every accessibility event of a board goes through here to Qt, which passes it on only
// while assistive technology listens; the observer, when set, sees each one as it is sent.
void SendBoardEvent(QAccessibleEvent& event);
using BoardEventObserver = std::function<void(const QAccessibleEvent&)>;
void SetBoardEventObserver(BoardEventObserver observer);
