// Every dialog as it stands on the screen, in pixels of the offscreen platform with its fonts:
// the caption, the font, the size, and each control's kind, text, place and size as shown
// (the number fields after their arrows have taken their room). The controls are compared in
// the order of their places, top to bottom and left to right. Registered once at the normal
// scale and once with QT_SCALE_FACTOR=2, where the places are the same.
#include "dialogs/CBehaviourDlg.h"
#include "dialogs/CPlayersDlg.h"
#include "dialogs/CResultsDlg.h"
#include "dialogs/CStatisticsDlg.h"
#include "dialogs/CTableDlg.h"
#include "shell/CAboutDlg.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

// One expected control. The kind is one of the words KindOf returns and the text is what TextOf
// returns, so a line edit has "" here even when it shows something on the screen. Places are
// relative to the dialog's client area, as QWidget::geometry gives them for a direct child.
struct Shown {
    const char* kind;
    const char* text;
    int x;
    int y;
    int width;
    int height;
};

struct DialogPixels {
    // Selects the dialog in Make and also becomes the name of the test instance, so it has to be
    // unique and made of characters that are valid in a test name.
    const char* name;
    const char* caption;
    QSize size;
    // Must be listed by y, then x, because the test sorts the controls it finds but not this list.
    // In the players dialog the edit at y 29 therefore comes before its label at y 34, although
    // the label stands to its left.
    std::vector<Shown> controls;
};

// Measured on the dialogs as they were built from templates, before they became plain dialogs.
const DialogPixels kDialogs[] = {
    {"about",
     "About Quorvel",
     {275, 107},
     {{"label", "Quorvel Version 4.0", 70, 16, 193, 13},
      {"icon", "", 19, 28, 32, 32},
      {"label", "Five in a row, X against O", 70, 33, 193, 13},
      {"label", "against the computer or a friend", 70, 49, 193, 13},
      {"button", "OK", 12, 73, 251, 23}}},
    {"players",
     "Settings - Players",
     {378, 439},
     {{"frame", "Name", 14, 11, 350, 88},
      {"edit", "", 154, 29, 178, 23},
      {"label", "Player 1", 38, 34, 52, 13},
      {"edit", "", 154, 62, 178, 23},
      {"label", "Player 2", 38, 65, 52, 13},
      {"frame", "Symbol", 14, 104, 350, 68},
      {"label", "Player 1", 38, 124, 52, 13},
      {"radio", "X", 206, 124, 42, 16},
      {"radio", "O", 290, 124, 42, 16},
      {"label", "Player 2 (Computer)", 38, 148, 124, 13},
      {"radio", "X", 206, 148, 42, 16},
      {"radio", "O", 290, 148, 42, 16},
      {"frame", "Select first player to move", 14, 177, 350, 49},
      {"radio", "Player 1", 38, 198, 98, 17},
      {"radio", "Player 2 (Computer)", 204, 198, 148, 17},
      {"frame", "Colors", 14, 231, 350, 143},
      {"check", "Use Colors", 38, 250, 100, 17},
      {"sample", "", 146, 273, 80, 23},
      {"button", "Change", 250, 273, 100, 23},
      {"label", "Player 1", 38, 278, 52, 13},
      {"sample", "", 146, 306, 80, 22},
      {"button", "Change", 250, 306, 100, 22},
      {"label", "Player 2", 38, 310, 52, 13},
      {"sample", "", 146, 338, 80, 23},
      {"button", "Change", 250, 338, 100, 23},
      {"label", "CPU", 38, 343, 32, 13},
      {"frame", "", 14, 379, 350, 45},
      {"button", "OK", 28, 393, 100, 23},
      {"button", "Cancel", 254, 393, 100, 23}}},
    {"table",
     "Settings - Table",
     {326, 284},
     {{"frame", "Dimensions", 12, 11, 301, 119},
      {"edit", "", 121, 31, 77, 23},
      {"arrows", "", 198, 31, 19, 23},
      {"label", "Columns", 30, 36, 49, 13},
      {"edit", "", 121, 60, 77, 23},
      {"arrows", "", 198, 60, 19, 23},
      {"label", "Lines", 30, 65, 31, 13},
      {"edit", "", 121, 89, 77, 23},
      {"arrows", "", 198, 89, 19, 23},
      {"label", "Size", 30, 94, 24, 13},
      {"frame", "Colors", 12, 137, 301, 84},
      {"sample", "", 121, 153, 75, 23},
      {"button", "Change", 214, 153, 87, 23},
      {"label", "Background", 30, 158, 70, 13},
      {"sample", "", 121, 184, 75, 22},
      {"button", "Change", 214, 184, 87, 22},
      {"label", "Lines", 30, 190, 31, 13},
      {"frame", "", 12, 228, 301, 45},
      {"button", "OK", 23, 242, 87, 23},
      {"button", "Cancel", 215, 242, 88, 23}}},
    {"results",
     "Quorvel results",
     {421, 205},
     {{"frame", "", 16, 11, 389, 152},
      {"label", "Player 1 Name", 43, 28, 157, 13},
      {"label", "", 216, 28, 164, 13},
      {"label", "Player 2 Name", 43, 55, 157, 13},
      {"label", "", 216, 55, 164, 13},
      {"label", "Winner", 43, 83, 157, 13},
      {"label", "", 216, 83, 164, 13},
      {"label", "Moves", 43, 111, 157, 13},
      {"label", "", 216, 111, 164, 13},
      {"label", "Game Time", 43, 138, 157, 13},
      {"label", "", 216, 138, 164, 13},
      {"button", "OK", 16, 171, 389, 22}}},
    {"statistics",
     "Statistics",
     {252, 341},
     {{"tabs", "", 12, 11, 228, 273},
      {"label", "Games", 23, 36, 203, 13},
      {"label", "0", 23, 54, 203, 18},
      {"label", "Wins", 23, 76, 203, 13},
      {"label", "0", 23, 94, 203, 18},
      {"label", "Losses", 23, 117, 203, 13},
      {"label", "0", 23, 135, 203, 18},
      {"label", "Aborts", 23, 158, 203, 13},
      {"label", "0", 23, 176, 203, 17},
      {"label", "Win rate", 23, 198, 203, 13},
      {"label", "0 %", 23, 216, 203, 18},
      {"label", "Last game", 23, 239, 203, 13},
      {"label", "", 23, 257, 203, 18},
      {"frame", "", 12, 284, 228, 46},
      {"button", "OK", 23, 299, 87, 23},
      {"button", "Reset", 142, 299, 87, 23}}},
    {"behaviour",
     "Computer behaviour",
     {506, 263},
     {{"frame", "Set the computer behaviour as", 12, 11, 235, 189},
      {"frame", "", 259, 11, 235, 189},
      {"radio", "Agressive", 88, 41, 82, 16},
      {"radio", "Other program:", 271, 41, 123, 16},
      {"radio", "Passive", 88, 67, 82, 16},
      {"edit", "", 271, 67, 210, 19},
      {"radio", "Careless", 88, 93, 82, 16},
      {"button", "Browse...", 394, 93, 87, 22},
      {"radio", "Crazy", 88, 119, 82, 16},
      {"edit", "", 422, 132, 59, 19},
      {"label", "Time per move (seconds):", 271, 135, 147, 13},
      {"radio", "Classic", 88, 145, 66, 16},
      {"radio", "Master", 88, 171, 66, 16},
      {"frame", "", 12, 205, 235, 47},
      {"button", "OK", 23, 219, 87, 23},
      {"button", "Cancel", 149, 219, 87, 23}}},
};

// Builds the dialog for an entry of kDialogs. Two of the dialogs take their starting values in the
// constructor and get default ones. Any name not tested for ends in the behaviour dialog, so a new
// entry needs a branch of its own here, or its pixels are compared with the wrong dialog.
std::unique_ptr<QDialog> Make(const std::string& name) {
    if (name == "about") {
        return std::make_unique<CAboutDlg>();
    }
    if (name == "players") {
        return std::make_unique<CPlayersDlg>(CPlayersDlg::Values{});
    }
    if (name == "table") {
        return std::make_unique<CTableDlg>(CTableDlg::Values{});
    }
    if (name == "results") {
        return std::make_unique<CResultsDlg>();
    }
    if (name == "statistics") {
        return std::make_unique<CStatisticsDlg>();
    }
    return std::make_unique<CBehaviourDlg>();
}

// Classifies a control by the first test that matches, so the order counts. Labels go first
// because Qt gives a label with a pixmap the accessible role Graphic too, and the icon would
// otherwise be taken for a sample.
QString KindOf(QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->pixmap().isNull() ? "label" : "icon";
    }
    // The colour samples are line edits that report themselves as graphics, so they are recognised
    // by their role, and before the QLineEdit test below, which would call them "edit". The query
    // can return null, hence the check.
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    if (accessible != nullptr && accessible->role() == QAccessible::Graphic) {
        return "sample";
    }
    if (qobject_cast<const QPushButton*>(&control) != nullptr) {
        return "button";
    }
    if (qobject_cast<const QRadioButton*>(&control) != nullptr) {
        return "radio";
    }
    if (qobject_cast<const QCheckBox*>(&control) != nullptr) {
        return "check";
    }
    if (qobject_cast<const QGroupBox*>(&control) != nullptr) {
        return "frame";
    }
    if (qobject_cast<const QTabWidget*>(&control) != nullptr) {
        return "tabs";
    }
    if (qobject_cast<const QLineEdit*>(&control) != nullptr) {
        return "edit";
    }
    // The fallback for whatever no test above knows. A control of a new class would be reported as
    // "arrows" until it gets a test here.
    return "arrows";
}

// QAbstractButton covers push buttons, radio buttons and check boxes at once. Line edits, arrows
// and the tab widget give an empty string, so this test leaves the contents of fields alone: the
// seconds field of the behaviour dialog opens with "1" but is listed with "".
QString TextOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return box->title();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    return QString();
}

// Both the measured and the expected controls pass through here, so they are compared as text and
// a failure prints readable lines. The OK button of the about box becomes: button "OK" at 12,73
// 251x23.
std::string Describe(int x, int y, int width, int height, const QString& kind,
                     const QString& text) {
    // Kind and text are put in together by one call, then each number takes the lowest marker
    // left. The text "0 %" comes through unchanged because its percent sign is not followed by a
    // digit.
    return QString("%1 \"%2\" at %3,%4 %5x%6")
        .arg(kind, text)
        .arg(x)
        .arg(y)
        .arg(width)
        .arg(height)
        .toStdString();
}

class DialogGeometry : public ::testing::TestWithParam<DialogPixels> {};

TEST_P(DialogGeometry, EveryControlStandsWhereItStood) {
    const DialogPixels& expected = GetParam();
    const std::unique_ptr<QDialog> dialog = Make(expected.name);
    dialog->show();
    // The geometry is read after the window is on the screen, when the layout work done on showing
    // is finished. If it never appears, the rest would compare meaningless places, so the test
    // ends here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(dialog->windowTitle(), expected.caption);
    // The expected widths and heights were measured with this font, so a wrong font explains many
    // differences further down.
    EXPECT_EQ(dialog->font().family(), "MS Sans Serif");
    EXPECT_EQ(dialog->font().pointSize(), 8);
    EXPECT_EQ(dialog->size(), expected.size);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()); // not resizable

    // y stands before x so that the tuple's own ordering sorts by line first and then from left to
    // right. At y 31 of the table dialog, the edit at x 121 comes before the arrows at x 198.
    std::vector<std::tuple<int, int, QString, QString, int, int>> places;
    // Direct children only: the inner widgets that a control such as the tab widget makes for
    // itself are not controls of the dialog, and their geometry is relative to another parent.
    for (QWidget* control : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect place = control->geometry();
        places.emplace_back(place.y(), place.x(), KindOf(*control), TextOf(*control), place.width(),
                            place.height());
    }
    std::sort(places.begin(), places.end());
    std::vector<std::string> shown;
    for (const auto& [y, x, kind, text, width, height] : places) {
        shown.push_back(Describe(x, y, width, height, kind, text));
    }
    std::vector<std::string> stood;
    for (const Shown& control : expected.controls) {
        stood.push_back(Describe(control.x, control.y, control.width, control.height, control.kind,
                                 control.text));
    }
    // Compares the lists as a whole, so a missing or an extra control fails as well as a moved
    // one.
    EXPECT_EQ(shown, stood);
    dialog->reject();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogGeometry, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
