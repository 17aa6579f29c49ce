// The up-down control on a buddy field.
#include "dialogs/UpDown.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// A shown dialog with a field and its up-down control, ready for clicks. The dialog is the parent
// of both widgets and deletes them.
struct Spin {
    explicit Spin(int lower, int upper) {
        // Both rectangles are set before SetBuddy(), which works from the geometry it finds: it
        // narrows the field and places the arrows beside it.
        buddy->setGeometry(10, 10, 96, 23);
        spin->setGeometry(110, 10, 19, 23);
        spin->SetBuddy(buddy);
        spin->SetRange(lower, upper);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    void ClickUp() { QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, 2)); }
    void ClickDown() {
        // The lower arrow is hit close to the bottom edge: with a height of 23 the click lands at
        // y = 20, against y = 2 for the upper one.
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(spin->width() / 2, spin->height() - 3));
    }

    // Must stay declared before the two widgets: members are initialised in this order, and both
    // take its address as parent.
    QDialog dialog;
    QLineEdit* buddy = new QLineEdit(&dialog);
    UpDown* spin = new UpDown(&dialog);
};

} // namespace

TEST(UpDown, SitsOnTheRightEdgeOfItsBuddy) {
    QDialog dialog;
    auto* buddy = new QLineEdit(&dialog);
    auto* spin = new UpDown(&dialog);
    buddy->setGeometry(121, 31, 96, 23);
    spin->setGeometry(219, 31, 19, 23);
    // Kept from before SetBuddy(), which changes the field's rectangle.
    const QRect field = buddy->geometry();
    const int arrows = spin->width();
    spin->SetBuddy(buddy);
    // The arrows take their 19 pixels from the field: 96 becomes 77, so the field covers x 121 to
    // 197 and the arrows start at 198.
    EXPECT_EQ(buddy->geometry(),
              QRect(field.x(), field.y(), field.width() - arrows, field.height()));
    EXPECT_EQ(spin->geometry(),
              QRect(buddy->geometry().right() + 1, field.y(), arrows, field.height()));
}

struct StepCase {
    // Also used as the suffix of the test's name, so it must be unique and hold only characters
    // GoogleTest allows there.
    const char* name;
    int lower;
    int upper;
    const char* start;
    const char* keys; // u, d: arrow clicks; U, D: arrow keys in the buddy
    const char* after;

    friend void PrintTo(const StepCase& value, std::ostream* out) { *out << value.name; }
};

class UpDownSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(UpDownSteps, StepsTheBuddyWithinTheRange) {
    Spin spin(GetParam().lower, GetParam().upper);
    spin.buddy->setText(GetParam().start);
    // Plays the keys one after the other on the same control; any letter other than u, d and U
    // counts as D.
    for (const char* key = GetParam().keys; *key != '\0'; ++key) {
        switch (*key) {
        case 'u':
            spin.ClickUp();
            break;
        case 'd':
            spin.ClickDown();
            break;
        case 'U':
            QTest::keyClick(spin.buddy, Qt::Key_Up);
            break;
        default:
            QTest::keyClick(spin.buddy, Qt::Key_Down);
            break;
        }
    }
    EXPECT_EQ(spin.buddy->text(), GetParam().after);
}

// A typed value outside the range is first brought to the nearer limit and then stepped: 150 in 20
// to 50 becomes 50, then 49. Text that is no number steps from the last position, here 1, giving
// 2. "Up" means towards the upper limit, so with 100 to 1 it takes 50 to 49.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpDownSteps,
    ::testing::Values(StepCase{"ClickUp", 1, 100, "39", "u", "40"},
                      StepCase{"ClickDown", 1, 100, "39", "dd", "37"},
                      StepCase{"KeysInTheBuddy", 1, 100, "39", "UUD", "40"},
                      StepCase{"StopsAtTheTop", 1, 100, "99", "uuU", "100"},
                      StepCase{"StopsAtTheBottom", 20, 50, "21", "ddD", "20"},
                      StepCase{"TypedValueAboveTheRange", 20, 50, "150", "d", "49"},
                      StepCase{"TypedValueBelowTheRange", 20, 50, "5", "u", "21"},
                      StepCase{"NotANumberStartsFromTheLastPosition", 1, 100, "abc", "u", "2"},
                      StepCase{"ReversedRangeStepsDownward", 100, 1, "50", "u", "49"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpDown, HoldingAnArrowRepeats) {
    Spin spin(1, 100);
    spin.buddy->setText("10");
    QTest::mousePress(spin.spin, Qt::LeftButton, {}, QPoint(spin.spin->width() / 2, 2));
    // The press itself makes the first step, before any waiting.
    EXPECT_EQ(spin.buddy->text(), "11");
    QTest::qWait(700);
    QTest::mouseRelease(spin.spin, Qt::LeftButton, {}, QPoint(spin.spin->width() / 2, 2));
    // The number of repeats depends on timing, so the test only asks for more than one step and
    // keeps the value reached at the release.
    const int held = spin.buddy->text().toInt();
    EXPECT_GT(held, 11);
    QTest::qWait(150);
    EXPECT_EQ(spin.buddy->text().toInt(), held); // stops with the release
}
