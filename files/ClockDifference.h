#pragma once

#include <cstdint>

// to - from in milliseconds of the 32-bit game clock, computed around its wrap: right for
// spans under 2^31 ms.
constexpr std::int32_t ClockDifference(std::int32_t from, std::int32_t to) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(to) -
                                     static_cast<std::uint32_t>(from));
}
