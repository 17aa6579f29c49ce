// Dialogs built from templates: placement in dialog units, identifiers, tab order, radio
// groups, and the OK and Cancel hooks.
#include "shell/framework/TemplateDialog.h"

#include "resources/DialogTemplates.h"
#include "resources/ResourceIds.h"
#include "tests/support/ModalAnswerer.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using framework::TemplateDialog;
using namespace resources;

namespace {

// The font's own dialog units as the platform defines them, worked out here on their own.
QSize FontBase(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The 52 letters' total width is halved in two steps to round the average to the nearest
    // pixel. A total of 312 gives 12, then 13 / 2 = 6; a total of 338 gives 13, then 14 / 2 = 7,
    // where the exact average is 6.5.
    return QSize((letters / 26 + 1) / 2, metrics.height());
}

// A rectangle in dialog units in pixels of the base, converted by its edges.
QRect ExpectedPixels(QSize base, const QRect& units) {
    // A horizontal unit is a quarter of the base width and a vertical one, below, an eighth of the
    // base height. With a base width of 6, x = 5 is 7.5 pixels and lround takes it to 8.
    const auto x = [base](int value) {
        return static_cast<int>(std::lround(value * base.width() / 4.0));
    };
    const auto y = [base](int value) {
        return static_cast<int>(std::lround(value * base.height() / 8.0));
    };
    // The far edge is converted as left + width, not the width alone, so neighbouring controls
    // meet without gaps. With a base width of 6, left 5 and width 5 run from 8 to 15 and are 7
    // pixels wide, while the width alone would round to 8. The - 1 is there because QRect's corner
    // constructor includes the bottom right point.
    return QRect(QPoint(x(units.left()), y(units.top())),
                 QPoint(x(units.left() + units.width()) - 1, y(units.top() + units.height()) - 1));
}

// The names are what QObject::inherits compares with, so a class in a namespace needs its
// qualified name. Labels and icons share QLabel and cannot be told apart by this check.
const char* WidgetClass(framework::ControlKind kind) {
    using Kind = framework::ControlKind;
    switch (kind) {
    case Kind::PushButton:
        return "QPushButton";
    case Kind::Edit:
        return "QLineEdit";
    case Kind::Label:
    case Kind::CenteredLabel:
    case Kind::Icon:
        return "QLabel";
    case Kind::GroupBox:
        return "QGroupBox";
    case Kind::RadioButton:
        return "QRadioButton";
    case Kind::CheckBox:
        return "QCheckBox";
    case Kind::UpDown:
        return "framework::UpDown";
    case Kind::Tab:
        return "QTabWidget";
    }
    // Reached for a value outside the enumeration. No class has an empty name, so the caller's
    // check then fails.
    return "";
}

// Turns widgets back into ids, keeping the order of the widgets, so a comparison also covers the
// order within a group. A widget that matches none of the candidates is left out, so the
// candidates should include ids that are expected to be absent.
QList<int> Ids(const QList<QWidget*>& widgets, const TemplateDialog& dialog,
               std::initializer_list<int> candidates) {
    QList<int> ids;
    for (QWidget* widget : widgets) {
        for (int id : candidates) {
            if (dialog.GetDlgItem(id) == widget) {
                ids << id;
            }
        }
    }
    return ids;
}

} // namespace

// The parameter is the id of a dialog template.
class EveryTemplate : public ::testing::TestWithParam<int> {};

TEST_P(EveryTemplate, PlacesEachControlInDialogUnitsOfItsFont) {
    const framework::DialogTemplate& source = LoadDialog(GetParam());
    // Without controls the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(source.controls.empty());
    TemplateDialog dialog(source);
    EXPECT_EQ(dialog.windowTitle(), source.caption);
    EXPECT_EQ(dialog.font().family(), "MS Sans Serif");
    EXPECT_EQ(dialog.font().pointSize(), 8);
    // The font's units, widened where a text needs it, never narrowed and never taller.
    const QSize base(dialog.Units().BaseWidth(), dialog.Units().BaseHeight());
    EXPECT_GE(base.width(), FontBase(dialog.font()).width());
    EXPECT_EQ(base.height(), FontBase(dialog.font()).height());
    // The dialog's size is converted like a control at the origin, so it follows the same
    // rounding.
    const QRect size = ExpectedPixels(base, QRect(QPoint(), source.size));
    EXPECT_EQ(dialog.size(), size.size());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()); // not resizable

    const QList<QWidget*> children =
        dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const framework::ControlTemplate& control : source.controls) {
        // Several controls may carry this id, so a lookup by it could not single one out.
        if (control.id == IDC_STATIC) {
            continue;
        }
        QWidget* widget = dialog.GetDlgItem(control.id);
        ASSERT_NE(widget, nullptr) << control.id;
        EXPECT_TRUE(widget->inherits(WidgetClass(control.kind))) << control.id;
        EXPECT_EQ(widget->geometry(), ExpectedPixels(base, control.rect)) << control.id;
        EXPECT_EQ(widget->isEnabled(), (control.style & framework::StyleDisabled) == 0);
        // geometry() is relative to the parent, so the comparison above holds just for direct
        // children of the dialog.
        EXPECT_TRUE(children.contains(widget));
    }
    // An id that is not in the template yields null instead of some other control.
    EXPECT_EQ(dialog.GetDlgItem(4242), nullptr);
}

// Templates are listed by hand, so a new dialog is covered once its id is added here.
INSTANTIATE_TEST_SUITE_P(Resources, EveryTemplate,
                         ::testing::Values(IDD_ABOUTBOX, IDD_PLAYERS, IDD_TABLE, IDD_RESULTS,
                                           IDD_STATISTICS, IDD_BEHAVIOUR));

TEST(TemplateDialog, RadioGroupsRunFromTheControlThatStartsThem) {
    TemplateDialog players(LoadDialog(IDD_PLAYERS));
    // All six buttons are offered as candidates for each group, so a group that ran on into the
    // next one would show up as extra ids.
    const std::initializer_list<int> radios{IDC_SYMBOL1_X, IDC_SYMBOL1_O,     IDC_SYMBOL2_X,
                                            IDC_SYMBOL2_O, IDC_FIRST_PLAYER1, IDC_FIRST_PLAYER2};
    EXPECT_EQ(Ids(players.RadioGroup(IDC_SYMBOL1_X), players, radios),
              (QList<int>{IDC_SYMBOL1_X, IDC_SYMBOL1_O}));
    EXPECT_EQ(Ids(players.RadioGroup(IDC_SYMBOL2_X), players, radios),
              (QList<int>{IDC_SYMBOL2_X, IDC_SYMBOL2_O}));
    EXPECT_EQ(Ids(players.RadioGroup(IDC_FIRST_PLAYER1), players, radios),
              (QList<int>{IDC_FIRST_PLAYER1, IDC_FIRST_PLAYER2}));

    // A frame between two buttons that starts no group leaves them in one group.
    TemplateDialog behaviour(LoadDialog(IDD_BEHAVIOUR));
    // The six buttons are expected as one group in template order, even though a frame stands
    // between two of them.
    EXPECT_EQ(
        Ids(behaviour.RadioGroup(IDC_AGRESSIVE), behaviour,
            {IDC_AGRESSIVE, IDC_PASSIVE, IDC_CARELESS, IDC_CRAZY, IDC_CLASSIC, IDC_MASTER}),
        (QList<int>{IDC_AGRESSIVE, IDC_PASSIVE, IDC_CARELESS, IDC_CRAZY, IDC_CLASSIC, IDC_MASTER}));
}

TEST(TemplateDialog, ClickingARadioButtonChecksItAndClearsOnlyItsOwnGroup) {
    TemplateDialog players(LoadDialog(IDD_PLAYERS));
    players.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&players));
    const auto click = [&players](int id) {
        // mouseClick presses at the widget's centre, so a button has to be laid out and enabled to
        // react.
        QTest::mouseClick(players.Item<QRadioButton>(id), Qt::LeftButton);
    };
    const auto checked = [&players](int id) { return players.Item<QRadioButton>(id)->isChecked(); };
    click(IDC_SYMBOL1_X);
    click(IDC_SYMBOL2_O);
    click(IDC_FIRST_PLAYER1);
    // One button is checked in each of the three groups at the same time, which would fail if all
    // the buttons excluded one another.
    EXPECT_TRUE(checked(IDC_SYMBOL1_X) && checked(IDC_SYMBOL2_O) && checked(IDC_FIRST_PLAYER1));
    click(IDC_SYMBOL1_O);
    EXPECT_FALSE(checked(IDC_SYMBOL1_X));
    // Choosing the other symbol cleared just its neighbour; the checks in the second symbol group
    // and the first-player group are untouched.
    EXPECT_TRUE(checked(IDC_SYMBOL1_O) && checked(IDC_SYMBOL2_O) && checked(IDC_FIRST_PLAYER1));

    TemplateDialog behaviour(LoadDialog(IDD_BEHAVIOUR));
    behaviour.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&behaviour));
    QTest::mouseClick(behaviour.Item<QRadioButton>(IDC_CRAZY), Qt::LeftButton);
    QTest::mouseClick(behaviour.Item<QRadioButton>(IDC_CLASSIC), Qt::LeftButton);
    EXPECT_FALSE(behaviour.Item<QRadioButton>(IDC_CRAZY)->isChecked());
    EXPECT_TRUE(behaviour.Item<QRadioButton>(IDC_CLASSIC)->isChecked());
}

TEST(TemplateDialog, TabMovesThroughTheControlsInTemplateOrder) {
    TemplateDialog table(LoadDialog(IDD_TABLE));
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    // QApplication::focusWidget() is null while no window of the program is active, and the loop
    // below sends its keys to that widget.
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    // The expected tab order, beginning with the control that has the focus when the dialog opens.
    const std::initializer_list<int> ids{IDC_OK,
                                         IDC_CANCEL,
                                         IDC_COLUMNS,
                                         IDC_LINES,
                                         IDC_SIZE,
                                         IDC_CHANGE_BACKGROUND,
                                         IDC_CHANGE_LINE_COLOR};
    QList<int> visited;
    // Notes the focused control first and then presses Tab, so the initial focus counts as the
    // first stop. A stop at a control outside the list adds nothing, which leaves the result too
    // short.
    for (std::size_t step = 0; step < ids.size(); ++step) {
        for (int id : ids) {
            if (table.GetDlgItem(id) == QApplication::focusWidget()) {
                visited << id;
            }
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, QList<int>(ids));
}

TEST(TemplateDialog, FramesAndTabsLieBehindAndLetClicksThrough) {
    TemplateDialog statistics(LoadDialog(IDD_STATISTICS));
    auto* tab = statistics.Item<QTabWidget>(IDC_STATISTICS_TAB);
    // Sibling widgets are stacked in the order of the children list, the later ones on top. The
    // tab therefore has to come before the field, or it would cover it.
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(statistics.children().indexOf(tab) <
                  statistics.children().indexOf(statistics.GetDlgItem(IDC_STAT_GAMES)),
              true);
    // Behind the fields: the frame around OK and Reset must not take their clicks.
    statistics.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&statistics));
    int resets = 0;
    statistics.ConnectClicked(IDC_RESET, [&resets] { ++resets; });
    auto* reset = statistics.Item<QPushButton>(IDC_RESET);
    // childAt returns the topmost visible child at the point, so this fails if a frame lies over
    // the button. The click after it is sent straight to the button and proves that the handler is
    // connected.
    EXPECT_EQ(statistics.childAt(reset->geometry().center()), reset);
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(resets, 1);
}

TEST(TemplateDialog, AboutBoxShowsTheVersionAndTheIcon) {
    TemplateDialog about(LoadDialog(IDD_ABOUTBOX));
    EXPECT_EQ(about.windowTitle(), "About Quorvel");
    QStringList texts;
    const QLabel* icon = nullptr;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        // Text labels and the icon are both QLabel; the one with a pixmap is taken as the icon and
        // the others are collected as texts.
        if (label->pixmap().isNull()) {
            texts << label->text();
        } else {
            icon = label;
        }
    }
    EXPECT_TRUE(texts.contains("Quorvel Version 4.0"));
    EXPECT_EQ(texts.size(), 3);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
    // Only the corner of the rectangle is used, so its width and height can be 0. The label's
    // position is checked here because it cannot be looked up by an id of its own.
    EXPECT_EQ(icon->pos(),
              ExpectedPixels(QSize(about.Units().BaseWidth(), about.Units().BaseHeight()),
                             QRect(11, 17, 0, 0))
                  .topLeft());
    auto* ok = about.Item<QPushButton>(IDC_OK);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    // Queued before DoModal, which does not return until the dialog has been closed.
    testsupport::ModalAnswerer answerer;
    answerer.Expect("OK");
    EXPECT_EQ(about.DoModal(), QDialog::Accepted);
}

namespace {

// Records what the framework calls.
class HookDialog : public TemplateDialog {
public:
    HookDialog() : TemplateDialog(LoadDialog(IDD_BEHAVIOUR)) {}

    QStringList calls;
    // While true, OnOK is recorded but not passed on to the base class, which is what would close
    // the dialog.
    bool refuseOk = false;

protected:
    bool OnInitDialog() override {
        calls << "init";
        return TemplateDialog::OnInitDialog();
    }
    void OnOK() override {
        calls << "ok";
        if (!refuseOk) {
            TemplateDialog::OnOK();
        }
    }
    void OnCancel() override {
        calls << "cancel";
        TemplateDialog::OnCancel();
    }
    // Notes the id with each tick, so a test can count how often a certain timer has fired.
    void OnTimer(unsigned id) override { calls << QString("timer %1").arg(id); }
};

} // namespace

TEST(TemplateDialog, OkAndCancelButtonsKeysAndCloseBoxRunTheHooks) {
    struct Case {
        const char* name;
        std::function<void(HookDialog&)> close;
        int result;
        const char* hook;
    };
    // Each way of closing is listed with the result DoModal should return and the one hook it
    // should run. Escape and the close box have to go through OnCancel just as the button does.
    const Case cases[] = {
        {"OK button",
         [](HookDialog& d) { QTest::mouseClick(d.Item<QPushButton>(IDC_OK), Qt::LeftButton); },
         QDialog::Accepted, "ok"},
        {"Cancel button",
         [](HookDialog& d) { QTest::mouseClick(d.Item<QPushButton>(IDC_CANCEL), Qt::LeftButton); },
         QDialog::Rejected, "cancel"},
        {"Enter", [](HookDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted,
         "ok"},
        {"Escape", [](HookDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected,
         "cancel"},
        {"close box", [](HookDialog& d) { d.close(); }, QDialog::Rejected, "cancel"},
    };
    for (const Case& test : cases) {
        // A new dialog for each case, so that calls starts empty and no result is carried over.
        HookDialog dialog;
        testsupport::ModalAnswerer answerer;
        // The action runs while DoModal below is waiting. It may capture by reference because
        // dialog and test outlive that call.
        answerer.ExpectAction([&](QWidget*) { test.close(dialog); });
        EXPECT_EQ(dialog.DoModal(), test.result) << test.name;
        // The exact list also shows that OnInitDialog ran once and before the hook, and that
        // closing did not run a second hook.
        EXPECT_EQ(dialog.calls, (QStringList{"init", test.hook})) << test.name;
    }
}

TEST(TemplateDialog, AnOkHookThatRefusesKeepsTheDialogOpen) {
    HookDialog dialog;
    dialog.refuseOk = true;
    testsupport::ModalAnswerer answerer;
    // Both clicks happen within one action: the first is refused and must leave the dialog
    // visible, the second is let through. Without the second, DoModal would not return.
    answerer.ExpectAction([&dialog](QWidget*) {
        QTest::mouseClick(dialog.Item<QPushButton>(IDC_OK), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        dialog.refuseOk = false;
        QTest::mouseClick(dialog.Item<QPushButton>(IDC_OK), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.calls, (QStringList{"init", "ok", "ok"}));
}

TEST(TemplateDialog, TimersRepeatRestartWithANewPeriodAndStopWithTheDialog) {
    HookDialog dialog;
    dialog.SetTimer(2, 1000);
    dialog.SetTimer(2, 5); // the same id again replaces the running one
    QTest::qWait(60);
    // A period of 5 ms leaves room for about twelve ticks in 60 ms, but two are enough here
    // because timers may come late on a busy machine. Had the first period of 1000 ms stayed in
    // force, there would be none.
    EXPECT_GE(dialog.calls.count("timer 2"), 2);
    // The map goes from timer id to period in milliseconds. A single entry shows that the second
    // SetTimer replaced the first and did not add to it.
    EXPECT_EQ(dialog.RunningTimers(), (std::map<unsigned, int>{{2, 5}}));
    dialog.KillTimer(2);
    EXPECT_TRUE(dialog.RunningTimers().empty());
    // Two timers are left running on purpose, without KillTimer, so that closing the dialog is
    // what has to stop them.
    dialog.SetTimer(1, 5);
    dialog.SetTimer(3, 7);
    EXPECT_EQ(dialog.RunningTimers(), (std::map<unsigned, int>{{1, 5}, {3, 7}}));
    testsupport::ModalAnswerer answerer;
    answerer.Expect("Cancel");
    dialog.DoModal();
    EXPECT_TRUE(dialog.RunningTimers().empty());
}
