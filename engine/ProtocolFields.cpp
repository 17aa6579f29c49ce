/*
 * Cuts protocol lines into words and numbers. The trimming and splitting functions return views
 * into the caller's text, which must outlive them. Both list functions cut at commas in the same
 * way, but ParseIntegerList turns each field into a number through ParseInteger, while
 * FieldsAsSent keeps its characters.
 */
#include "engine/ProtocolFields.h"

#include <algorithm>
#include <limits>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A blank line gives two empty views.
CommandWords SplitCommand(std::string_view line) {
    line = TrimBlanks(line);
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) {
        ++end;
    }
    return {line.substr(0, end), TrimBlanks(line.substr(end))};
}

// Only `text` is folded, and only its ASCII letters, so a small letter in `upperCaseWord` never
// matches.
bool EqualsIgnoringCase(std::string_view text, std::string_view upperCaseWord) {
    if (text.size() != upperCaseWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != upperCaseWord[i]) {
            return false;
        }
    }
    return true;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // 2147483648, the magnitude of the lowest 32-bit value and one more than the highest.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Growth stops at the limit, so the largest value reached is 2147483647 * 10 + 9, far
        // inside 64 bits. The loop still runs on, so that "99999999999x" is refused rather than
        // held.
        if (magnitude < kLimit) {
            magnitude = magnitude * 10 + (c - '0');
        }
    }
    if (negative) {
        return static_cast<std::int32_t>(-std::min(magnitude, kLimit));
    }
    // The positive end is one nearer to zero: "2147483648" gives 2147483647, while "-2147483648"
    // is kept exactly.
    return static_cast<std::int32_t>(std::min(magnitude, kLimit - 1));
}

std::optional<std::vector<std::int32_t>> ParseIntegerList(std::string_view text,
                                                          std::size_t count) {
    std::vector<std::int32_t> values;
    values.reserve(count);
    for (;;) {
        const std::size_t comma = text.find(',');
        // Without a comma the substring runs to the end of the text. An empty field fails here, so
        // "3,,4" and "3,4," give none.
        const std::optional<std::int32_t> value = ParseInteger(text.substr(0, comma));
        // Tested before the value is added: with a count of 2, "1,2,3" fails at its third field.
        if (!value || values.size() == count) {
            return std::nullopt;
        }
        values.push_back(*value);
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (values.size() != count) {
        return std::nullopt;
    }
    return values;
}

std::string FieldsAsSent(std::string_view text, std::size_t count) {
    std::string quoted;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t comma = text.find(',');
        if (i > 0) {
            quoted += ',';
        }
        // With a count of 2, " 7 , 99999999999 ,1" gives "7,99999999999"; a text with fewer fields
        // ends the loop early and nothing is filled in.
        quoted += TrimBlanks(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return quoted;
}

std::optional<Rule> RuleOfInfoValue(std::int32_t value) {
    switch (value) {
    case 0:
        return Rule::FreeStyle;
    case 1:
        return Rule::Standard;
    case 4:
        return Rule::Renju;
    case 8:
        return Rule::Caro;
    default:
        return std::nullopt;
    }
}
