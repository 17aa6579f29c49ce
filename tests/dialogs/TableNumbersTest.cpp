// The table dialog's numbers when OK is pressed: an integer in each field, the columns and
// lines within what a table can have; anything else is refused with its message, the field
// gets the focus with its text selected, and the dialog stays open.
#include "dialogs/CTableDlg.h"
#include "tests/support/DialogClosing.h"
#include "tests/support/ModalAnswerer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

using testsupport::Item;

namespace {

// Each case is one text typed into the size field. When valid is false, value is not looked at, so
// the refused texts carry 0 there.
struct SizeCase {
    const char* text;
    bool valid;
    std::int32_t value;

    // GoogleTest finds this friend by argument-dependent lookup and names a failing case by its
    // typed text instead of dumping the struct's bytes.
    friend void PrintTo(const SizeCase& value, std::ostream* out) { *out << value.text; }
};

class SizeField : public ::testing::TestWithParam<SizeCase> {};

// The size is held to no range: any whole 32-bit integer is taken, anything else refused.
TEST_P(SizeField, TakesOnlyAWholeInteger) {
    CTableDlg dialog({39, 24, 20, 0, 0});
    EXPECT_EQ(Item<QLineEdit>(&dialog, "columns")->text(), "39");
    testsupport::ModalAnswerer answerer;
    // The first modal widget seen is the dialog itself, once exec() has opened it.
    answerer.ExpectAction([&](QWidget*) {
        Item<QLineEdit>(&dialog, "size")->setText(GetParam().text);
        // A refusal opens a modal message from inside the click, so the click is posted to a later
        // turn of the event loop and this action returns first. With the dialog as context object,
        // the click is dropped if the dialog goes away.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTest::mouseClick(Item<QPushButton>(&dialog, "ok"), Qt::LeftButton);
        });
    });
    if (!GetParam().valid) {
        // After the message is answered the same dialog is met again, still open. Rejecting it is
        // what lets exec() return.
        answerer.Expect("OK").ExpectAction(
            [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    }
    const int result = dialog.exec();
    ASSERT_TRUE(answerer.Done());
    if (GetParam().valid) {
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(answerer.seen().size(), 1u);
        EXPECT_EQ(dialog.Chosen().size, GetParam().value);
        EXPECT_EQ(dialog.Chosen().columns, 39);
    } else {
        EXPECT_EQ(result, QDialog::Rejected);
        // Dialog, message, dialog again makes three. This is an ASSERT because the next lines
        // index the list.
        ASSERT_EQ(answerer.seen().size(), 3u);
        EXPECT_EQ(answerer.seen()[1].text, "Please enter an integer.");
        EXPECT_EQ(answerer.seen()[1].caption, "Quorvel");
        EXPECT_EQ(dialog.Chosen().size, 20); // what it was shown with
    }
}

// The edges are those of a 32-bit integer: 2147483647 is taken and 2147483648, one more, is
// refused. Spaces around a number are accepted (" 7 " gives 7), but not inside it ("1 2"). The
// lowest value is written as -2147483647 - 1 because 2147483648 alone does not fit an int.
INSTANTIATE_TEST_SUITE_P(Texts, SizeField,
                         ::testing::Values(SizeCase{"42", true, 42}, SizeCase{" 7 ", true, 7},
                                           SizeCase{"-12", true, -12}, SizeCase{"+3", true, 3},
                                           SizeCase{"2147483647", true, 2147483647},
                                           SizeCase{"-2147483648", true, -2147483647 - 1},
                                           SizeCase{"", false, 0}, SizeCase{"abc", false, 0},
                                           SizeCase{"12a", false, 0}, SizeCase{"1 2", false, 0},
                                           SizeCase{"-", false, 0},
                                           SizeCase{"2147483648", false, 0},
                                           SizeCase{"99999999999999999999", false, 0}));

struct Refusal {
    const char* field;
    const char* typed;
    const char* message;
};

// The first field that is wrong is the one refused: columns, then lines, then the size.
TEST(TableNumbers, TheFirstWrongFieldGetsItsMessageTheFocusAndItsTextSelected) {
    // A whole number outside 1 to 99 gets the message with the range, while an empty text or one
    // too big for 32 bits, such as 2147483648, gets the plain one.
    const Refusal refusals[] = {
        {"columns", "100", "Please enter an integer between 1 and 99."},
        {"columns", "", "Please enter an integer."},
        {"lines", "0", "Please enter an integer between 1 and 99."},
        {"lines", "2147483648", "Please enter an integer."},
        {"size", "", "Please enter an integer."},
    };
    for (const Refusal& refusal : refusals) {
        // A new dialog for each row, so no focus, selection or text is left from the row before.
        CTableDlg dialog({39, 24, 20, 0, 0});
        const auto clickOk = [&dialog] {
            QTimer::singleShot(0, &dialog, [&dialog] {
                QTest::mouseClick(Item<QPushButton>(&dialog, "ok"), Qt::LeftButton);
            });
        };
        testsupport::ModalAnswerer answerer;
        answerer
            .ExpectAction([&](QWidget*) {
                // The fields after it are wrong as well: only the first is refused.
                bool after = false;
                // The flag is raised after the check, so the refused field itself is not blanked
                // here. For "lines" only "size" is emptied, and for "size" nothing is.
                for (const char* name : {"columns", "lines", "size"}) {
                    if (after) {
                        Item<QLineEdit>(&dialog, name)->setText("");
                    }
                    after = after || std::string(name) == refusal.field;
                }
                Item<QLineEdit>(&dialog, refusal.field)->setText(refusal.typed);
                clickOk();
            })
            .Expect("OK")
            .ExpectAction([&](QWidget* modal) {
                EXPECT_EQ(modal, &dialog);
                EXPECT_TRUE(dialog.isVisible());
                auto* field = Item<QLineEdit>(&dialog, refusal.field);
                // The dialog's own focusWidget() is asked, which does not depend on the window
                // being the active one on the desktop.
                EXPECT_EQ(dialog.focusWidget(), field) << refusal.field;
                EXPECT_EQ(field->selectedText(), field->text()) << refusal.field;
                // 30 is a whole number within 1 to 99, so it suits all three fields and the second
                // OK is accepted.
                for (const char* name : {"columns", "lines", "size"}) {
                    Item<QLineEdit>(&dialog, name)->setText("30");
                }
                QTest::mouseClick(Item<QPushButton>(&dialog, "ok"), Qt::LeftButton);
            });
        // It is still the first exec() call that returns Accepted, which shows that the refusal
        // did not end it.
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        ASSERT_TRUE(answerer.Done());
        ASSERT_EQ(answerer.seen().size(), 3u);
        EXPECT_EQ(answerer.seen()[1].text, refusal.message) << refusal.field << refusal.typed;
        EXPECT_EQ(dialog.Chosen().columns, 30);
        EXPECT_EQ(dialog.Chosen().size, 30);
    }
}

TEST(TableNumbers, NumberFieldsRefuseOtherCharacters) {
    CTableDlg dialog({39, 24, 20, 0, 0});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* field = Item<QLineEdit>(&dialog, "columns");
    // The dialog was built with 39 columns, and that text must go before typing starts.
    field->clear();
    // Real key events are needed, since setText() does not pass through a line edit's input
    // checks. Of "4x-2" the x and the minus are dropped, leaving 42.
    QTest::keyClicks(field, "4x-2");
    EXPECT_EQ(field->text(), "42");
}

} // namespace
