#pragma once

// The string the frame reads from the program's resources by a number of its own: the
// status-bar text while no menu item or button is pointed at.
namespace framework {

constexpr int IDS_IDLE_MESSAGE = 57345;

} // namespace framework
