/*
 * Numbers radio buttons by their place and leaves one of them reachable with Tab: the checked one,
 * or the first when none is.
 */
#include "dialogs/RadioGroup.h"

#include <QRadioButton>

RadioGroup::RadioGroup(std::initializer_list<QRadioButton*> buttons, QObject* parent)
    : QButtonGroup(parent) {
    int index = 0;
    for (QRadioButton* button : buttons) {
        addButton(button, index++);
    }
    connect(this, &QButtonGroup::idToggled, this, [this] { KeepOneTabStop(); });
    KeepOneTabStop();
}

void RadioGroup::Check(int index) {
    // An index without a button, such as -1, clears the group instead.
    if (QAbstractButton* chosen = button(index)) {
        chosen->setChecked(true);
        return;
    }
    // An exclusive group keeps its checked button checked: none at all needs it open a moment.
    setExclusive(false);
    for (QAbstractButton* each : buttons()) {
        each->setChecked(false);
    }
    setExclusive(true);
    KeepOneTabStop();
}

void RadioGroup::KeepOneTabStop() {
    QAbstractButton* stop = checkedButton() != nullptr ? checkedButton() : button(0);
    for (QAbstractButton* each : buttons()) {
        // ClickFocus keeps the others out of the Tab order but still clickable.
        each->setFocusPolicy(each == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}
