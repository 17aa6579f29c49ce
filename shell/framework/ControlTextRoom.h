#pragma once

class QWidget;

namespace framework {

// The width in pixels that a control leaves for one line of its text: its size less its
// frame, margins and the mark of a check box or radio button, as the control's style draws
// them. Controls that draw no text of their own leave none (0).
int ControlTextRoom(const QWidget& control);

} // namespace framework
