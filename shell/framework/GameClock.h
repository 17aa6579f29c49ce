#pragma once

#include <cstdint>

namespace framework {

// Milliseconds since the program started, as a signed 32-bit count that wraps around after
// 2^32 ms (about 49.7 days) instead of overflowing.
std::int32_t GameClock();

// to - from in milliseconds, computed around the wrap: right for spans under 2^31 ms.
std::int32_t ClockDifference(std::int32_t from, std::int32_t to);

} // namespace framework
