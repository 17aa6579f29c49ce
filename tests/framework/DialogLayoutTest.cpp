// The program's dialogs as their layouts are written down: each control's identifier, kind,
// text, place and size in dialog units and style, in tab order, typed in here on their own and
// checked against the dialogs as built (before they start, since attaching the arrows moves
// them). Sizes of 0 are those the layout leaves open.
#include "resources/DialogTemplates.h"
#include "shell/framework/ControlText.h"
#include "shell/framework/TemplateDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QValidator>
#include <gtest/gtest.h>

namespace {

// Each flag is a bit of its own, so a row can combine several. A flag that is not set is checked
// as well: the control must then lack that property.
enum Flag : unsigned {
    Default = 1u << 0, // the default push button
    Group = 1u << 1,   // starts a radio group
    Sample = 1u << 2,  // a colour sample: no border, read-only, disabled
    Digits = 1u << 3,  // a bordered field that takes digits only
    Centred = 1u << 4, // a text centred in its field
};

struct Row {
    int id; // -1 for controls never addressed
    const char* kind;
    // nullptr leaves the text unchecked, while "" demands an empty one.
    const char* text;
    int x;
    int y;
    // A width of 0 leaves the whole size unchecked, height included; the position is still
    // compared.
    int width;
    int height;
    unsigned flags = 0;
};

struct Layout {
    int id;
    const char* caption;
    int width;
    int height;
    // The position in this list counts: row n is compared with the n-th control of the dialog, and
    // the focus order is expressed in these numbers.
    std::vector<Row> rows;
};

// These are class names as the meta object reports them, so they include the namespace and name
// the exact class: a field of class framework::ColorSampleField does not pass as a QLineEdit.
const char* const Button = "QPushButton";
const char* const Edit = "QLineEdit";
const char* const SampleField = "framework::ColorSampleField"; // a QLineEdit
const char* const Label = "QLabel";
const char* const Frame = "QGroupBox";
const char* const Radio = "QRadioButton";
const char* const Check = "QCheckBox";
const char* const Arrows = "framework::UpDown";
const char* const Tabs = "QTabWidget";

// Identifiers are unique only within one layout: 1025 is an arrow control in 132 and a label in
// 134. In 137 the group begun at 1037 runs on past the untitled frame to 1042, so all six buttons
// exclude one another.
const Layout kLayouts[] = {
    {100,
     "About Quorvel",
     157,
     66,
     {{-1, Label, "", 11, 17, 0, 0},
      {-1, Label, "Quorvel Version 4.0", 40, 10, 0, 0},
      {-1, Label, nullptr, 40, 20, 0, 0},
      {-1, Label, nullptr, 40, 30, 0, 0},
      {1, Button, "OK", 7, 45, 143, 14, Default}}},
    {131,
     "Settings - Players",
     189,
     270,
     {{1, Button, "OK", 14, 242, 50, 14, Default},
      {2, Button, "Cancel", 127, 242, 50, 14},
      {-1, Frame, "Name", 7, 7, 175, 54},
      {-1, Label, "Player 1", 19, 21, 26, 8},
      {1000, Edit, "", 77, 18, 89, 14},
      {-1, Label, "Player 2", 19, 40, 26, 8},
      {1001, Edit, "", 77, 38, 89, 14},
      {-1, Frame, "Symbol", 7, 64, 175, 42},
      {-1, Label, "Player 1", 19, 76, 26, 8},
      {-1, Label, "Player 2 (Computer)", 19, 91, 62, 8},
      {1002, Radio, "X", 103, 76, 21, 10, Group},
      {1003, Radio, "O", 145, 76, 21, 10},
      {1004, Radio, "X", 103, 91, 21, 10, Group},
      {1005, Radio, "O", 145, 91, 21, 10},
      {-1, Frame, "Colors", 7, 142, 175, 88},
      {1007, Check, "Use Colors", 19, 154, 50, 10},
      {1014, Label, "Player 1", 19, 171, 26, 8},
      {1015, Label, "Player 2", 19, 191, 26, 8},
      {1016, Label, "CPU", 19, 211, 16, 8},
      {1008, Button, "Change", 125, 168, 50, 14},
      {1009, Button, "Change", 125, 188, 50, 14},
      {1010, Button, "Change", 125, 208, 50, 14},
      {1011, SampleField, "", 73, 168, 40, 14, Sample},
      {1012, SampleField, "", 73, 188, 40, 14, Sample},
      {1013, SampleField, "", 73, 208, 40, 14, Sample},
      {-1, Frame, "", 7, 233, 175, 28},
      {-1, Frame, "Select first player to move", 7, 109, 175, 30},
      {1035, Radio, "Player 1", 19, 122, 49, 10, Group},
      {1036, Radio, "Player 2 (Computer)", 102, 122, 74, 10}}},
    {132,
     "Settings - Table",
     186,
     175,
     {{1, Button, "OK", 13, 149, 50, 14, Default},
      {2, Button, "Cancel", 123, 149, 50, 14},
      {-1, Frame, "Dimensions", 7, 7, 172, 73},
      {-1, Label, "Columns", 17, 22, 28, 8},
      {-1, Label, "Lines", 17, 40, 18, 8},
      {-1, Label, "Size", 17, 58, 14, 8},
      {1017, Edit, "", 69, 19, 55, 14, Digits},
      {1018, Edit, "", 69, 37, 55, 14, Digits},
      {1019, Edit, "", 69, 55, 55, 14, Digits},
      {-1, Frame, "Colors", 7, 84, 172, 52},
      {-1, Label, "Background", 17, 97, 40, 8},
      {-1, Label, "Lines", 17, 117, 18, 8},
      {1020, SampleField, "", 69, 94, 43, 14, Sample},
      {1021, SampleField, "", 69, 113, 43, 14, Sample},
      {1022, Button, "Change", 122, 94, 50, 14},
      {1023, Button, "Change", 122, 113, 50, 14},
      {-1, Frame, "", 7, 140, 172, 28},
      {1024, Arrows, nullptr, 125, 19, 11, 14},
      {1025, Arrows, nullptr, 125, 37, 11, 14},
      {1026, Arrows, nullptr, 124, 55, 11, 14}}},
    {134,
     "Quorvel results",
     187,
     126,
     {{-1, Frame, "", 7, 7, 173, 93},
      {-1, Label, "Player 1 Name", 19, 17, 0, 0},
      {1014, Label, "", 96, 17, 73, 8},
      {-1, Label, "Player 2 Name", 19, 34, 0, 0},
      {1015, Label, "", 96, 34, 73, 8},
      {-1, Label, "Winner", 19, 51, 0, 0},
      {1016, Label, "", 96, 51, 73, 8},
      {-1, Label, "Moves", 19, 68, 0, 0},
      {1025, Label, "", 96, 68, 73, 8},
      {-1, Label, "Game Time", 19, 85, 0, 0},
      {1026, Label, "", 96, 85, 73, 8},
      {1, Button, "OK", 7, 105, 173, 14, Default}}},
    {136,
     "Statistics",
     144,
     210,
     {{-1, Label, "Games", 13, 22, 0, 0},
      {1029, Label, "[...]", 13, 33, 116, 11, Centred},
      {-1, Label, "Wins", 13, 47, 0, 0},
      {1030, Label, "[...]", 13, 58, 116, 11, Centred},
      {-1, Label, "Losses", 13, 72, 0, 0},
      {1031, Label, "[...]", 13, 83, 116, 11, Centred},
      {-1, Label, "Aborts", 13, 97, 0, 0},
      {1032, Label, "[...]", 13, 108, 116, 11, Centred},
      {-1, Label, "Win rate", 13, 122, 0, 0},
      {1033, Label, "[...]", 13, 133, 116, 11, Centred},
      {-1, Label, "Last game", 13, 147, 0, 0},
      {1034, Label, "[...]", 13, 158, 116, 11, Centred},
      {1, Button, "OK", 13, 184, 50, 14, Default},
      {1027, Button, "Reset", 81, 184, 50, 14},
      {-1, Frame, "", 7, 175, 130, 28},
      {1028, Tabs, nullptr, 7, 7, 130, 168}}},
    {137,
     "Computer behaviour",
     148,
     162,
     {{1, Button, "OK", 13, 135, 50, 14, Default},
      {2, Button, "Cancel", 85, 135, 50, 14},
      {-1, Frame, "Set the computer behaviour as", 7, 7, 134, 116},
      {1037, Radio, "Agressive", 50, 25, 47, 10, Group},
      {1038, Radio, "Passive", 50, 41, 47, 10},
      {1039, Radio, "Careless", 50, 57, 47, 10},
      {1040, Radio, "Crazy", 50, 73, 47, 10},
      {-1, Frame, "", 7, 126, 134, 29},
      {1041, Radio, "Classic", 50, 89, 38, 10},
      {1042, Radio, "Master", 50, 105, 38, 10}}},
};

bool TakesDigitsOnly(const QLineEdit* edit) {
    // A field without a validator accepts any text.
    if (edit->validator() == nullptr) {
        return false;
    }
    // validate() takes its text and position by reference and may change them, so both texts need
    // variables of their own.
    QString digits = "120";
    QString letters = "12a";
    int at = 0;
    // The letter must make the text Invalid, not merely Intermediate, since QLineEdit refuses a
    // key only when the result is Invalid.
    return edit->validator()->validate(digits, at) == QValidator::Acceptable &&
           edit->validator()->validate(letters, at) == QValidator::Invalid;
}

void ExpectStyle(const QWidget* control, const Row& row, const std::string& where) {
    // The casts pick the checks that apply to the control's class. Radio buttons and check boxes
    // are no QPushButton, so of all these checks they get just the last one.
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        EXPECT_EQ(button->isDefault(), (row.flags & Default) != 0) << where;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        // The sample field derives from QLineEdit and so comes through here as well. It must have
        // no frame and be read-only, and ordinary fields the opposite.
        const bool sample = (row.flags & Sample) != 0;
        EXPECT_EQ(edit->hasFrame(), !sample) << where;
        EXPECT_EQ(edit->isReadOnly(), sample) << where;
        EXPECT_EQ(TakesDigitsOnly(edit), (row.flags & Digits) != 0) << where;
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // The alignment also holds vertical flags, so the one bit is tested instead of comparing
        // the whole value.
        EXPECT_EQ((label->alignment() & Qt::AlignHCenter) != 0, (row.flags & Centred) != 0)
            << where;
    }
    // This holds for every kind of control: only samples are disabled.
    EXPECT_EQ(control->isEnabled(), (row.flags & Sample) == 0) << where;
}

// The radio groups as the rows tell them: a group runs from a row that starts one to the next.
std::vector<std::vector<int>> GroupsOfRows(const std::vector<Row>& rows) {
    std::vector<std::vector<int>> groups;
    // Guards back(), which must not be called on an empty vector, should a radio button come
    // before the first group.
    bool open = false;
    for (const Row& row : rows) {
        // The row that starts a group passes both tests and so becomes its first member. Layout
        // 131 gives {1002, 1003}, {1004, 1005} and {1035, 1036}.
        if ((row.flags & Group) != 0) {
            groups.emplace_back();
            open = true;
        }
        // Rows of other kinds are skipped without ending the group.
        if (open && std::string(row.kind) == Radio) {
            groups.back().push_back(row.id);
        }
    }
    return groups;
}

// The identifiers (or row numbers of controls without one) in the order Tab visits them.
std::vector<int> FocusChain(const framework::TemplateDialog& dialog) {
    const std::vector<QWidget*>& controls = dialog.Controls();
    std::vector<int> chain;
    QWidget* first = nullptr;
    // The walk needs a starting point that Tab can reach; without one the chain is empty.
    for (QWidget* control : controls) {
        if ((control->focusPolicy() & Qt::TabFocus) != 0) {
            first = control;
            break;
        }
    }
    if (first == nullptr) {
        return chain;
    }
    QWidget* at = first;
    // Qt's focus chain is a ring, so the walk ends when it is back at the first control, and the
    // test comes last because it also starts there. The bound on the length ends a walk that keeps
    // passing the same controls without meeting the first again.
    do {
        const auto found = std::find(controls.begin(), controls.end(), at);
        // The ring also holds the dialog and widgets inside controls, which are not in the list,
        // and controls such as labels that do not take Tab; all of these are passed over.
        if (found != controls.end() && (at->focusPolicy() & Qt::TabFocus) != 0) {
            // What is stored is the control's position in the list, not its identifier, so
            // controls with identifier -1 can be told apart as well.
            chain.push_back(static_cast<int>(found - controls.begin()));
        }
        at = at->nextInFocusChain();
    } while (at != first && chain.size() <= controls.size());
    return chain;
}

std::vector<int> ExpectedFocusChain(const std::vector<Row>& rows) {
    std::vector<int> chain;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const std::string kind = rows[at].kind;
        // Samples, arrows, labels and frames are left out, so Tab must skip them. Layout 132 gives
        // {0, 1, 6, 7, 8, 14, 15}: two buttons, three fields and the two Change buttons.
        if (kind == Button || kind == Edit || kind == Radio || kind == Check || kind == Tabs) {
            chain.push_back(static_cast<int>(at));
        }
    }
    return chain;
}

class DialogLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(DialogLayout, MatchesTheWrittenLayoutControlByControl) {
    const Layout& layout = GetParam();
    // The dialog is built but never shown.
    framework::TemplateDialog dialog(resources::LoadDialog(layout.id));
    const framework::DialogUnits& units = dialog.Units();
    EXPECT_EQ(dialog.windowTitle(), layout.caption);
    EXPECT_EQ(dialog.size(), units.ToPixels(QRect(0, 0, layout.width, layout.height)).size());

    const std::vector<QWidget*>& controls = dialog.Controls();
    // This must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(controls.size(), layout.rows.size());
    for (std::size_t at = 0; at < controls.size(); ++at) {
        const Row& row = layout.rows[at];
        const QWidget* control = controls[at];
        // Names the place in a failure, for example "131 row 4".
        const std::string where = std::to_string(layout.id) + " row " + std::to_string(at);
        EXPECT_STREQ(control->metaObject()->className(), row.kind) << where;
        if (row.id != -1) {
            // Looking up the identifier must lead to this very control, which a duplicate
            // identifier within the dialog would break.
            EXPECT_EQ(dialog.GetDlgItem(row.id), control) << where;
        }
        if (row.text != nullptr) {
            EXPECT_EQ(framework::ControlText(control), row.text) << where;
        }
        // The rectangle is converted as a whole, and its corner is valid even where the size is 0.
        const QRect place = units.ToPixels(QRect(row.x, row.y, row.width, row.height));
        EXPECT_EQ(control->pos(), place.topLeft()) << where;
        if (row.width != 0) {
            EXPECT_EQ(control->size(), place.size()) << where;
        }
        ExpectStyle(control, row, where);
    }
    for (const std::vector<int>& group : GroupsOfRows(layout.rows)) {
        std::vector<int> built;
        // The group is asked for by its first button, and its widgets are turned back into
        // identifiers by trying those of the expected group.
        for (QWidget* button : dialog.RadioGroup(group.front())) {
            for (int id : group) {
                if (dialog.GetDlgItem(id) == button) {
                    built.push_back(id);
                }
            }
        }
        EXPECT_EQ(built, group) << layout.id;
        // A button that does not belong to the expected group matches no identifier and would go
        // unnoticed above, so the number of buttons is compared too.
        EXPECT_EQ(dialog.RadioGroup(group.front()).size(), static_cast<qsizetype>(group.size()));
    }
    EXPECT_EQ(FocusChain(dialog), ExpectedFocusChain(layout.rows)) << layout.id;
}

// Each test is named after its dialog's identifier, which therefore may appear only once in
// kLayouts.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::to_string(info.param.id); });

} // namespace
