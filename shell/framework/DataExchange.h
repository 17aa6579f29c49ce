#pragma once

#include <QString>
#include <type_traits>

class QWidget;

namespace framework {

class TemplateDialog;

// One exchange between a dialog's fields and its controls, in the direction given: loading
// writes the fields into the controls, saving reads the controls into the fields. A saving
// exchange that meets an invalid value tells the user, puts the focus on the control, and
// skips the remaining fields (Failed() is then true).
class DataExchange {
public:
    DataExchange(TemplateDialog& dialog, bool saveAndValidate);

    bool Failed() const { return failed; }

    // Text of an edit or label.
    void Text(int id, QString& value);
    // Integer in an edit or label; a text that is not an integer gets the message
    // "Please enter an integer.".
    void Text(int id, int& value);
    // After Text(id, value) on a saving exchange: a value outside minimum..maximum gets the
    // message "Please enter an integer between <minimum> and <maximum>." on that control.
    void MinMax(int id, int value, int minimum, int maximum);
    // Check box: 0 unchecked, 1 checked, 2 indeterminate.
    void Check(int id, int& value);
    // Radio group starting at the button: index of the checked button, -1 for none.
    void Radio(int firstId, int& index);

    // Attaches a member to the control: a widget pointer is set to the control; an object
    // with Attach(QWidget*) (ColorSample) is attached to it.
    template <class T>
    void Control(int id, T& member) {
        if constexpr (std::is_pointer_v<T>) {
            member = qobject_cast<T>(Widget(id));
        } else {
            member.Attach(Widget(id));
        }
    }

private:
    QWidget* Widget(int id) const;
    void Fail(QWidget* control, const QString& message);

    TemplateDialog& dialog;
    bool saving;
    bool failed = false;
};

} // namespace framework
