#pragma once

#include "files/ClockDifference.h"

#include <cstdint>

namespace framework {

// Milliseconds since the program started, as a signed 32-bit count that wraps around after
// 2^32 ms (about 49.7 days) instead of overflowing.
std::int32_t GameClock();

using ::ClockDifference;

} // namespace framework
