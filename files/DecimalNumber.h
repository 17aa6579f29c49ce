#pragma once

#include <cstdint>
#include <optional>

// A signed decimal number built digit by digit, as the data files' readers meet it. A
// number whose magnitude leaves the 64-bit range is remembered as too large instead of
// overflowing, and then has no value.
class DecimalNumber {
public:
    void SetNegative() { negative = true; }
    void AddDigit(char digit);
    bool HasDigits() const { return hasDigits; }

    // The number; none when there were no digits or it does not fit in 64 bits.
    std::optional<std::int64_t> Value() const;
    // The number when it fits in 32 bits; none otherwise.
    std::optional<std::int32_t> Int32Value() const;

private:
    std::uint64_t magnitude = 0;
    bool hasDigits = false;
    bool negative = false;
    bool tooLarge = false;
};

inline bool IsDecimalDigit(int c) {
    return c >= '0' && c <= '9';
}
// White space as the C library's isspace sees it in the "C" locale.
inline bool IsWhiteSpace(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
