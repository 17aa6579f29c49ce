#include "document_windows/GameClock.h"

#include <chrono>

namespace framework {

namespace {

using Steady = std::chrono::steady_clock;

// Taken while the program's static objects are built, before main runs.
const Steady::time_point programStart = Steady::now();

std::int32_t Wrap(std::int64_t milliseconds) {
    // Conversion to a narrower signed type is modular in C++20.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(milliseconds));
}

} // namespace

std::int32_t GameClock() {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - programStart);
    return Wrap(elapsed.count());
}

} // namespace framework
