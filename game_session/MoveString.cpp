/*
 * Writes the moves of a record as one string without separators and reads such a string back. A
 * move is its column in letters followed by its line number, and the next letter starts the next
 * move. Lines are numbered against the stored order, so the same text names different cells on
 * tables with different line counts. Reading stops at the first fault and returns a message for
 * it; an empty error means that the whole text was taken.
 */
#include "game_session/MoveString.h"

#include "files/CoreText.h"

#include <vector>

namespace {

constexpr std::int32_t kLetters = 26;
// Two letters and two digits hold any cell of the largest table.
constexpr std::size_t kMostLetters = 2;
// These limits also bound the numbers read: at most 26 * 26 + 26 = 702 for a column and 99 for a
// line, so the sums cannot overflow.
constexpr std::size_t kMostDigits = 2;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Gives 1 for a or A up to 26 for z or Z; `c` must be a letter.
std::int32_t LetterValue(char c) {
    return (c >= 'a' ? c - 'a' : c - 'A') + 1;
}

std::string Shown(char c) {
    // A byte that is not printable is named by its code, so the message shows what it is.
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        // Where char is signed, a byte such as 0xE9 is negative and would index kHex out of range
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return std::string("0x") + kHex[byte >> 4] + kHex[byte & 0xf];
    }
    return std::string("\"") + c + "\"";
}

// `position` counts from 0 in the whole text, leading blanks included; the message counts from 1.
std::string BadCharacter(char c, std::size_t position) {
    return std::string(CORE_TEXT("Core", "Not a move string: the character ")) + Shown(c) +
           CORE_TEXT("Core", " at position ") + std::to_string(position + 1) +
           CORE_TEXT("Core", " is not a column letter or a line number.");
}

} // namespace

// Letters count from 1 with no zero digit, hence the `rest - 1` in both places. Column 25 gives
// "z"; column 26 starts with rest 27, gives an "a", goes on with rest 1 and ends as "aa".
std::string ColumnLetters(std::int32_t column) {
    std::string letters;
    for (std::int32_t rest = column + 1; rest > 0; rest = (rest - 1) / kLetters) {
        letters.insert(letters.begin(), static_cast<char>('a' + (rest - 1) % kLetters));
    }
    return letters;
}

std::string WriteMoveString(const GameRecord& record) {
    std::string text;
    for (const RecordedMove& move : record.moves) {
        text += ColumnLetters(move.cell.column) + std::to_string(record.lines - move.cell.line);
    }
    return text;
}

RecordReading ReadMoveString(std::string_view text, std::int32_t columns, std::int32_t lines) {
    RecordReading reading;
    reading.record.columns = columns;
    reading.record.lines = lines;
    std::size_t at = 0;
    std::size_t end = text.size();
    // Blanks are skipped only at the two ends; one between moves is refused as a bad character.
    while (at < end && IsBlank(text[at])) {
        ++at;
    }
    while (end > at && IsBlank(text[end - 1])) {
        --end;
    }
    if (at == end) {
        reading.error = CORE_TEXT("Core", "Not a move string: it holds no move.");
        return reading;
    }
    // Comes before `taken` is sized, since a negative product would turn into a huge size.
    if (columns < 1 || lines < 1) {
        reading.error = CORE_TEXT("Core", "Not a move string: the table has no cell.");
        return reading;
    }
    std::vector<bool> taken(static_cast<std::size_t>(columns * lines), false);
    while (at < end) {
        const std::size_t start = at;
        std::int32_t column = 0;
        while (at < end && IsLetter(text[at]) && at - start < kMostLetters) {
            // "ab" gives 1 * 26 + 2 = 28, which is stored as column 27.
            column = column * kLetters + LetterValue(text[at]);
            ++at;
        }
        const std::size_t digitsStart = at;
        std::int32_t line = 0;
        while (at < end && IsDigit(text[at]) && at - digitsStart < kMostDigits) {
            line = line * 10 + (text[at] - '0');
            ++at;
        }
        if (digitsStart == start) {
            reading.error = BadCharacter(text[start], start);
            return reading;
        }
        // Tested before the next check, which reads text[at] and so needs `at` to be inside the
        // text.
        if (at == digitsStart && at == end) {
            reading.error = std::string(CORE_TEXT("Core", "Not a move string: the move ")) +
                            std::string(text.substr(start, at - start)) +
                            CORE_TEXT("Core", " has no line number.");
            return reading;
        }
        // Catches a third letter or digit too: in "a123" the number ends at 12 and the 3 is
        // reported at position 4.
        if (at == digitsStart || (at < end && !IsLetter(text[at]))) {
            reading.error = BadCharacter(text[at], at);
            return reading;
        }
        const std::string move(text.substr(start, at - start));
        if (column < 1 || column > columns || line < 1 || line > lines) {
            reading.error = std::string(CORE_TEXT("Core", "Not a move string: the move ")) + move +
                            CORE_TEXT("Core", " is outside the table of ") +
                            std::to_string(columns) + CORE_TEXT("Core", " columns and ") +
                            std::to_string(lines) + CORE_TEXT("Core", " lines.");
            return reading;
        }
        const TableCell cell{lines - line, column - 1};
        // The range check above keeps this index inside `taken`.
        const auto index = static_cast<std::size_t>(cell.line * columns + cell.column);
        if (taken[index]) {
            reading.error = std::string(CORE_TEXT("Core", "Not a move string: the cell ")) + move +
                            CORE_TEXT("Core", " is played twice.");
            return reading;
        }
        taken[index] = true;
        // The text holds neither symbol nor time, so both stay 0.
        reading.record.moves.push_back({cell, 0, 0});
    }
    return reading;
}
