/*
 * Moves values between a dialog's fields and its controls. The direction is fixed at construction,
 * so the same sequence of calls serves loading and saving. Each call finds its control by id and
 * passes over one that is missing. The first invalid value met while saving goes to Fail, which
 * sets the failed flag; Text, MinMax, Check and Radio then leave their variables alone. Fields
 * saved before that point keep their new values.
 */
#include "shell/framework/DataExchange.h"

#include "shell/framework/ControlText.h"
#include "shell/framework/MessageBox.h"
#include "shell/framework/TemplateDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <limits>
#include <optional>

namespace framework {

namespace {

// The counterpart of ControlText for the same kinds of control; a control of another kind is left
// unchanged.
void SetControlText(QWidget* control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        box->setTitle(text);
    }
}

// A signed decimal integer with optional blanks around it; nothing else, and within range.
std::optional<int> ParseInteger(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < trimmed.size() && (trimmed[at] == '+' || trimmed[at] == '-')) {
        negative = trimmed[at] == '-';
        ++at;
    }
    // No digits are left here for an empty text, blanks alone or a lone sign.
    if (at == trimmed.size()) {
        return std::nullopt;
    }
    long long value = 0;
    for (; at < trimmed.size(); ++at) {
        const QChar c = trimmed[at];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - '0');
        // The limit is one above the int maximum so that the digits of -2147483648 get through
        // before the sign is applied. Stopping here also keeps value far from overflowing, however
        // long the text is.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    // Rejects 2147483648 without a minus sign, which the loop lets through.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

DataExchange::DataExchange(TemplateDialog& dialog, bool saveAndValidate)
    : dialog(dialog), saving(saveAndValidate) {}

QWidget* DataExchange::Widget(int id) const {
    return dialog.GetDlgItem(id);
}

void DataExchange::Text(int id, QString& value) {
    QWidget* control = Widget(id);
    if (failed || control == nullptr) {
        return;
    }
    if (saving) {
        value = ControlText(control);
    } else {
        SetControlText(control, value);
    }
}

void DataExchange::Text(int id, int& value) {
    QWidget* control = Widget(id);
    if (failed || control == nullptr) {
        return;
    }
    if (!saving) {
        SetControlText(control, QString::number(value));
        return;
    }
    const std::optional<int> parsed = ParseInteger(ControlText(control));
    if (!parsed) {
        // The field keeps its earlier value when the text does not parse.
        Fail(control, "Please enter an integer.");
        return;
    }
    value = *parsed;
}

void DataExchange::MinMax(int id, int value, int minimum, int maximum) {
    QWidget* control = Widget(id);
    // The failed test matters when Text has just rejected the same control: value is then stale,
    // and the user would get a second message.
    if (!saving || failed || control == nullptr || (value >= minimum && value <= maximum)) {
        return;
    }
    Fail(control, QString("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum));
}

void DataExchange::Check(int id, int& value) {
    auto* button = qobject_cast<QAbstractButton*>(Widget(id));
    if (failed || button == nullptr) {
        return;
    }
    auto* checkBox = qobject_cast<QCheckBox*>(button);
    if (saving) {
        if (checkBox != nullptr) {
            value = checkBox->checkState() == Qt::PartiallyChecked ? 2
                    : checkBox->isChecked()                        ? 1
                                                                   : 0;
        } else {
            value = button->isChecked() ? 1 : 0;
        }
        return;
    }
    // Only a tristate box can show 2; on other buttons it counts as non-zero and shows as checked.
    if (checkBox != nullptr && value == 2 && checkBox->isTristate()) {
        checkBox->setCheckState(Qt::PartiallyChecked);
    } else {
        button->setChecked(value != 0);
    }
}

void DataExchange::Radio(int firstId, int& index) {
    if (failed) {
        return;
    }
    const QList<QWidget*> buttons = dialog.RadioGroup(firstId);
    if (saving) {
        // Stays -1 when no button is checked; with the third button checked the result is 2.
        index = -1;
        for (int at = 0; at < buttons.size(); ++at) {
            if (static_cast<QAbstractButton*>(buttons[at])->isChecked()) {
                index = at;
                break;
            }
        }
        return;
    }
    // An exclusive group refuses to uncheck its checked button, and -1 must uncheck them all.
    QList<QButtonGroup*> exclusiveGroups;
    // Each exclusive group is recorded once, and only recorded groups are made exclusive again
    // below, so a group that was not exclusive stays that way. The casts rely on RadioGroup
    // returning nothing but buttons.
    for (QWidget* widget : buttons) {
        QButtonGroup* group = static_cast<QAbstractButton*>(widget)->group();
        if (group != nullptr && group->exclusive() && !exclusiveGroups.contains(group)) {
            group->setExclusive(false);
            exclusiveGroups.append(group);
        }
    }
    for (int at = 0; at < buttons.size(); ++at) {
        // An index of -1, or one past the end, matches no button and leaves them all unchecked.
        static_cast<QAbstractButton*>(buttons[at])->setChecked(at == index);
    }
    for (QButtonGroup* group : exclusiveGroups) {
        group->setExclusive(true);
    }
}

void DataExchange::Fail(QWidget* control, const QString& message) {
    failed = true;
    AppMessageBox(message, QMessageBox::Ok, QMessageBox::Warning);
    // Focus moves after the message, so it ends on the control to correct, where an edit has its
    // text selected for typing over.
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
    }
}

} // namespace framework
