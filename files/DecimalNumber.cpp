/*
 * Gathers digits into an unsigned magnitude, checked before each step, and applies the sign only
 * when a value is asked for.
 */
#include "files/DecimalNumber.h"

#include <limits>

void DecimalNumber::AddDigit(char digit) {
    hasDigits = true;
    if (tooLarge) {
        return;
    }
    constexpr std::uint64_t limit = std::numeric_limits<std::int64_t>::max();
    const auto value = static_cast<std::uint64_t>(digit - '0');
    // Tested before multiplying: 922337203685477580 still takes a 7, which gives the limit, but
    // not an 8.
    if (magnitude > (limit - value) / 10) {
        tooLarge = true;
        return;
    }
    magnitude = magnitude * 10 + value;
}

std::optional<std::int64_t> DecimalNumber::Value() const {
    if (!hasDigits || tooLarge) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    // The magnitude is at most the int64 maximum, so negating it cannot overflow.
    return negative ? -value : value;
}

std::optional<std::int32_t> DecimalNumber::Int32Value() const {
    const std::optional<std::int64_t> value = Value();
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}
