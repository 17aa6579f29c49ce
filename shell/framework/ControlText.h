#pragma once

#include <QString>

class QWidget;

namespace framework {

// The text a control shows: an edit's contents, a label's or a button's text, a frame's title;
// empty for other controls.
QString ControlText(const QWidget* control);

// The width in pixels that a control leaves for one line of its text: its size less its
// frame, margins and the mark of a check box or radio button, as the control's style draws
// them. Controls that draw no text of their own leave none (0).
int ControlTextRoom(const QWidget& control);

} // namespace framework
