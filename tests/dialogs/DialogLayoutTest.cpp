// The program's dialogs control by control in the order they were made, which is the order
// of the focus chain: each control's kind, its text (or, for one the code addresses, its
// name) and its style; the radio groups; frames and tabs behind what they surround. Typed in
// here on their own, as the dialogs have always had them.
#include "dialogs/CBehaviourDlg.h"
#include "dialogs/CPlayersDlg.h"
#include "dialogs/CResultsDlg.h"
#include "dialogs/CStatisticsDlg.h"
#include "dialogs/CTableDlg.h"
#include "shell/CAboutDlg.h"
#include "tests/support/DialogClosing.h"
#include "tests/support/ModalAnswerer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QValidator>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using testsupport::Item;

namespace {

// Bits to be combined in Row::flags. ExpectStyle checks a bit both ways: leaving out Default on a
// push button demands that it is not the default one, and leaving out Locked demands that the
// control is enabled.
enum Flag : unsigned {
    Default = 1u << 0, // the default push button
    Sample = 1u << 1,  // a colour sample: no border, read-only
    Digits = 1u << 2,  // a bordered field that takes digits only
    Centred = 1u << 3, // a text centred in its field
    Locked = 1u << 4,  // disabled when the dialog opens
};

// One expected control. The kind is compared with the exact Qt class name and the name with the
// object name, so "" demands that the control has no object name. The flags may be left out, which
// means a plain enabled control.
struct Row {
    const char* kind;
    const char* name; // "" for a control the code never addresses
    const char* text; // nullptr: not checked
    unsigned flags = 0;
};

struct Layout {
    const char* dialog;
    // A function instead of a finished dialog, because this table is built during static
    // initialisation and a widget can be created only once the QApplication exists. Each test
    // calls it to get a dialog of its own.
    std::function<std::unique_ptr<QDialog>()> make;
    std::vector<Row> rows;
    // One inner list for each QButtonGroup, in the order the groups are found in the dialog, with
    // the object names in the order of the group's buttons. Empty for a dialog without groups.
    std::vector<std::vector<const char*>> radioGroups;
};

// These are compared with QMetaObject::className, which gives the class itself and not a base, so
// a sample has to be listed as ColorSample and would fail as QLineEdit.
const char* const Button = "QPushButton";
const char* const Edit = "QLineEdit";
const char* const SampleField = "ColorSample"; // a QLineEdit
const char* const Label = "QLabel";
const char* const Frame = "QGroupBox";
const char* const Radio = "QRadioButton";
const char* const Check = "QCheckBox";
const char* const Arrows = "UpDown";
const char* const Tabs = "QTabWidget";

// The maker for dialogs that need no arguments. Its return type converts to the base pointer, so
// each instance fits Layout::make; dialogs with starting values use a lambda in the table instead.
template <class Dialog>
std::unique_ptr<QDialog> Make() {
    return std::make_unique<Dialog>();
}

// The rows follow the focus chain, not the places on the screen. Labels and frames are listed too,
// since the chain links widgets whether or not they accept the focus. Moving a control's creation
// in a dialog moves its row here.
const Layout kLayouts[] = {
    {"about",
     Make<CAboutDlg>,
     {{Label, "icon", ""},
      {Label, "", "Quorvel Version 4.0"},
      {Label, "", nullptr},
      {Label, "", nullptr},
      {Button, "ok", "OK", Default}},
     {}},
    {"players",
     [] { return std::make_unique<CPlayersDlg>(CPlayersDlg::Values{}); },
     {{Button, "ok", "OK", Default},
      {Button, "cancel", "Cancel"},
      {Frame, "", "Name"},
      {Label, "", "Player 1"},
      {Edit, "player1Name", ""},
      {Label, "", "Player 2"},
      {Edit, "player2Name", ""},
      {Frame, "", "Symbol"},
      {Label, "", "Player 1"},
      {Label, "", "Player 2 (Computer)"},
      {Radio, "symbol1X", "X"},
      {Radio, "symbol1O", "O"},
      {Radio, "symbol2X", "X"},
      {Radio, "symbol2O", "O"},
      {Frame, "", "Colors"},
      {Check, "useColors", "Use Colors"},
      {Label, "player1ColorLabel", "Player 1", Locked},
      {Label, "player2ColorLabel", "Player 2", Locked},
      {Label, "computerColorLabel", "CPU", Locked},
      {Button, "changePlayer1Color", "Change", Locked},
      {Button, "changePlayer2Color", "Change", Locked},
      {Button, "changeComputerColor", "Change", Locked},
      {SampleField, "player1Sample", "", Sample | Locked},
      {SampleField, "player2Sample", "", Sample | Locked},
      {SampleField, "computerSample", "", Sample | Locked},
      {Frame, "", ""},
      {Frame, "", "Select first player to move"},
      {Radio, "firstPlayer1", "Player 1"},
      {Radio, "firstPlayer2", "Player 2 (Computer)"}},
     {{"symbol1X", "symbol1O"}, {"symbol2X", "symbol2O"}, {"firstPlayer1", "firstPlayer2"}}},
    {"table",
     [] { return std::make_unique<CTableDlg>(CTableDlg::Values{}); },
     {{Button, "ok", "OK", Default},
      {Button, "cancel", "Cancel"},
      {Frame, "", "Dimensions"},
      {Label, "", "Columns"},
      {Label, "", "Lines"},
      {Label, "", "Size"},
      {Edit, "columns", nullptr, Digits},
      {Edit, "lines", nullptr, Digits},
      {Edit, "size", nullptr, Digits},
      {Frame, "", "Colors"},
      {Label, "", "Background"},
      {Label, "", "Lines"},
      {SampleField, "backgroundSample", "", Sample | Locked},
      {SampleField, "lineColorSample", "", Sample | Locked},
      {Button, "changeBackground", "Change"},
      {Button, "changeLineColor", "Change"},
      {Frame, "", ""},
      {Arrows, "columnsArrows", nullptr},
      {Arrows, "linesArrows", nullptr},
      {Arrows, "sizeArrows", nullptr}},
     {}},
    {"results",
     Make<CResultsDlg>,
     {{Frame, "", ""},
      {Label, "", "Player 1 Name"},
      {Label, "player1", ""},
      {Label, "", "Player 2 Name"},
      {Label, "player2", ""},
      {Label, "", "Winner"},
      {Label, "winner", ""},
      {Label, "", "Moves"},
      {Label, "moves", ""},
      {Label, "", "Game Time"},
      {Label, "time", ""},
      {Button, "ok", "OK", Default}},
     {}},
    {"statistics",
     Make<CStatisticsDlg>,
     {{Label, "", "Games"},
      {Label, "games", "0", Centred},
      {Label, "", "Wins"},
      {Label, "wins", "0", Centred},
      {Label, "", "Losses"},
      {Label, "losses", "0", Centred},
      {Label, "", "Aborts"},
      {Label, "aborts", "0", Centred},
      {Label, "", "Win rate"},
      {Label, "winRate", "0 %", Centred},
      {Label, "", "Last game"},
      {Label, "lastGame", "", Centred},
      {Button, "ok", "OK", Default},
      {Button, "reset", "Reset"},
      {Frame, "", ""},
      {Tabs, "tabs", nullptr}},
     {}},
    {"behaviour",
     Make<CBehaviourDlg>,
     {{Button, "ok", "OK", Default},
      {Button, "cancel", "Cancel"},
      {Frame, "", "Set the computer behaviour as"},
      {Radio, "agressive", "Agressive"},
      {Radio, "passive", "Passive"},
      {Radio, "careless", "Careless"},
      {Radio, "crazy", "Crazy"},
      {Frame, "", ""},
      {Radio, "classic", "Classic"},
      {Radio, "master", "Master"},
      {Frame, "", ""},
      {Radio, "other", "Other program:"},
      {Edit, "path", ""},
      {Button, "browse", "Browse..."},
      {Label, "", "Time per move (seconds):"},
      {Edit, "seconds", "1"}},
     {{"agressive", "passive", "careless", "crazy", "classic", "master", "other"}}},
};

// Tries the validator on two samples: "120" must be acceptable and "12a" invalid. A field without
// a validator takes anything and gives false. A validator that stopped at 99 would not accept
// "120" and would give false as well, so the fields marked Digits do not enforce the table's limit
// while typing.
bool TakesDigitsOnly(const QLineEdit* edit) {
    if (edit->validator() == nullptr) {
        return false;
    }
    // validate takes both arguments by non-const reference, so they have to be variables.
    QString digits = "120";
    QString letters = "12a";
    int at = 0;
    return edit->validator()->validate(digits, at) == QValidator::Acceptable &&
           edit->validator()->validate(letters, at) == QValidator::Invalid;
}

// Each cast picks the checks for one class, and a control of another class skips them. A
// ColorSample is a QLineEdit and goes through the second block. The enabled state at the end is
// checked for every control.
void ExpectStyle(const QWidget* control, const Row& row, const std::string& where) {
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        EXPECT_EQ(button->isDefault(), (row.flags & Default) != 0) << where;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        // One flag stands for two properties: a sample has no border and cannot be edited, and any
        // other line edit must have a border and be editable.
        const bool sample = (row.flags & Sample) != 0;
        EXPECT_EQ(edit->hasFrame(), !sample) << where;
        EXPECT_EQ(edit->isReadOnly(), sample) << where;
        EXPECT_EQ(TakesDigitsOnly(edit), (row.flags & Digits) != 0) << where;
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // Only the horizontal centring bit is looked at, so the vertical alignment of a label is
        // free.
        EXPECT_EQ((label->alignment() & Qt::AlignHCenter) != 0, (row.flags & Centred) != 0)
            << where;
    }
    EXPECT_EQ(control->isEnabled(), (row.flags & Locked) == 0) << where;
}

// The dialog's own controls in the order of its focus chain.
std::vector<QWidget*> InFocusChainOrder(QDialog& dialog) {
    std::vector<QWidget*> controls;
    // The focus chain is a ring through all widgets of the window. Starting after the dialog and
    // stopping on return to it visits each one once, in an order that raising or lowering a widget
    // does not change.
    for (QWidget* at = dialog.nextInFocusChain(); at != &dialog; at = at->nextInFocusChain()) {
        // The ring also contains the inner widgets of composite controls, such as the parts of the
        // tab widget. They have another parent and are left out.
        if (at->parentWidget() == &dialog) {
            controls.push_back(at);
        }
    }
    return controls;
}

class DialogLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(DialogLayout, HasItsControlsInTheirOrderWithTheirKindsTextsAndStyles) {
    const Layout& layout = GetParam();
    const std::unique_ptr<QDialog> dialog = layout.make();
    const std::vector<QWidget*> controls = InFocusChainOrder(*dialog);
    // The loop indexes both lists with one counter, so unequal lengths have to end the test here.
    ASSERT_EQ(controls.size(), layout.rows.size());
    for (std::size_t at = 0; at < controls.size(); ++at) {
        const Row& row = layout.rows[at];
        const QWidget* control = controls[at];
        const std::string where = std::string(layout.dialog) + " row " + std::to_string(at);
        // Compares the characters; comparing the two pointers would say nothing about the names.
        EXPECT_STREQ(control->metaObject()->className(), row.kind) << where;
        EXPECT_EQ(control->objectName(), row.name) << where;
        // Null leaves the text open, while "" demands an empty one.
        if (row.text != nullptr) {
            EXPECT_EQ(testsupport::TextOf(*control), row.text) << where;
        }
        ExpectStyle(control, row, where);
    }
    // Frames and the tab control lie behind the controls that are drawn over them.
    const auto behind = [](const QObject* control) {
        return qobject_cast<const QGroupBox*>(control) != nullptr ||
               qobject_cast<const QTabWidget*>(control) != nullptr;
    };
    // Qt keeps child widgets in stacking order, lowest first. Once a control that is neither a
    // frame nor a tab widget has been met, a frame or tab widget after it would be drawn over it,
    // and fails. In the statistics dialog these two come last in the focus chain but still have to
    // stand first here.
    bool overTheFrames = false;
    for (const QObject* child : dialog->children()) {
        // The children also include objects that are not widgets, such as button groups, which
        // have no place in the stacking order.
        if (child->isWidgetType()) {
            EXPECT_FALSE(overTheFrames && behind(child)) << layout.dialog;
            overTheFrames = overTheFrames || !behind(child);
        }
    }
    std::vector<std::vector<std::string>> groups;
    for (QButtonGroup* group : dialog->findChildren<QButtonGroup*>()) {
        groups.emplace_back();
        for (QAbstractButton* button : group->buttons()) {
            groups.back().push_back(button->objectName().toStdString());
        }
    }
    // The names are turned into std::string so that they are compared by content. For a dialog
    // without radio groups both lists are empty and equal.
    std::vector<std::vector<std::string>> expected;
    for (const auto& group : layout.radioGroups) {
        expected.emplace_back(group.begin(), group.end());
    }
    EXPECT_EQ(groups, expected) << layout.dialog;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.dialog); });

// The frame round OK and Reset lies behind them and lets their clicks through.
TEST(DialogLayout, FramesLetClicksThroughToTheButtonsInside) {
    CStatisticsDlg statistics;
    statistics.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&statistics));
    auto* ok = Item<QPushButton>(&statistics, "ok");
    // The point is in the dialog's coordinates because the button is its direct child. This is the
    // check on the frame: mouseClick below sends its events straight to the button and would work
    // even if the frame covered it.
    EXPECT_EQ(statistics.childAt(ok->geometry().center()), ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(statistics.result(), QDialog::Accepted);
    EXPECT_FALSE(statistics.isVisible());
}

TEST(DialogLayout, AboutBoxShowsTheIconAndClosesWithOk) {
    CAboutDlg about;
    EXPECT_EQ(Item<QLabel>(&about, "icon")->pixmap().size(), QSize(32, 32));
    // exec runs its own event loop and returns only when the dialog has closed, so the answer has
    // to be arranged before the call.
    testsupport::ModalAnswerer answerer;
    answerer.Expect("OK");
    EXPECT_EQ(about.exec(), QDialog::Accepted);
}

} // namespace
