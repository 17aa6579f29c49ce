/*
 * Reads the text of a control and measures the width it leaves for that text. Both entry points
 * try the Qt types one by one and take the first that matches. For buttons, group boxes and edits,
 * a helper fills a style option from the control's current state and asks the control's own style
 * for the rectangle, so the result follows the style in use.
 */
#include "shell/framework/ControlText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

namespace framework {

namespace {

// A line edit keeps this many pixels clear on each side of its text (QLineEdit's own margin).
constexpr int kLineEditTextMargin = 2;

// The caller names the contents area because each kind of button has its own.
int ButtonRoom(const QAbstractButton& button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(contents, &option, &button).width();
}

int GroupBoxRoom(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box.alignment();
    // The title starts after the frame's indent and must end before the frame's far side,
    // which lies the same indent in.
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // The indent is taken off both sides: a box 200 wide whose title starts at x = 9 leaves 182.
    return box.width() - 2 * label.x();
}

int LineEditRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    // A frameless edit must pass a line width of 0, or the style could deduct a border that is not
    // drawn.
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect contents =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    // Contents 100 wide with text margins of 3 and 3 leave 100 - 3 - 3 - 4 = 90.
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditTextMargin;
}

} // namespace

QString ControlText(const QWidget* control) {
    // A null control fails each of these casts and so gives an empty string.
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        return box->title();
    }
    return QString();
}

int ControlTextRoom(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        // A label that shows a pixmap has no room for text. Otherwise its margin counts on both
        // sides: contents 80 wide with a margin of 2 leave 76.
        return label->pixmap().isNull() ? label->contentsRect().width() - 2 * label->margin() : 0;
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) {
        return ButtonRoom(*radio, QStyle::SE_RadioButtonContents);
    }
    if (const auto* check = qobject_cast<const QCheckBox*>(&control)) {
        return ButtonRoom(*check, QStyle::SE_CheckBoxContents);
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return ButtonRoom(*button, QStyle::SE_PushButtonContents);
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return GroupBoxRoom(*box);
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        return LineEditRoom(*edit);
    }
    return 0;
}

} // namespace framework
