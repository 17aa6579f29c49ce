/*
 * Turns a GameRecord into .psq text and back. Writing builds the string in one pass over the
 * moves. Reading cuts the whole input into lines, takes the table size from the header, then
 * checks each move against that size and the cells already played. The small Take functions eat a
 * string_view from the front, so the order of their calls spells out the grammar. A refusal sets
 * the error and returns at once, and the record may be partly filled by then.
 */
#include "game_session/PsqFormat.h"

#include "files/CoreText.h"

#include <charconv>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view kHeader = "Piskvorky ";
// Longer than any line a record holds (its header and trailer name files and players).
constexpr std::size_t kLongestLine = 1000;

// The number at the front of `text` with at most `digits` digits, taken off the text; none
// when the text does not start with a digit or holds more digits than that.
std::optional<std::int32_t> TakeNumber(std::string_view& text, std::size_t digits) {
    std::size_t length = 0;
    while (length < text.size() && text[length] >= '0' && text[length] <= '9') {
        ++length;
    }
    // The whole run of digits is counted before the limit is applied, so "100" with a limit of 2
    // is refused rather than split into 10 and 0. On refusal the text is left as it was.
    if (length == 0 || length > digits) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    std::from_chars(text.data(), text.data() + length, value);
    text.remove_prefix(length);
    return value;
}

bool TakeChar(std::string_view& text, char expected) {
    if (text.empty() || text.front() != expected) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

std::string LineError(std::size_t line, std::string_view reason) {
    return std::string(CORE_TEXT("Core", "Not a Gomocup game: line ")) + std::to_string(line) +
           ": " + std::string(reason);
}

// A move line "x,y,time"; none when the line is something else (the trailer begins).
struct MoveLine {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t time = 0;
};
std::optional<MoveLine> ReadMoveLine(std::string_view line) {
    MoveLine move;
    // The closing "-1" already fails here, because a minus sign is not a digit.
    const std::optional<std::int32_t> x = TakeNumber(line, 2);
    if (!x || !TakeChar(line, ',')) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> y = TakeNumber(line, 2);
    if (!y || !TakeChar(line, ',')) {
        return std::nullopt;
    }
    // Nine digits always fit; a time of ten digits may not.
    const std::optional<std::int32_t> time = TakeNumber(line, 9);
    if (!time || !line.empty()) {
        return std::nullopt;
    }
    return MoveLine{*x, *y, *time};
}

} // namespace

std::string WritePsq(const GameRecord& record) {
    std::string text = std::string(kHeader) + std::to_string(record.columns) + "x" +
                       std::to_string(record.lines) + ", ";
    // With no last move to name, the header gives 1:1.
    if (record.moves.empty()) {
        text += "1:1";
    } else {
        const TableCell last = record.moves.back().cell;
        text += std::to_string(last.column + 1) + ":" + std::to_string(last.line + 1);
    }
    text += ", 0\n";
    for (const RecordedMove& move : record.moves) {
        text += std::to_string(move.cell.column + 1) + "," + std::to_string(move.cell.line + 1) +
                "," + std::to_string(move.time) + "\n";
    }
    text += "-1\n";
    return text;
}

RecordReading ReadPsq(std::string_view bytes) {
    RecordReading reading;
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // Without a line feed, end is npos and end + 1 would wrap to 0, so nothing would be
        // removed and the loop would never finish.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Applies to trailer lines too. The line is not yet stored, hence size() + 1 as its
        // number.
        if (line.size() > kLongestLine) {
            reading.error = LineError(lines.size() + 1, CORE_TEXT("Core", "the line is too long."));
            return reading;
        }
        lines.push_back(line);
    }
    if (lines.empty() || !lines.front().starts_with(kHeader)) {
        reading.error = CORE_TEXT(
            "Core", "Not a Gomocup game: the first line does not begin with \"Piskvorky\".");
        return reading;
    }
    std::string_view header = lines.front().substr(kHeader.size());
    const std::optional<std::int32_t> columns = TakeNumber(header, 2);
    const bool by = TakeChar(header, 'x');
    const std::optional<std::int32_t> height = TakeNumber(header, 2);
    // Two digits cap each dimension at 99, so only 0 is left to exclude. The last move after the
    // comma is not compared with the moves.
    if (!columns || !by || !height || !(header.empty() || header.front() == ',') || *columns < 1 ||
        *height < 1) {
        reading.error = LineError(1, CORE_TEXT("Core", "the table must be from 1x1 to 99x99."));
        return reading;
    }
    GameRecord& record = reading.record;
    record.columns = *columns;
    record.lines = *height;
    std::vector<bool> taken(static_cast<std::size_t>(record.columns * record.lines), false);
    for (std::size_t at = 1; at < lines.size(); ++at) {
        const std::optional<MoveLine> move = ReadMoveLine(lines[at]);
        if (!move) {
            break; // the trailer
        }
        // Must precede the index below, since vector's operator[] does not check its range.
        if (move->x < 1 || move->x > record.columns || move->y < 1 || move->y > record.lines) {
            reading.error = LineError(at + 1, CORE_TEXT("Core", "the move is outside the table."));
            return reading;
        }
        const TableCell cell{move->y - 1, move->x - 1};
        const auto index = static_cast<std::size_t>(cell.line * record.columns + cell.column);
        if (taken[index]) {
            reading.error = LineError(at + 1, CORE_TEXT("Core", "the cell is played twice."));
            return reading;
        }
        taken[index] = true;
        record.moves.push_back({cell, 0, move->time});
    }
    return reading;
}
