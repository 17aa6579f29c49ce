#pragma once

#include <QButtonGroup>
#include <initializer_list>

class QRadioButton;

// Radio buttons that make one choice among them, as in every desktop toolkit: one Tab stop,
// on the checked button (on the first while none is), and the arrow keys move inside the
// group, checking the button they reach (Qt's own handling of a button group).
class RadioGroup : public QButtonGroup {
    Q_OBJECT

public:
    RadioGroup(std::initializer_list<QRadioButton*> buttons, QObject* parent);

    // The place of the checked button in the group, from 0; -1 when none is checked.
    int Index() const { return checkedId(); }
    // Checks the button at the place; none for any place the group does not have.
    void Check(int index);

private:
    void KeepOneTabStop();
};
