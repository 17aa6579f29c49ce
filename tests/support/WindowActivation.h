#pragma once

class QWidget;

namespace testsupport {

// Makes the window the active one, as a click on it would, and waits until the widgets know it
// (false after five seconds). The platform window turns active a little before
// QApplication::activeWindow() says so, and until then focus changes send no focus events
// and keys go to the window the widgets still think active. A window already active is not
// asked again: a request carried out later could take the activation from a dialog opened
// in the meantime.
bool ActivateAndWait(QWidget* window);

} // namespace testsupport
