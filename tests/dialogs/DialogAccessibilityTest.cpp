// The dialogs as assistive technology sees them, through Qt's accessibility interfaces: what
// each control reports itself as and the name it carries, and the order in which Tab visits
// the controls, pressed as real keys in the open dialog.
#include "resources/ResourceIds.h"
#include "shell/framework/TemplateDialog.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/DialogClosing.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WindowActivation.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <vector>

using namespace resources;
using testsupport::AppFixture;
using testsupport::AsDialog;
using testsupport::ClickItem;
using testsupport::ModalAnswerer;

namespace {

// The two things the tests compare for a control: what kind it claims to be and the name that is
// read out.
struct Reported {
    QAccessible::Role role;
    QString name;
};

Reported ReportOf(framework::TemplateDialog* dialog, int id) {
    // A control without an accessible interface gives NoRole and an empty name, so the comparison
    // fails with the control's id instead of the test running into a null pointer.
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(dialog->GetDlgItem(id));
    if (control == nullptr) {
        return {QAccessible::NoRole, QString()};
    }
    return {control->role(), control->text(QAccessible::Name)};
}

// The identifiers of the controls that Tab visits, from the one that has the focus when the
// dialog opens round to it again (at most 40 presses).
std::vector<int> TabVisits(framework::TemplateDialog* dialog, const std::vector<int>& ids) {
    // The focus can sit on a widget inside a control, so an ancestor counts as a match too. The
    // ids are tried in the order given and the first match wins. No focus, or a focus outside the
    // listed controls, gives 0, which then stands in the result as an unexpected stop.
    const auto idOf = [dialog, &ids](QWidget* focus) {
        for (int id : ids) {
            QWidget* control = dialog->GetDlgItem(id);
            if (focus != nullptr && (focus == control || control->isAncestorOf(focus))) {
                return id;
            }
        }
        return 0;
    };
    std::vector<int> visits;
    QWidget* first = QApplication::focusWidget();
    // The starting control is entered before the first press and the loop stops on reaching it
    // again, so it stands in the list once, at the front.
    visits.push_back(idOf(first));
    // The bound ends a walk that never comes back to its start; the list then holds 41 entries,
    // more than the tests expect of a dialog.
    for (int press = 0; press < 40; ++press) {
        // The key goes to whichever widget has the focus now, so each press carries on from the
        // stop before it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first) {
            break;
        }
        visits.push_back(idOf(QApplication::focusWidget()));
    }
    return visits;
}

// Opens each dialog by its shortcut in a running application, so the controls are examined as the
// user meets them and not as a dialog built alone would have them.
class DialogAccessibility : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The files come before Start, which takes its settings from them.
        WriteDataFiles();
        ASSERT_TRUE(Start());
    }

    // Opens the dialog with its key and runs the check on it; the dialog is then cancelled.
    void InDialog(const char* key, const std::function<void(framework::TemplateDialog*)>& check) {
        ModalAnswerer answerer;
        // The answer is set up before the key is pressed, so it is ready when the dialog appears.
        // It holds the check by reference, which is good for as long as this call lasts.
        answerer.ExpectAction([&check](QWidget* modal) {
            auto* dialog = AsDialog(modal);
            ASSERT_NE(dialog, nullptr);
            // Qt reports a focus widget only for the active window, so TabVisits would find no
            // starting point in a dialog that isn't active.
            ASSERT_TRUE(testsupport::ActivateAndWait(dialog));
            check(dialog);
            dialog->reject();
        });
        ASSERT_TRUE(testsupport::ActivateAndWait(Frame()));
        // Only the first combination of the sequence is pressed, so the key has to be a single one
        // such as Ctrl+P.
        testsupport::PressInDocument(Frame(), QKeySequence(key)[0]);
        EXPECT_TRUE(answerer.WaitDone());
    }
};

TEST_F(DialogAccessibility, PlayersControlsReportWhatTheyAreAndWhatTheySetWhileShowingTheirTexts) {
    InDialog("Ctrl+P", [](framework::TemplateDialog* dialog) {
        // The names say more than the screen does: three buttons that all read "Change" must each
        // tell which color they change.
        const std::map<int, Reported> expected = {
            {IDC_PLAYER1_NAME, {QAccessible::EditableText, "Player 1 name"}},
            {IDC_PLAYER2_NAME, {QAccessible::EditableText, "Player 2 name"}},
            {IDC_SYMBOL1_X, {QAccessible::RadioButton, "Player 1 plays X"}},
            {IDC_SYMBOL1_O, {QAccessible::RadioButton, "Player 1 plays O"}},
            {IDC_SYMBOL2_X, {QAccessible::RadioButton, "Player 2 (Computer) plays X"}},
            {IDC_SYMBOL2_O, {QAccessible::RadioButton, "Player 2 (Computer) plays O"}},
            {IDC_USE_COLORS, {QAccessible::CheckBox, "Use Colors"}},
            {IDC_CHANGE_PLAYER1_COLOR, {QAccessible::Button, "Change Player 1 color"}},
            {IDC_CHANGE_PLAYER2_COLOR, {QAccessible::Button, "Change Player 2 color"}},
            {IDC_CHANGE_COMPUTER_COLOR, {QAccessible::Button, "Change CPU color"}},
            {IDC_PLAYER1_SAMPLE, {QAccessible::Graphic, "Player 1 color"}},
            {IDC_PLAYER2_SAMPLE, {QAccessible::Graphic, "Player 2 color"}},
            {IDC_COMPUTER_SAMPLE, {QAccessible::Graphic, "CPU color"}},
            {IDC_FIRST_PLAYER1, {QAccessible::RadioButton, "Player 1 moves first"}},
            {IDC_FIRST_PLAYER2, {QAccessible::RadioButton, "Player 2 (Computer) moves first"}},
            {IDC_OK, {QAccessible::Button, "OK"}},
            {IDC_CANCEL, {QAccessible::Button, "Cancel"}},
        };
        // The id goes with every failure, since the same two checks run for all seventeen
        // controls.
        for (const auto& [id, report] : expected) {
            const Reported seen = ReportOf(dialog, id);
            EXPECT_EQ(seen.role, report.role) << id;
            EXPECT_EQ(seen.name, report.name) << id;
        }
        // On the screen the texts stay as they were.
        for (int id :
             {IDC_CHANGE_PLAYER1_COLOR, IDC_CHANGE_PLAYER2_COLOR, IDC_CHANGE_COMPUTER_COLOR}) {
            EXPECT_EQ(dialog->Item<QAbstractButton>(id)->text(), "Change");
        }
        EXPECT_EQ(dialog->Item<QAbstractButton>(IDC_SYMBOL2_O)->text(), "O");
        EXPECT_EQ(dialog->Item<QAbstractButton>(IDC_FIRST_PLAYER1)->text(), "Player 1");
        // The sample is a line edit that must report itself as a graphic; its name and description
        // may not turn up as text in the field.
        EXPECT_TRUE(dialog->Item<QLineEdit>(IDC_PLAYER1_SAMPLE)->text().isEmpty());

        // A sample describes the colour painted on it (player 1 red, the computer blue).
        QTest::qWait(100);
        // The description is asked for after the wait because the samples get their colours from a
        // refresh timer, not at the moment the dialog opens.
        const auto description = [dialog](int id) {
            return QAccessible::queryAccessibleInterface(dialog->GetDlgItem(id))
                ->text(QAccessible::Description);
        };
        EXPECT_EQ(description(IDC_PLAYER1_SAMPLE), "red 255, green 0, blue 0");
        EXPECT_EQ(description(IDC_COMPUTER_SAMPLE), "red 0, green 0, blue 255");

        // This list serves twice: as the ids that TabVisits can recognise, and as the expected
        // path itself once the colour buttons are unlocked. Its order therefore matters.
        const std::vector<int> all = {IDC_OK,
                                      IDC_CANCEL,
                                      IDC_PLAYER1_NAME,
                                      IDC_PLAYER2_NAME,
                                      IDC_SYMBOL1_X,
                                      IDC_SYMBOL1_O,
                                      IDC_SYMBOL2_X,
                                      IDC_SYMBOL2_O,
                                      IDC_USE_COLORS,
                                      IDC_CHANGE_PLAYER1_COLOR,
                                      IDC_CHANGE_PLAYER2_COLOR,
                                      IDC_CHANGE_COMPUTER_COLOR,
                                      IDC_FIRST_PLAYER1,
                                      IDC_FIRST_PLAYER2};
        // The colour buttons are locked until "Use Colors" is checked.
        EXPECT_EQ(TabVisits(dialog, all),
                  (std::vector<int>{IDC_OK, IDC_CANCEL, IDC_PLAYER1_NAME, IDC_PLAYER2_NAME,
                                    IDC_SYMBOL1_X, IDC_SYMBOL1_O, IDC_SYMBOL2_X, IDC_SYMBOL2_O,
                                    IDC_USE_COLORS, IDC_FIRST_PLAYER1, IDC_FIRST_PLAYER2}));
        ClickItem(dialog, IDC_USE_COLORS);
        // TabVisits starts from the present focus, so it is put back on OK after the click. The
        // path then grows from 11 stops to 14, the three colour buttons coming between "Use
        // Colors" and the choice of the first player.
        dialog->GetDlgItem(IDC_OK)->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(TabVisits(dialog, all), all);
    });
}

TEST_F(DialogAccessibility, TableControlsAreNamedByTheirLabelsAndTabVisitsThemInOrder) {
    InDialog("Ctrl+T", [](framework::TemplateDialog* dialog) {
        const std::map<int, Reported> expected = {
            {IDC_COLUMNS, {QAccessible::EditableText, "Columns"}},
            {IDC_LINES, {QAccessible::EditableText, "Lines"}},
            {IDC_SIZE, {QAccessible::EditableText, "Size"}},
            {IDC_BACKGROUND_SAMPLE, {QAccessible::Graphic, "Background color"}},
            {IDC_LINE_COLOR_SAMPLE, {QAccessible::Graphic, "Line color"}},
            {IDC_CHANGE_BACKGROUND, {QAccessible::Button, "Change background color"}},
            {IDC_CHANGE_LINE_COLOR, {QAccessible::Button, "Change line color"}},
        };
        for (const auto& [id, report] : expected) {
            const Reported seen = ReportOf(dialog, id);
            EXPECT_EQ(seen.role, report.role) << id;
            EXPECT_EQ(seen.name, report.name) << id;
        }
        // The two samples are left out on purpose of the list: if Tab stopped on one of them, the
        // visit would be recorded as 0 and the comparison would fail.
        const std::vector<int> all = {IDC_OK,
                                      IDC_CANCEL,
                                      IDC_COLUMNS,
                                      IDC_LINES,
                                      IDC_SIZE,
                                      IDC_CHANGE_BACKGROUND,
                                      IDC_CHANGE_LINE_COLOR};
        EXPECT_EQ(TabVisits(dialog, all), all);
    });
}

TEST_F(DialogAccessibility, BehaviourButtonsAreRadioButtonsVisitedByTabInOrder) {
    InDialog("Ctrl+B", [](framework::TemplateDialog* dialog) {
        const std::vector<int> buttons = {IDC_AGRESSIVE, IDC_PASSIVE, IDC_CARELESS,
                                          IDC_CRAZY,     IDC_CLASSIC, IDC_MASTER};
        for (int id : buttons) {
            EXPECT_EQ(ReportOf(dialog, id).role, QAccessible::RadioButton) << id;
        }
        EXPECT_EQ(ReportOf(dialog, IDC_CLASSIC).name, "Classic");
        std::vector<int> all = {IDC_OK, IDC_CANCEL};
        all.insert(all.end(), buttons.begin(), buttons.end());
        // In an exclusive group Qt normally lets Tab stop only at the checked radio button. Here
        // each of the six is expected to be a stop of its own, so a change in how the buttons are
        // grouped can break this.
        EXPECT_EQ(TabVisits(dialog, all), all);

        // Still one choice at a time: a click on another button unchecks the first.
        ClickItem(dialog, IDC_CRAZY);
        EXPECT_TRUE(dialog->Item<QAbstractButton>(IDC_CRAZY)->isChecked());
        EXPECT_FALSE(dialog->Item<QAbstractButton>(IDC_AGRESSIVE)->isChecked());
    });
}

TEST_F(DialogAccessibility, StatisticsTabReachesTheButtonsAndThePages) {
    InDialog("Ctrl+H", [](framework::TemplateDialog* dialog) {
        // A focus on some widget inside the tab control still counts as IDC_STATISTICS_TAB,
        // through the ancestor test in TabVisits.
        const std::vector<int> all = {IDC_OK, IDC_RESET, IDC_STATISTICS_TAB};
        EXPECT_EQ(TabVisits(dialog, all), all);
    });
}

} // namespace
