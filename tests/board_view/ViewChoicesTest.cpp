// View > Last Move and View > Large Symbols on the real window: check items chosen with the
// mouse, kept in the program's profile and not in the configuration file, and the board
// drawn with them.
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "shell/Actions.h"
#include "shell/TurnPane.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/WidgetImage.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>
#include <QWhatsThis>
#include <utility>

using testsupport::AppFixture;

namespace {

class ViewChoicesItems : public AppFixture {
protected:
    const Actions& Commands() const { return Frame()->GetActions(); }

    // Opens the View menu from the menu bar and clicks the item, as the user does.
    void ChooseFromViewMenu(QAction* item) const {
        QMenuBar* bar = Frame()->menuBar();
        QMenu* view = Frame()->GetSubMenu(1);
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(view->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
        QTest::mouseClick(view, Qt::LeftButton, {}, view->actionGeometry(item).center());
        QCoreApplication::processEvents();
    }

    QImage Board() const {
        auto* view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
        return testsupport::RenderWidget(*view->viewport());
    }

    static QVariant Profile(const char* key) {
        return QSettings("Local AppWizard-Generated Applications", "Quorvel")
            .value(QString("View Choices/") + key);
    }
};

// The rows of player 1's red ink inside the cell at line 3, column 4 of a view that is not
// scrolled.
int InkRows(const QImage& board) {
    int top = -1;
    int bottom = -1;
    for (int y = 71; y < 90; ++y) {
        for (int x = 89; x < 108; ++x) {
            if (testsupport::PixelRgb(board, x, y) == 0xFF0000u) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

} // namespace

TEST_F(ViewChoicesItems, AreCheckItemsKeptInTheProfileAcrossStartsAndNotInTheConfiguration) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    ASSERT_NE(Commands().viewLastMove, nullptr);
    EXPECT_TRUE(Commands().viewLastMove->isCheckable());
    EXPECT_TRUE(Commands().viewLargeSymbols->isCheckable());
    EXPECT_TRUE(Commands().viewLastMove->isChecked());
    EXPECT_FALSE(Commands().viewLargeSymbols->isChecked());

    ChooseFromViewMenu(Commands().viewLargeSymbols);
    ChooseFromViewMenu(Commands().viewLastMove);
    EXPECT_TRUE(Commands().viewLargeSymbols->isChecked());
    EXPECT_FALSE(Commands().viewLastMove->isChecked());
    EXPECT_EQ(Profile("LargeSymbols"), true);
    EXPECT_EQ(Profile("LastMove"), false);

    // Beside the recent files, which stay as they were; the configuration keeps its bytes.
    app.reset();
    EXPECT_EQ(ReadData("quorvel.ini"), DefaultConfiguration());
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Commands().viewLargeSymbols->isChecked());
    EXPECT_FALSE(Commands().viewLastMove->isChecked());
    ChooseFromViewMenu(Commands().viewLargeSymbols);
    EXPECT_FALSE(Commands().viewLargeSymbols->isChecked());
    EXPECT_EQ(Profile("LargeSymbols"), false);
}

TEST_F(ViewChoicesItems, LargeSymbolsRedrawTheBoardAtOnce) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    testsupport::PressInDocument(Frame(), Qt::Key_F3);
    auto* view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(8 + 4 * 20 + 10, 10 + 3 * 20 + 10));
    QCoreApplication::processEvents();
    const int small = InkRows(Board());
    EXPECT_EQ(small, 9);

    ChooseFromViewMenu(Commands().viewLargeSymbols);
    EXPECT_GT(InkRows(Board()), 10);
    ChooseFromViewMenu(Commands().viewLargeSymbols);
    EXPECT_EQ(InkRows(Board()), small);
}

TEST_F(ViewChoicesItems, TheNewCommandsAndTheTurnPaneExplainThemselves) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    const std::pair<QAction*, const char*> topics[] = {
        {Commands().viewLastMove, "<b>Last Move</b>"},
        {Commands().viewLargeSymbols, "<b>Large Symbols</b>"},
        {Commands().playTakeBack, "<b>Take Back</b>"},
        {Commands().playHint, "<b>Hint</b>"}};
    for (const auto& [item, title] : topics) {
        EXPECT_TRUE(item->whatsThis().startsWith(title)) << title;
    }
    // Shift+F1 once a move can be taken back, then a click on the toolbar's Take Back: its
    // explanation shows, and nothing is taken back.
    QAction* takeBack = nullptr;
    for (QAction* action : Frame()->ToolBar()->actions()) {
        if (action == Commands().playTakeBack) {
            takeBack = action;
        }
    }
    ASSERT_NE(takeBack, nullptr);
    EXPECT_TRUE(takeBack->whatsThis().startsWith("<b>Take Back</b>"));
    testsupport::PressInDocument(Frame(), Qt::Key_F3);
    auto* view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(8 + 4 * 20 + 10, 10 + 3 * 20 + 10));
    QCoreApplication::processEvents();
    ASSERT_TRUE(takeBack->isEnabled());
    testsupport::PressInDocument(Frame(), QKeyCombination(Qt::ShiftModifier, Qt::Key_F1));
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    QTest::mouseClick(Frame()->ToolBar()->widgetForAction(takeBack), Qt::LeftButton);
    QCoreApplication::processEvents();
    bool shown = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        shown = shown || (QByteArray(widget->metaObject()->className()) == "QWhatsThat" &&
                          widget->isVisible());
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    QWhatsThis::hideText();
    EXPECT_EQ(view->GetDocument()->GetGame().Moves().size(), 1u);
    EXPECT_TRUE(Frame()->Turn()->whatsThis().startsWith("<b>Whose turn</b>"));
}
