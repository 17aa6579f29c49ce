/*
 * Turns one line printed by an outside playing program into a checked result, so that its callers
 * never handle the raw text. ReadMoveReply tests in a fixed order: notes, refusals, the shape of
 * the two numbers, the table's bounds, then the cell's emptiness. NameOfAbout pulls a quoted name
 * out of a line and filters it. Nothing is kept between calls.
 */
#include "game_session/BrainReply.h"

#include <charconv>
#include <cstdint>

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Only `text` is raised to upper case, so `word` must be given in capitals. The word must end the
// text or be followed by a space: "error 5" matches "ERROR", "ERRORS" does not.
bool StartsWith(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = text[i];
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != word[i]) {
            return false;
        }
    }
    return text.size() == word.size() || text[word.size()] == ' ';
}

// A number of at most four digits, nothing else.
bool ReadCoordinate(std::string_view text, std::int32_t& value) {
    text = Trimmed(text);
    if (text.empty() || text.size() > 4) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    // The result needs no check: one to four digits are at most 9999.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return true;
}

} // namespace

BrainReply ReadMoveReply(std::string_view line, const master::MasterBoard& board) {
    line = Trimmed(line);
    if (StartsWith(line, "MESSAGE") || StartsWith(line, "DEBUG")) {
        return {BrainReply::Kind::Note, {}};
    }
    if (StartsWith(line, "ERROR") || StartsWith(line, "UNKNOWN")) {
        return {BrainReply::Kind::Refusal, {}};
    }
    const std::size_t comma = line.find(',');
    std::int32_t column = 0;
    std::int32_t row = 0;
    // The second part runs to the end of the line, so "7,8,9" fails on its second comma. A minus
    // sign is no digit, so "-1,3" is Garbage, not Outside.
    if (comma == std::string_view::npos || !ReadCoordinate(line.substr(0, comma), column) ||
        !ReadCoordinate(line.substr(comma + 1), row)) {
        return {BrainReply::Kind::Garbage, {}};
    }
    const TableCell cell{row, column};
    if (column >= board.columns || row >= board.lines) {
        return {BrainReply::Kind::Outside, cell};
    }
    const std::size_t index =
        static_cast<std::size_t>(row) * static_cast<std::size_t>(board.columns) +
        static_cast<std::size_t>(column);
    if (index >= board.cells.size() || board.cells[index] != 0) {
        return {BrainReply::Kind::Occupied, cell};
    }
    return {BrainReply::Kind::Move, cell};
}

std::string NameOfAbout(std::string_view line) {
    constexpr std::string_view kKey = "name=\"";
    const std::size_t start = line.find(kKey);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = line.substr(start + kKey.size());
    const std::size_t end = rest.find('"');
    if (end == std::string_view::npos) {
        return {};
    }
    std::string name;
    for (const char c : rest.substr(0, end)) {
        // The cast keeps bytes from 0x80 up, which a signed char would make negative and drop.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && name.size() < 40) {
            name.push_back(c);
        }
    }
    return std::string(Trimmed(name));
}
