// The multiple-document main window: the menu bar that follows the document windows, the
// Window menu, the title and the minimized windows arranged.
#include "tests/document_windows/FrameworkFixture.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

using frameworktest::FrameFixture;

namespace {

// Gives the titles in bar order with their ampersands, so a comparison also checks the order and
// the shortcut letters.
QStringList PopupTitles(QMenuBar* bar) {
    QStringList titles;
    for (QAction* action : bar->actions()) {
        titles << action->text();
    }
    return titles;
}

} // namespace

TEST_F(FrameFixture, DocumentPopupsShowWhileADocumentWindowIsOpenAndGoAfter) {
    QMenuBar* bar = frame->menuBar();
    EXPECT_FALSE(frame->ShowsDocumentMenu());
    EXPECT_EQ(PopupTitles(bar), QStringList{"&File"});
    EXPECT_EQ(frame->GetSubMenu(0), fileMenu);
    // An index past the last pop-up gives null. Position 1 holds the Window menu only while a
    // document window is open.
    EXPECT_EQ(frame->GetSubMenu(1), nullptr);
    Docs().OnFileNew();
    Settle();
    EXPECT_TRUE(frame->ShowsDocumentMenu());
    EXPECT_EQ(PopupTitles(bar), (QStringList{"&File", "&Window"}));
    EXPECT_EQ(frame->GetSubMenu(1), windowMenu);

    // Closing the last document window must bring back the shorter menu bar and the plain title.
    Windows()[0]->close();
    Settle();
    EXPECT_FALSE(frame->ShowsDocumentMenu());
    EXPECT_EQ(PopupTitles(bar), QStringList{"&File"});
    EXPECT_EQ(frame->windowTitle(), "Quorvel");
}

TEST_F(FrameFixture, WindowMenuListsTheWindowsWithTheActiveOneChecked) {
    Docs().OnFileNew();
    Docs().OnFileNew();
    Settle();
    QStringList shown;
    QList<bool> checked;
    // A separator is recorded as "-", so that positions in the list match those in the menu.
    for (QAction* action : windowMenu->actions()) {
        shown << (action->isSeparator() ? "-" : action->text());
        checked << action->isChecked();
    }
    EXPECT_EQ(shown, (QStringList{"&New Window", "&Cascade", "&Tile", "&Arrange Icons", "-",
                                  "&1 Quorve1", "&2 Quorve2"}));
    // One entry for each action, separator included: the seventh is the second document, which was
    // created last and is active.
    EXPECT_EQ(checked, (QList<bool>{false, false, false, false, false, false, true}));

    // Four fixed commands and the separator take indexes 0 to 4, so 5 is the first document's
    // entry.
    windowMenu->actions()[5]->trigger();
    Settle();
    EXPECT_EQ(frame->ActiveDocument()->GetTitle(), "Quorve1");
    EXPECT_EQ(frame->windowTitle(), "Quorvel - Quorve1");
    EXPECT_TRUE(windowMenu->actions()[5]->isChecked());
    EXPECT_FALSE(windowMenu->actions()[6]->isChecked());
}

TEST_F(FrameFixture, ArrangeIconsLinesTheMinimizedWindowsUpAlongTheBottom) {
    Docs().OnFileNew();
    Docs().OnFileNew();
    Settle();
    // Out of their maximized state first, as after Cascade.
    frame->MdiArea()->cascadeSubWindows();
    for (QMdiSubWindow* window : Windows()) {
        window->showMinimized();
    }
    // Called directly, with no Settle after it, so the windows must be in place on return.
    frame->ArrangeIcons();
    const int bottom = frame->MdiArea()->viewport()->height();
    // QRect::bottom() is top plus height minus 1: a window ending at the edge of an area 500 high
    // has bottom 499, hence the 1 added. The same holds for right() in the last check, where the
    // second window starts just after the first.
    EXPECT_EQ(Windows()[0]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(Windows()[1]->geometry().bottom() + 1, bottom);
    EXPECT_EQ(Windows()[0]->geometry().left(), 0);
    EXPECT_EQ(Windows()[1]->geometry().left(), Windows()[0]->geometry().right() + 1);
}
