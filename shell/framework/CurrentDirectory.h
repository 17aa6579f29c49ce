#pragma once

#include <string>

namespace framework {

// The process's current directory as an absolute native path (empty if it cannot be read).
std::string CurrentDirectory();

} // namespace framework
