#pragma once

#include <string>

namespace framework {
class TemplateDialog;
}

namespace testsupport {

// The ways a user closes a dialog.
enum class Closing { OkButton, EnterKey, CancelButton, EscapeKey, CloseBox };

// "Ok", "Enter", "Cancel", "Escape" or "CloseBox", for test names.
std::string ClosingName(Closing how);

// Closes the dialog the way given: a click on OK or Cancel, Enter or Escape pressed in the
// control that has the focus (the dialog itself when none has), or the close box.
void CloseDialog(framework::TemplateDialog& dialog, Closing how);

} // namespace testsupport
