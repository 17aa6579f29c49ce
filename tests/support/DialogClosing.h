#pragma once

#include <string>

class QString;
class QWidget;

namespace framework {
class TemplateDialog;
}

namespace testsupport {

// The modal as the program's template dialog; null when it is another kind of window.
framework::TemplateDialog* AsDialog(QWidget* modal);

// A click inside the control near its left end, where a radio button or check box has its
// mark and a push button its face.
void ClickItem(framework::TemplateDialog* dialog, int id);
// The same click made once the current answer has returned, for a click that opens a modal
// of its own.
void ClickItemLater(framework::TemplateDialog* dialog, int id);

// Replaces the text of the edit control as a user does: a click into it, all selected and
// deleted, and the text typed.
void TypeInto(framework::TemplateDialog* dialog, int id, const QString& text);

// The ways a user closes a dialog.
enum class Closing { OkButton, EnterKey, CancelButton, EscapeKey, CloseBox };

// "Ok", "Enter", "Cancel", "Escape" or "CloseBox", for test names.
std::string ClosingName(Closing how);

// Closes the dialog the way given: a click on OK or Cancel, Enter or Escape pressed in the
// control that has the focus (the dialog itself when none has), or the close box.
void CloseDialog(framework::TemplateDialog& dialog, Closing how);

} // namespace testsupport
