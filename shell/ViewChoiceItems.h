#pragma once

namespace framework {
class MdiFrame;
}

// View > Last Move and View > Large Symbols as check items of the frame's menus: each
// command turns its choice over, and the items show the choices as the program's profile
// holds them, read anew when the frame is made.
void ConnectViewChoiceItems(framework::MdiFrame& frame);
