// Data exchange between a dialog's fields and its controls, both ways.
#include "shell/framework/DataExchange.h"

#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "shell/framework/ColorSample.h"
#include "shell/framework/TemplateDialog.h"
#include "shell/framework/UpDown.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/WidgetImage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

using namespace resources;

namespace {

// The players dialog with a field for each kind of exchange.
class PlayersFields : public framework::TemplateDialog {
public:
    PlayersFields() : TemplateDialog(LoadDialog(IDD_PLAYERS)) {}

    QString name = "Ann";
    // Radio fields hold an index within their group: 1 is the second button, O.
    int symbol = 1;
    // With -1 no button of the group is checked.
    int first = -1;
    int useColors = 1;
    framework::ColorSample sample;
    // Stays null until the first UpdateData runs the exchange and sets it.
    QLineEdit* nameField = nullptr;

protected:
    void DoDataExchange(framework::DataExchange& exchange) override {
        // The same list of calls serves both directions; the argument of UpdateData decides
        // whether the fields or the controls are the source. A new field needs just one line here.
        exchange.Control(IDC_PLAYER1_NAME, nameField);
        exchange.Control(IDC_PLAYER1_SAMPLE, sample);
        exchange.Text(IDC_PLAYER1_NAME, name);
        exchange.Radio(IDC_SYMBOL1_X, symbol);
        exchange.Radio(IDC_FIRST_PLAYER1, first);
        exchange.Check(IDC_USE_COLORS, useColors);
    }
};

// The table dialog with its three numbers.
class TableFields : public framework::TemplateDialog {
public:
    TableFields() : TemplateDialog(LoadDialog(IDD_TABLE)) {}

    // Each number differs from the others, so a value that landed in the wrong field would show.
    int columns = 39;
    int lines = 24;
    int size = 20;
    framework::UpDown* columnsSpin = nullptr;

protected:
    void DoDataExchange(framework::DataExchange& exchange) override {
        exchange.Control(IDC_COLUMNS_SPIN, columnsSpin);
        // The order of these calls matters to the tests: a text that is not an integer stops the
        // exchange there, so a bad number of lines leaves size unread.
        exchange.Text(IDC_COLUMNS, columns);
        exchange.Text(IDC_LINES, lines);
        exchange.Text(IDC_SIZE, size);
    }
};

QLineEdit* Edit(framework::TemplateDialog& dialog, int id) {
    return dialog.Item<QLineEdit>(id);
}

bool Checked(framework::TemplateDialog& dialog, int id) {
    // QAbstractButton is the base of both radio buttons and check boxes, so one helper serves
    // both.
    return dialog.Item<QAbstractButton>(id)->isChecked();
}

} // namespace

TEST(DataExchange, LoadsFieldsIntoControlsAndSavesThemBack) {
    PlayersFields dialog;
    // false loads the fields into the controls, true further down saves the controls into the
    // fields.
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(dialog.nameField, Edit(dialog, IDC_PLAYER1_NAME));
    // The sample paints the field it was attached to.
    dialog.sample.Paint(0x000000FFu);
    const QRect field = dialog.GetDlgItem(IDC_PLAYER1_SAMPLE)->geometry();
    EXPECT_EQ(testsupport::PixelRgb(testsupport::RenderWidget(dialog), field.center().x(),
                                    field.center().y()),
              0xFF0000u);
    EXPECT_EQ(Edit(dialog, IDC_PLAYER1_NAME)->text(), "Ann");
    // symbol is 1, so O is checked and X is not; first is -1, so neither button of that group is.
    EXPECT_FALSE(Checked(dialog, IDC_SYMBOL1_X));
    EXPECT_TRUE(Checked(dialog, IDC_SYMBOL1_O));
    EXPECT_FALSE(Checked(dialog, IDC_FIRST_PLAYER1));
    EXPECT_FALSE(Checked(dialog, IDC_FIRST_PLAYER2));
    EXPECT_TRUE(Checked(dialog, IDC_USE_COLORS));

    // The ampersand must come back as typed, not be taken for a shortcut mark.
    Edit(dialog, IDC_PLAYER1_NAME)->setText("Bob & Co");
    // Checking X also unchecks O, as the two are exclusive, so symbol is read back as 0.
    dialog.Item<QRadioButton>(IDC_SYMBOL1_X)->setChecked(true);
    dialog.Item<QRadioButton>(IDC_FIRST_PLAYER2)->setChecked(true);
    dialog.Item<QCheckBox>(IDC_USE_COLORS)->setChecked(false);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.name, "Bob & Co");
    EXPECT_EQ(dialog.symbol, 0);
    EXPECT_EQ(dialog.first, 1);
    EXPECT_EQ(dialog.useColors, 0);
}

TEST(DataExchange, RadioIndexMinusOneUnchecksTheWholeGroup) {
    PlayersFields dialog;
    // A button is checked first, so that the -1 below has something to clear. Qt does not let
    // setChecked(false) clear the checked button of an exclusive group, so an exchange that merely
    // called it would leave X checked.
    dialog.symbol = 0;
    ASSERT_TRUE(dialog.UpdateData(false));
    ASSERT_TRUE(Checked(dialog, IDC_SYMBOL1_X));
    dialog.symbol = -1;
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_FALSE(Checked(dialog, IDC_SYMBOL1_X));
    EXPECT_FALSE(Checked(dialog, IDC_SYMBOL1_O));
    dialog.symbol = 5; // no such button: none checked, read back as -1
    ASSERT_TRUE(dialog.UpdateData(false));
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.symbol, -1);

    // The group still checks one button at a time when clicked afterwards.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Clicking X and then O has to leave O alone checked, which shows that clearing the group did
    // not cost it its exclusiveness.
    QTest::mouseClick(dialog.Item<QRadioButton>(IDC_SYMBOL1_X), Qt::LeftButton);
    QTest::mouseClick(dialog.Item<QRadioButton>(IDC_SYMBOL1_O), Qt::LeftButton);
    EXPECT_FALSE(Checked(dialog, IDC_SYMBOL1_X));
    EXPECT_TRUE(Checked(dialog, IDC_SYMBOL1_O));
}

struct IntegerCase {
    const char* text;
    bool valid;
    // Compared only when valid is true; the invalid cases carry a 0 that is not used.
    int value;

    friend void PrintTo(const IntegerCase& value, std::ostream* out) { *out << value.text; }
};

class IntegerField : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerField, ReadsOnlyAWholeIntegerInRange) {
    TableFields dialog;
    // Loading first gives all three fields valid numbers, 39, 24 and 20, so that the text put into
    // the second is the only one that can fail.
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(Edit(dialog, IDC_COLUMNS)->text(), "39");
    Edit(dialog, IDC_LINES)->setText(GetParam().text);
    testsupport::ModalAnswerer answerer;
    // The message box is modal and UpdateData waits for it, so its answer has to be prepared
    // beforehand. For a valid text nothing is expected, and a box that appeared would show up in
    // seen().
    if (!GetParam().valid) {
        answerer.Expect("OK");
    }
    EXPECT_EQ(dialog.UpdateData(true), GetParam().valid);
    ASSERT_TRUE(answerer.Done());
    if (GetParam().valid) {
        EXPECT_TRUE(answerer.seen().empty());
        EXPECT_EQ(dialog.lines, GetParam().value);
    } else {
        ASSERT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(answerer.seen()[0].text, "Please enter an integer.");
        EXPECT_EQ(answerer.seen()[0].caption, "Quorvel");
        // The failed field keeps its loaded number too, rather than being set to 0.
        EXPECT_EQ(dialog.lines, 24);
        EXPECT_EQ(dialog.size, 20); // the fields after the bad one are left alone
    }
}

// Blanks around the number and a sign are accepted, but not blanks inside it or a sign alone. The
// limits are those of a 32-bit int, with 2147483648 one too many. The lowest value is written as
// -2147483647 - 1 because 2147483648 by itself does not fit an int.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerField,
                         ::testing::Values(IntegerCase{"42", true, 42}, IntegerCase{" 7 ", true, 7},
                                           IntegerCase{"-12", true, -12},
                                           IntegerCase{"+3", true, 3},
                                           IntegerCase{"2147483647", true, 2147483647},
                                           IntegerCase{"-2147483648", true, -2147483647 - 1},
                                           IntegerCase{"", false, 0}, IntegerCase{"abc", false, 0},
                                           IntegerCase{"12a", false, 0},
                                           IntegerCase{"1 2", false, 0}, IntegerCase{"-", false, 0},
                                           IntegerCase{"2147483648", false, 0},
                                           IntegerCase{"99999999999999999999", false, 0}));

TEST(DataExchange, NotAnIntegerOnOkKeepsTheDialogOpenWithFocusOnTheField) {
    TableFields dialog;
    // The click comes after the answer returns: the message box it opens needs the answerer.
    const auto clickOk = [&dialog] {
        // The zero timer runs the click from the event loop, after the current answer has
        // returned. Clicking directly would open the message box inside that answer. With the
        // dialog as context the click is dropped if the dialog is gone by then.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::mouseClick(dialog.Item<QPushButton>(IDC_OK), Qt::LeftButton);
        });
    };
    testsupport::ModalAnswerer answerer;
    // Three answers in turn: the dialog appears and gets a bad size, the message box is closed
    // with OK, and the dialog, still open, gets a good size.
    answerer
        .ExpectAction([&dialog, clickOk](QWidget*) {
            // The second character is the letter O, not a zero. setText puts it in although the
            // field takes only digits when typed.
            Edit(dialog, IDC_SIZE)->setText("2O");
            clickOk();
        })
        .Expect("OK")
        .ExpectAction([&dialog](QWidget* modal) {
            EXPECT_EQ(modal, &dialog);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.focusWidget(), Edit(dialog, IDC_SIZE));
            // The whole text is selected, so typing would replace it.
            EXPECT_EQ(Edit(dialog, IDC_SIZE)->selectedText(), "2O");
            Edit(dialog, IDC_SIZE)->setText("30");
            // This click can be made directly, since 30 is valid and no message box follows.
            QTest::mouseClick(dialog.Item<QPushButton>(IDC_OK), Qt::LeftButton);
        });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    ASSERT_TRUE(answerer.Done());
    // Entry 0 is the dialog itself, so the message box is entry 1.
    EXPECT_EQ(answerer.seen()[1].text, "Please enter an integer.");
    EXPECT_EQ(dialog.size, 30);
    EXPECT_NE(dialog.columnsSpin, nullptr);
}

TEST(DataExchange, DigitsOnlyFieldsRefuseOtherCharacters) {
    TableFields dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* field = Edit(dialog, IDC_COLUMNS);
    field->clear();
    // 4 and 2 are taken while x and the minus are refused one by one, which leaves "42". The minus
    // is refused here although the exchange itself reads "-12", because this check works on keys
    // and the exchange on the finished text.
    QTest::keyClicks(field, "4x-2");
    EXPECT_EQ(field->text(), "42");
}
