// View > Statistics on the real main window: the figures per tab, the win rate and Reset.
#include "dialogs/CStatisticsDlg.h"
#include "resources/ResourceIds.h"
#include "settings/GameHistory.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/DialogClosing.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WindowActivation.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <climits>
#include <string>
#include <tuple>

using namespace resources;
using testsupport::AppFixture;
using testsupport::AsDialog;
using testsupport::Item;
using testsupport::ModalAnswerer;

namespace {

// The six value fields of the tab in view: games, wins, losses, aborts, win rate, last game.
QStringList Figures(QWidget* modal) {
    QStringList figures;
    // The labels are looked up by the same six names whichever tab is showing, so a test must
    // click the wanted tab before it calls this. The order here fixes the indexes tests use: [0]
    // is games and [4] the win rate.
    for (const char* name : {"games", "wins", "losses", "aborts", "winRate", "lastGame"}) {
        figures << Item<QLabel>(modal, name)->text();
    }
    return figures;
}

QTabWidget* Tabs(QWidget* modal) {
    return Item<QTabWidget>(modal, "tabs");
}

void ClickTab(QWidget* modal, int index) {
    QTabBar* bar = Tabs(modal)->tabBar();
    // The click goes to the middle of the tab's rectangle, in the tab bar's own coordinates, so
    // the switch takes the path of a real mouse click instead of being set through the widget's
    // API.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void ClickLaterOn(QWidget* modal, const char* name) {
    QWidget* button = Item(modal, name);
    // The click is queued so that the answerer's step can return before the button reacts. Reset
    // opens a question that is itself the answerer's next step, and clicking directly would keep
    // the current step waiting inside that nested dialog. With the button as context, the timer is
    // dropped if the button is destroyed first.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

class StatisticsDialog : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        WriteDataFiles();
        // A fatal failure in SetUp keeps the test body from running, so no test reaches history
        // before it is set.
        ASSERT_TRUE(Start());
        history = Frame()->GetHistory();
        // Only the multiplayer side is set here; the singleplayer figures the tests expect (3, 2,
        // 1, 0 and 4.5.2026) are already in the history once Start has run.
        history->Multi().games = 7;
        history->Multi().wins = 7;
        history->Multi().losses = 0;
        history->Multi().aborts = 2;
        history->Multi().lastGame = "1.2.2026";
    }

    // The answerer must have its steps queued before this call, because the key press opens the
    // modal dialog and the steps run while it is up.
    void PressCtrlH(ModalAnswerer& answerer) {
        QTest::keyClick(Frame(), Qt::Key_H, Qt::ControlModifier);
        EXPECT_TRUE(answerer.WaitDone());
    }

    GameHistory* history = nullptr;
};

TEST_F(StatisticsDialog, ShowsEachTabsFiguresWithTheWinRate) {
    ModalAnswerer answerer;
    answerer.ExpectAction([](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Statistics");
        ASSERT_EQ(Tabs(modal)->count(), 2);
        EXPECT_EQ(Tabs(modal)->tabText(0), "Singleplayer");
        EXPECT_EQ(Tabs(modal)->tabText(1), "Multiplayer");
        EXPECT_EQ(Tabs(modal)->currentIndex(), 0);
        // 2 wins in 3 games make 66.67 %, which is shown cut to 66, not rounded to 67.
        EXPECT_EQ(Figures(modal), (QStringList{"3", "2", "1", "0", "66 %", "4.5.2026"}));
        ClickTab(modal, 1);
        EXPECT_EQ(Figures(modal), (QStringList{"7", "7", "0", "2", "100 %", "1.2.2026"}));
        ClickTab(modal, 0);
        EXPECT_EQ(Figures(modal)[4], "66 %");
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    PressCtrlH(answerer);
    // Looking through the tabs and leaving with Escape must not alter the counts.
    EXPECT_EQ(history->Single().games, 3);
    EXPECT_EQ(history->Multi().games, 7);
}

TEST_F(StatisticsDialog, ConfirmedResetZeroesTheHistoryHoweverTheDialogCloses) {
    ModalAnswerer answerer;
    // Three steps in order: the dialog, the question Reset raises, then the dialog again, still
    // open and showing the new figures.
    answerer.ExpectAction([](QWidget* modal) { ClickLaterOn(modal, "reset"); })
        .Expect("Yes")
        .ExpectAction([](QWidget* modal) {
            // Reset clears both modes, not just the tab in view, but leaves the date of the last
            // game.
            EXPECT_EQ(Figures(modal), (QStringList{"0", "0", "0", "0", "0 %", "4.5.2026"}));
            ClickTab(modal, 1);
            EXPECT_EQ(Figures(modal), (QStringList{"0", "0", "0", "0", "0 %", "1.2.2026"}));
            QTest::keyClick(modal, Qt::Key_Escape);
        });
    PressCtrlH(answerer);
    // Fatal, since the lines below index the second entry, which is the question.
    ASSERT_EQ(answerer.seen().size(), 3u);
    EXPECT_EQ(answerer.seen()[1].text, "Are you sure you want to delete current statistics?");
    EXPECT_EQ(answerer.seen()[1].caption, "Quorvel");
    EXPECT_EQ(answerer.seen()[1].buttons, (QStringList{"Yes", "No"}));
    const std::int32_t counts[] = {history->Single().games,  history->Single().wins,
                                   history->Single().losses, history->Single().aborts,
                                   history->Multi().games,   history->Multi().wins,
                                   history->Multi().losses,  history->Multi().aborts};
    for (std::int32_t count : counts) {
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(history->Single().lastGame, "4.5.2026");
    EXPECT_EQ(history->Multi().lastGame, "1.2.2026");

    // Another copy of the game writes its games meanwhile; the exit's save still writes the
    // counts of this copy since its reset, which are none.
    GameHistory otherCopy;
    otherCopy.Single().games = 9;
    otherCopy.Single().wins = 9;
    // The order of the saves matters: the 9 games must be stored first, so that the zeros read
    // back show that the later save replaced them. A fresh object does the loading, so the check
    // sees stored data and not the counts in memory.
    ASSERT_EQ(otherCopy.Save(), 1);
    ASSERT_EQ(history->Save(), 1);
    GameHistory written;
    ASSERT_EQ(written.Load(), 1);
    EXPECT_EQ(written.Single().games, 0);
    EXPECT_EQ(written.Single().wins, 0);
}

TEST_F(StatisticsDialog, ResetAnsweredNoChangesNothing) {
    ModalAnswerer answerer;
    answerer.ExpectAction([](QWidget* modal) { ClickLaterOn(modal, "reset"); })
        .Expect("No")
        .ExpectAction([](QWidget* modal) {
            EXPECT_EQ(Figures(modal)[0], "3");
            ClickLaterOn(modal, "ok");
        });
    PressCtrlH(answerer);
    EXPECT_EQ(history->Single().games, 3);
    EXPECT_EQ(history->Single().wins, 2);
    EXPECT_EQ(history->Multi().aborts, 2);
}

TEST_F(StatisticsDialog, OpensWithoutADocumentOnEmptyFigures) {
    history->Multi().games = 0;
    history->Multi().wins = 0;
    history->Multi().aborts = 0;
    history->Multi().lastGame = "";
    // Ctrl+H has to open the dialog even with no document left.
    Frame()->Documents().CloseAllDocuments();
    ModalAnswerer answerer;
    answerer.ExpectAction([](QWidget* modal) {
        ClickTab(modal, 1);
        EXPECT_EQ(Figures(modal), (QStringList{"0", "0", "0", "0", "0 %", ""}));
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    PressCtrlH(answerer);
}

using testsupport::Closing;

// Whether a reset was confirmed, and how the dialog is closed afterwards.
class StatisticsClosing : public StatisticsDialog,
                          public ::testing::WithParamInterface<std::tuple<bool, Closing>> {};

// Reset takes effect once confirmed, so closing with Escape or the close box does not undo it;
// without a reset, no way of closing changes a figure.
TEST_P(StatisticsClosing, KeepsAConfirmedResetHoweverItClosesAndNothingElse) {
    const auto [reset, closing] = GetParam();
    ModalAnswerer answerer;
    if (reset) {
        answerer.ExpectAction([](QWidget* modal) { ClickLaterOn(modal, "reset"); }).Expect("Yes");
    }
    answerer.ExpectAction([closing](QWidget* modal) {
        if (closing == Closing::EnterKey) {
            // Enter presses the button in focus, which after a reset is Reset itself: back to
            // OK first, as a user would.
            QWidget* ok = Item(modal, "ok");
            ASSERT_TRUE(testsupport::ActivateAndWait(modal));
            // Without a reset the focus may already be on OK and no key is sent. After one,
            // Shift+Tab steps back from Reset to OK.
            if (modal->focusWidget() != ok) {
                QTest::keyClick(modal->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            }
            ASSERT_EQ(modal->focusWidget(), ok);
        }
        testsupport::CloseDialog(*AsDialog(modal), closing);
    });
    PressCtrlH(answerer);
    // The reset path adds two entries to the first: the question and the dialog seen again after
    // it.
    EXPECT_EQ(answerer.seen().size(), reset ? 3u : 1u);
    EXPECT_EQ(history->Single().games, reset ? 0 : 3);
    EXPECT_EQ(history->Single().wins, reset ? 0 : 2);
    EXPECT_EQ(history->Single().losses, reset ? 0 : 1);
    EXPECT_EQ(history->Multi().games, reset ? 0 : 7);
    EXPECT_EQ(history->Multi().aborts, reset ? 0 : 2);
    EXPECT_EQ(history->Single().lastGame, "4.5.2026");
    EXPECT_EQ(history->Multi().lastGame, "1.2.2026");
}

std::string ClosingTestName(const ::testing::TestParamInfo<std::tuple<bool, Closing>>& info) {
    return (std::get<0>(info.param) ? "Reset" : "NoReset") +
           testsupport::ClosingName(std::get<1>(info.param));
}

// Two reset choices times four ways of closing give eight tests.
INSTANTIATE_TEST_SUITE_P(
    Closings, StatisticsClosing,
    ::testing::Combine(::testing::Bool(), ::testing::Values(Closing::OkButton, Closing::EnterKey,
                                                            Closing::EscapeKey, Closing::CloseBox)),
    ClosingTestName);

TEST(StatisticsWinRate, IsCutTowardsZeroAndNeverOverflows) {
    struct Case {
        std::int32_t games;
        std::int32_t wins;
        std::int64_t rate;
    };
    // Zero games gives 0 even with wins recorded, so there is no division by zero. With -3 games
    // and 2 wins, 200 / -3 is -66.67 and becomes -66, where rounding down would give -67. The last
    // rows need 64 bits: INT_MAX wins in 1 game make 214748364700, and INT_MIN wins in -1 games
    // make 214748364800.
    const Case cases[] = {{0, 0, 0},
                          {0, 5, 0},
                          {3, 2, 66},
                          {3, 1, 33},
                          {7, 7, 100},
                          {-3, 2, -66},
                          {INT_MAX, INT_MAX, 100},
                          {1, INT_MAX, std::int64_t{INT_MAX} * 100},
                          {-1, INT_MIN, -std::int64_t{INT_MIN} * 100}};
    for (const Case& c : cases) {
        ModeStats stats;
        stats.games = c.games;
        stats.wins = c.wins;
        EXPECT_EQ(CStatisticsDlg::WinRate(stats), c.rate) << c.games << " " << c.wins;
    }
}

} // namespace
