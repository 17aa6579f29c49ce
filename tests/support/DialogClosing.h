#pragma once

#include <QDialog>
#include <gtest/gtest.h>
#include <string>

class QString;
class QWidget;

namespace testsupport {

// The text a control shows: an edit's contents, a label's, a button's, a frame's title.
QString TextOf(const QWidget& control);

// The modal as a dialog; null when it is another kind of window.
QDialog* AsDialog(QWidget* modal);

// The dialog's control with the name its table gives it; the test fails when there is none.
template <class Control = QWidget>
Control* Item(const QWidget* dialog, const char* name) {
    auto* control = dialog->findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) {
        ADD_FAILURE_AT(__FILE__, __LINE__) << "no control " << name;
    }
    return control;
}

// A click inside the control near its left end, where a radio button or check box has its
// mark and a push button its face.
void ClickItem(QDialog* dialog, const char* name);
// The same click made once the current answer has returned, for a click that opens a modal
// of its own.
void ClickItemLater(QDialog* dialog, const char* name);

// Replaces the text of the edit control as a user does: a click into it, all selected and
// deleted, and the text typed.
void TypeInto(QDialog* dialog, const char* name, const QString& text);

// The ways a user closes a dialog.
enum class Closing { OkButton, EnterKey, CancelButton, EscapeKey, CloseBox };

// "Ok", "Enter", "Cancel", "Escape" or "CloseBox", for test names.
std::string ClosingName(Closing how);

// Closes the dialog the way given: a click on OK or Cancel, Enter or Escape pressed in the
// control that has the focus (the dialog itself when none has), or the close box.
void CloseDialog(QDialog& dialog, Closing how);

} // namespace testsupport
