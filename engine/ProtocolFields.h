#pragma once

#include "game_table/Rule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading the fields of protocol lines: words, integers and comma-separated numbers.

std::string_view TrimBlanks(std::string_view text);

// The first word of a line and what follows it, without the blanks between.
struct CommandWords {
    std::string_view command;
    std::string_view rest;
};
CommandWords SplitCommand(std::string_view line);

bool EqualsIgnoringCase(std::string_view text, std::string_view upperCaseWord);

// A decimal integer with an optional sign and blanks around it. A value beyond the 32-bit
// range is held at the nearest end of it, which lies outside every table just the same.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Exactly `count` integers separated by commas ("x,y" or "x,y,f").
std::optional<std::vector<std::int32_t>> ParseIntegerList(std::string_view text, std::size_t count);

// The first `count` comma-separated fields of `text` as they were sent, each without the
// blanks around it, joined by commas: what an answer quotes, so that it names the cell that
// was sent and not the number a field was held at.
std::string FieldsAsSent(std::string_view text, std::size_t count);

// The rule of an INFO rule value: 0 free-style, 1 exactly five, 4 renju, 8 caro; none for
// any other value.
std::optional<Rule> RuleOfInfoValue(std::int32_t value);
