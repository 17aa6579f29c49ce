// Two windows on one document: what is set or played in one of them shows in both.
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "resources/ResourceIds.h"
#include "shell/Actions.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/DialogClosing.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/RepaintRecorder.h"
#include "tests/support/WidgetImage.h"
#include "tests/support/WindowActivation.h"

#include <QDialog>
#include <QLineEdit>
#include <QSettings>
#include <algorithm>
#include <vector>

using namespace resources;
using testsupport::AppFixture;
using testsupport::ModalAnswerer;
using testsupport::RepaintRecorder;
using testsupport::TypeInto;
using Areas = std::vector<QRect>;

namespace {

// Player 1's red in the cell at (line, column) of the view as it shows it now.
int RedInCell(const CQuorvelView& view, int line, int column) {
    const QPoint corner = QPoint(8 + column * 20, 10 + line * 20) - view.GetScrollPosition();
    const QImage image = testsupport::RenderWidget(*view.viewport());
    int red = 0;
    for (int y = corner.y() + 1; y < corner.y() + 20; ++y) {
        for (int x = corner.x() + 1; x < corner.x() + 20; ++x) {
            red += testsupport::PixelRgb(image, x, y) == 0xFF0000u ? 1 : 0;
        }
    }
    return red;
}

class TwoWindows : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The stones' own repaints, without those of the last move's mark.
        QSettings("Local AppWizard-Generated Applications", "Quorvel")
            .setValue("View Choices/LastMove", false);
    }
    CQuorvelView* ActiveView() const { return dynamic_cast<CQuorvelView*>(Frame()->ActiveView()); }
    // Runs the command in the active window; the answerer has been told what to expect.
    void Command(ModalAnswerer& answerer, QAction* action) const {
        action->trigger();
        EXPECT_TRUE(answerer.WaitDone());
    }
};

} // namespace

TEST_F(TwoWindows, TableAndPlayersSettingsAndMovesOfOneWindowShowInTheOther) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    CQuorvelView* first = ActiveView();
    ASSERT_NE(first, nullptr);
    Frame()->GetActions().windowNew->trigger();
    CQuorvelView* second = ActiveView();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    ASSERT_EQ(second->GetDocument(), first->GetDocument());
    EXPECT_EQ(testsupport::DocumentCount(Frame()), 1);
    EXPECT_EQ(first->GetTotalSize(), QSize(39 * 20 + 16, 24 * 20 + 20));
    EXPECT_EQ(second->GetTotalSize(), QSize(39 * 20 + 16, 24 * 20 + 20));

    // Settings > Table in the second window: both windows scroll over 99 x 99 cells.
    {
        ModalAnswerer answerer;
        answerer.ExpectAction([](QWidget* modal) {
            auto* dialog = testsupport::AsDialog(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Settings - Table");
            ASSERT_TRUE(testsupport::ActivateAndWait(dialog));
            TypeInto(dialog, "columns", "99");
            TypeInto(dialog, "lines", "99");
            testsupport::ClickItem(dialog, "ok");
        });
        Command(answerer, Frame()->GetActions().settingsTable);
    }
    EXPECT_EQ(first->GetTotalSize(), QSize(99 * 20 + 16, 99 * 20 + 20));
    EXPECT_EQ(second->GetTotalSize(), QSize(99 * 20 + 16, 99 * 20 + 20));

    // Settings > Players answered OK in the second window: both windows are repainted whole.
    {
        RepaintRecorder inFirst(*first);
        RepaintRecorder inSecond(*second);
        ModalAnswerer answerer;
        answerer.ExpectAction([](QWidget* modal) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
            qobject_cast<QDialog*>(modal)->accept();
        });
        Command(answerer, Frame()->GetActions().settingsPlayers);
        EXPECT_EQ(inFirst.areas, (Areas{first->viewport()->rect()}));
        EXPECT_EQ(inSecond.areas, (Areas{second->viewport()->rect()}));
    }

    // A game of two people on the table now 99 x 99: player 1's X clicked in the second
    // window is repainted around its cell in the first and drawn there.
    Frame()->GetActions().playDouble->trigger();
    const GameTable& table = first->GetDocument()->GetGame().Board();
    ASSERT_EQ(table.GetColumns(), 99);
    RepaintRecorder inFirst(*first);
    EXPECT_EQ(RedInCell(*first, 4, 6), 0);
    const QPoint centre = QPoint(8 + 6 * 20 + 10, 10 + 4 * 20 + 10) - second->GetScrollPosition();
    QTest::mouseClick(second->viewport(), Qt::LeftButton, {}, centre);
    ASSERT_EQ(table.GetCell(4, 6), 1);
    const QRect aroundCell(QPoint(8 + 5 * 20, 10 + 3 * 20) - first->GetScrollPosition(),
                           QSize(40, 40));
    EXPECT_EQ(inFirst.areas, (Areas{aroundCell}));
    EXPECT_GE(RedInCell(*first, 4, 6), 10);
    EXPECT_GE(RedInCell(*second, 4, 6), 10);
}

TEST_F(TwoWindows, AWindowOpenedDuringAGameTakesTheLastMovesFrameAwayWithTheNextStone) {
    ASSERT_TRUE(StartOnTable(39, 24, 0));
    Frame()->GetActions().viewLastMove->trigger();
    ASSERT_TRUE(Frame()->GetActions().viewLastMove->isChecked());
    CQuorvelView* first = ActiveView();
    Frame()->GetActions().playDouble->trigger();
    QTest::mouseClick(first->viewport(), Qt::LeftButton, {},
                      QPoint(8 + 6 * 20 + 10, 10 + 4 * 20 + 10));
    Frame()->GetActions().windowNew->trigger();
    CQuorvelView* second = ActiveView();
    ASSERT_NE(second, first);
    ASSERT_EQ(second->GetScrollPosition(), QPoint());

    // The O in the new window: the frame leaves the X's cell in both windows.
    RepaintRecorder inFirst(*first);
    RepaintRecorder inSecond(*second);
    QTest::mouseClick(second->viewport(), Qt::LeftButton, {},
                      QPoint(8 + 10 * 20 + 10, 10 + 10 * 20 + 10));
    ASSERT_EQ(first->GetDocument()->GetGame().Board().GetCell(10, 10), 2);
    const QRect framedX(8 + 6 * 20, 10 + 4 * 20, 21, 21);
    const QRect framedO(8 + 10 * 20, 10 + 10 * 20, 21, 21);
    for (const Areas* areas : {&inFirst.areas, &inSecond.areas}) {
        EXPECT_NE(std::find(areas->begin(), areas->end(), framedX), areas->end());
        EXPECT_NE(std::find(areas->begin(), areas->end(), framedO), areas->end());
    }
}
