// The dialogs as assistive technology and the keyboard meet them, through Qt's accessibility
// interfaces and real keys in the open dialog: what each control reports itself as and the
// name it carries, the order in which Tab visits the controls (a radio group is one stop, on
// its checked button) and the arrow keys inside a group.
#include "dialogs/CBehaviourDlg.h"
#include "dialogs/CResultsDlg.h"
#include "dialogs/CStatisticsDlg.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/DialogClosing.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WindowActivation.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <string>
#include <vector>

using testsupport::AppFixture;
using testsupport::AsDialog;
using testsupport::ClickItem;
using testsupport::Item;
using testsupport::ModalAnswerer;

namespace {

using Names = std::vector<std::string>;

// The two things the tests compare for a control: what kind it claims to be and the name that is
// read out.
struct Reported {
    QAccessible::Role role;
    QString name;
};

Reported ReportOf(QDialog* dialog, const char* name) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Item(dialog, name));
    if (control == nullptr) {
        return {QAccessible::NoRole, QString()};
    }
    return {control->role(), control->text(QAccessible::Name)};
}

// The name of the dialog's control that has the focus or holds the widget that has it.
std::string FocusName(QDialog* dialog) {
    for (QWidget* at = QApplication::focusWidget(); at != nullptr; at = at->parentWidget()) {
        if (at->parentWidget() == dialog) {
            return at->objectName().toStdString();
        }
    }
    return "";
}

// The controls that Tab (or Shift+Tab) visits, from the one that has the focus round to it
// again (at most 40 presses).
Names TabVisits(QDialog* dialog, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Names visits;
    QWidget* first = QApplication::focusWidget();
    visits.push_back(FocusName(dialog));
    for (int press = 0; press < 40; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        if (QApplication::focusWidget() == first) {
            break;
        }
        visits.push_back(FocusName(dialog));
    }
    return visits;
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

bool Checked(QDialog* dialog, const char* name) {
    return Item<QAbstractButton>(dialog, name)->isChecked();
}

class DialogAccessibility : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The files come before Start, which takes its settings from them.
        WriteDataFiles();
        ASSERT_TRUE(Start());
    }

    // Opens the dialog with its key and runs the check on it; the dialog is then cancelled.
    void InDialog(const char* key, const std::function<void(QDialog*)>& check) {
        ModalAnswerer answerer;
        answerer.ExpectAction([&check](QWidget* modal) {
            auto* dialog = AsDialog(modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(testsupport::ActivateAndWait(dialog));
            check(dialog);
            dialog->reject();
        });
        ASSERT_TRUE(testsupport::ActivateAndWait(Frame()));
        testsupport::PressInDocument(Frame(), QKeySequence(key)[0]);
        EXPECT_TRUE(answerer.WaitDone());
    }
};

TEST_F(DialogAccessibility, PlayersControlsReportWhatTheyAreAndWhatTheySetWhileShowingTheirTexts) {
    InDialog("Ctrl+P", [](QDialog* dialog) {
        const std::map<const char*, Reported> expected = {
            {"player1Name", {QAccessible::EditableText, "Player 1 name"}},
            {"player2Name", {QAccessible::EditableText, "Player 2 name"}},
            {"symbol1X", {QAccessible::RadioButton, "Player 1 plays X"}},
            {"symbol1O", {QAccessible::RadioButton, "Player 1 plays O"}},
            {"symbol2X", {QAccessible::RadioButton, "Player 2 (Computer) plays X"}},
            {"symbol2O", {QAccessible::RadioButton, "Player 2 (Computer) plays O"}},
            {"useColors", {QAccessible::CheckBox, "Use Colors"}},
            {"changePlayer1Color", {QAccessible::Button, "Change Player 1 color"}},
            {"changePlayer2Color", {QAccessible::Button, "Change Player 2 color"}},
            {"changeComputerColor", {QAccessible::Button, "Change CPU color"}},
            {"player1Sample", {QAccessible::Graphic, "Player 1 color"}},
            {"player2Sample", {QAccessible::Graphic, "Player 2 color"}},
            {"computerSample", {QAccessible::Graphic, "CPU color"}},
            {"firstPlayer1", {QAccessible::RadioButton, "Player 1 moves first"}},
            {"firstPlayer2", {QAccessible::RadioButton, "Player 2 (Computer) moves first"}},
            {"ok", {QAccessible::Button, "OK"}},
            {"cancel", {QAccessible::Button, "Cancel"}},
        };
        for (const auto& [name, report] : expected) {
            const Reported seen = ReportOf(dialog, name);
            EXPECT_EQ(seen.role, report.role) << name;
            EXPECT_EQ(seen.name, report.name) << name;
        }
        // On the screen the texts stay as they were.
        for (const char* name :
             {"changePlayer1Color", "changePlayer2Color", "changeComputerColor"}) {
            EXPECT_EQ(Item<QAbstractButton>(dialog, name)->text(), "Change");
        }
        EXPECT_EQ(Item<QAbstractButton>(dialog, "symbol2O")->text(), "O");
        EXPECT_EQ(Item<QAbstractButton>(dialog, "firstPlayer1")->text(), "Player 1");
        EXPECT_TRUE(Item<QLineEdit>(dialog, "player1Sample")->text().isEmpty());

        // A sample describes the colour painted on it (player 1 red, the computer blue).
        const auto description = [dialog](const char* name) {
            return QAccessible::queryAccessibleInterface(Item(dialog, name))
                ->text(QAccessible::Description);
        };
        EXPECT_EQ(description("player1Sample"), "red 255, green 0, blue 0");
        EXPECT_EQ(description("computerSample"), "red 0, green 0, blue 255");
    });
}

// Each radio group is one stop, on its checked button; the colour buttons are locked until
// "Use Colors" is checked, and then the first of them is the very next stop.
TEST_F(DialogAccessibility, PlayersTabStopsOnceInEachRadioGroupAndReachesEveryOtherControl) {
    InDialog("Ctrl+P", [](QDialog* dialog) {
        EXPECT_EQ(TabVisits(dialog), (Names{"ok", "cancel", "player1Name", "player2Name",
                                            "symbol1X", "symbol2O", "useColors", "firstPlayer1"}));
        ClickItem(dialog, "useColors");
        Item(dialog, "ok")->setFocus(Qt::OtherFocusReason);
        const Names all = {"ok",
                           "cancel",
                           "player1Name",
                           "player2Name",
                           "symbol1X",
                           "symbol2O",
                           "useColors",
                           "changePlayer1Color",
                           "changePlayer2Color",
                           "changeComputerColor",
                           "firstPlayer1"};
        EXPECT_EQ(TabVisits(dialog), all);
        EXPECT_EQ(TabVisits(dialog, Qt::ShiftModifier),
                  (Names{"ok", "firstPlayer1", "changeComputerColor", "changePlayer2Color",
                         "changePlayer1Color", "useColors", "symbol2O", "symbol1X", "player2Name",
                         "player1Name", "cancel"}));

        // A symbol chosen with the arrows gives the other side the other symbol, and the stop
        // of each group moves to its checked button.
        Item(dialog, "symbol1X")->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Right);
        EXPECT_EQ(FocusName(dialog), "symbol1O");
        EXPECT_TRUE(Checked(dialog, "symbol1O"));
        EXPECT_TRUE(Checked(dialog, "symbol2X"));
        Item(dialog, "ok")->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(TabVisits(dialog)[4], "symbol1O");
        EXPECT_EQ(TabVisits(dialog)[5], "symbol2X");
    });
}

TEST_F(DialogAccessibility, TableControlsAreNamedByTheirLabelsAndTabVisitsThemInOrder) {
    InDialog("Ctrl+T", [](QDialog* dialog) {
        const std::map<const char*, Reported> expected = {
            {"columns", {QAccessible::EditableText, "Columns"}},
            {"lines", {QAccessible::EditableText, "Lines"}},
            {"size", {QAccessible::EditableText, "Size"}},
            {"backgroundSample", {QAccessible::Graphic, "Background color"}},
            {"lineColorSample", {QAccessible::Graphic, "Line color"}},
            {"changeBackground", {QAccessible::Button, "Change background color"}},
            {"changeLineColor", {QAccessible::Button, "Change line color"}},
        };
        for (const auto& [name, report] : expected) {
            const Reported seen = ReportOf(dialog, name);
            EXPECT_EQ(seen.role, report.role) << name;
            EXPECT_EQ(seen.name, report.name) << name;
        }
        EXPECT_EQ(TabVisits(dialog), (Names{"ok", "cancel", "columns", "lines", "size",
                                            "changeBackground", "changeLineColor"}));
    });
}

// The behaviour buttons are one group and one stop: Shift+Tab from it reaches Cancel, and the
// arrows move from button to button, checking each.
TEST_F(DialogAccessibility, BehaviourGroupIsOneStopWithTheArrowsInside) {
    InDialog("Ctrl+B", [](QDialog* dialog) {
        const Names buttons = {"agressive", "passive", "careless", "crazy", "classic", "master"};
        for (const std::string& name : buttons) {
            EXPECT_EQ(ReportOf(dialog, name.c_str()).role, QAccessible::RadioButton) << name;
        }
        EXPECT_EQ(ReportOf(dialog, "classic").name, "Classic");
        EXPECT_EQ(TabVisits(dialog),
                  (Names{"ok", "cancel", "agressive", "path", "browse", "seconds"}));

        Item(dialog, "agressive")->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(FocusName(dialog), "cancel");

        Item(dialog, "agressive")->setFocus(Qt::TabFocusReason);
        Names reached;
        for (int press = 0; press < 5; ++press) {
            Press(Qt::Key_Down);
            reached.push_back(FocusName(dialog));
            EXPECT_TRUE(Checked(dialog, reached.back().c_str())) << reached.back();
        }
        EXPECT_EQ(reached, (Names{"passive", "careless", "crazy", "classic", "master"}));
        Press(Qt::Key_Up);
        EXPECT_EQ(FocusName(dialog), "classic");
        EXPECT_FALSE(Checked(dialog, "master"));
        Item(dialog, "ok")->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(TabVisits(dialog),
                  (Names{"ok", "cancel", "classic", "path", "browse", "seconds"}));

        // Still one choice at a time: a click on another button unchecks the one before.
        ClickItem(dialog, "crazy");
        EXPECT_TRUE(Checked(dialog, "crazy"));
        EXPECT_FALSE(Checked(dialog, "classic"));
    });
}

TEST_F(DialogAccessibility, StatisticsTabReachesTheButtonsAndThePages) {
    InDialog("Ctrl+H", [](QDialog* dialog) {
        EXPECT_EQ(TabVisits(dialog), (Names{"ok", "reset", "tabs"}));
    });
}

// With no button checked (a code the dialog has no button for) the group is still one stop,
// on its first button, and still checks one button at a time once the user chooses.
TEST(DialogKeyboard, AGroupWithNoButtonCheckedIsOneStopOnItsFirstButton) {
    CBehaviourDlg dialog(7);
    dialog.show();
    ASSERT_TRUE(testsupport::ActivateAndWait(&dialog));
    Item(&dialog, "ok")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(TabVisits(&dialog),
              (Names{"ok", "cancel", "agressive", "path", "browse", "seconds"}));
    EXPECT_EQ(dialog.Chosen(), -1);
    ClickItem(&dialog, "crazy");
    ClickItem(&dialog, "classic");
    EXPECT_FALSE(Checked(&dialog, "crazy"));
    EXPECT_EQ(dialog.Chosen(), 4);
    dialog.reject();
}

} // namespace

// The figures of the results and Statistics windows are labels: each is bound to its caption,
// and the dialog's description pairs them, as a screen reader speaks it when the window opens.
TEST_F(DialogAccessibility, ResultsAndStatisticsReadEachFigureWithItsCaption) {
    CResultsDlg results({"Ann", "Computer", "Computer", "5 + 5", "30 seconds"});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&results)->text(QAccessible::Description),
              "Player 1 Name: Ann. Player 2 Name: Computer. Winner: Computer. Moves: 5 + 5. "
              "Game Time: 30 seconds");
    QAccessibleInterface* winner = QAccessible::queryAccessibleInterface(Item(&results, "winner"));
    const auto captions = winner->relations(QAccessible::Label);
    ASSERT_EQ(captions.size(), 1);
    EXPECT_EQ(captions.first().first->text(QAccessible::Name), "Winner");

    ModeStats single{3, 1, 2, 0, "4.1.2027"};
    ModeStats multi{1, 1, 0, 0, "3.1.2027"};
    CStatisticsDlg statistics(single, multi);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&statistics);
    EXPECT_EQ(dialog->text(QAccessible::Description),
              "Singleplayer. Games: 3. Wins: 1. Losses: 2. Aborts: 0. Win rate: 33 %. "
              "Last game: 4.1.2027");
    Item<QTabWidget>(&statistics, "tabs")->setCurrentIndex(1);
    EXPECT_EQ(dialog->text(QAccessible::Description),
              "Multiplayer. Games: 1. Wins: 1. Losses: 0. Aborts: 0. Win rate: 100 %. "
              "Last game: 3.1.2027");
}
