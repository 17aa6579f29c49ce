// Move strings: column letters from the left, line numbers from the bottom.
#include "game_session/MoveString.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks move strings in both directions: known cells to text, text to cells, the exact refusal
// for bad text, and a round trip. Cells strips a record down to its positions, so that the reading
// cases need not spell out symbols and times.
std::vector<TableCell> Cells(const GameRecord& record) {
    std::vector<TableCell> cells;
    for (const RecordedMove& move : record.moves) {
        cells.push_back(move.cell);
    }
    return cells;
}

TEST(MoveString, ColumnLettersGoOnPastZWithTwoLetters) {
    EXPECT_EQ(ColumnLetters(0), "a");
    EXPECT_EQ(ColumnLetters(25), "z");
    // There is no letter for zero, so after the 26 single letters the pairs start at "aa". Column
    // 98 is 72 past those: 72 / 26 = 2 gives c, and the remainder 20 gives u.
    EXPECT_EQ(ColumnLetters(26), "aa");
    EXPECT_EQ(ColumnLetters(51), "az");
    EXPECT_EQ(ColumnLetters(52), "ba");
    EXPECT_EQ(ColumnLetters(98), "cu");
}

TEST(MoveString, WritesLettersFromTheLeftAndLinesFromTheBottom) {
    // On a 15-line table the top line is line 15 and the bottom line 1.
    const GameRecord record{
        15, 15, {{{7, 7}, 1, 0}, {{6, 8}, 2, 0}, {{5, 9}, 1, 0}, {{14, 0}, 2, 0}}};
    // The line number is the number of lines less the line index: 15 - 7 = 8 makes 7,7 "h8", and
    // 15 - 14 = 1 makes 14,0 "a1".
    EXPECT_EQ(WriteMoveString(record), "h8i9j10a1");
    EXPECT_EQ(WriteMoveString({99, 99, {{{0, 98}, 0, 0}, {{98, 26}, 0, 0}}}), "cu99aa1");
}

TEST(MoveString, ReadsTheStringsTheHelpDescribes) {
    const struct {
        const char* text;
        std::int32_t columns, lines;
        std::vector<TableCell> cells;
    } cases[] = {
        {"h8i9j10", 15, 15, {{7, 7}, {6, 8}, {5, 9}}},
        {"H8I9J10", 15, 15, {{7, 7}, {6, 8}, {5, 9}}},
        {"  h8I9\n", 15, 15, {{7, 7}, {6, 8}}},
        {"a1", 1, 1, {{0, 0}}},
        {"o15a1", 15, 15, {{0, 14}, {14, 0}}},
        {"aa24cu1", 99, 24, {{0, 26}, {23, 98}}},
        {"h08", 15, 15, {{7, 7}}},
    };
    for (const auto& c : cases) {
        // The string carries no table size, so the caller gives it. It decides the lines too:
        // "aa24" is the top line, 0, on a table of 24.
        const RecordReading reading = ReadMoveString(c.text, c.columns, c.lines);
        ASSERT_TRUE(reading.Ok()) << c.text << ": " << reading.error;
        EXPECT_EQ(Cells(reading.record), c.cells) << c.text;
        EXPECT_EQ(reading.record.columns, c.columns);
        EXPECT_EQ(reading.record.lines, c.lines);
    }
}

TEST(MoveString, RefusesWithTheFirstBadCharacterOrTheMoveAtFault) {
    const struct {
        const char* text;
        std::string error;
    } cases[] = {
        {"", "Not a move string: it holds no move."},
        {" \n", "Not a move string: it holds no move."},
        {"h8 i9", "Not a move string: the character \" \" at position 3 is not a column letter or "
                  "a line number."},
        {"h8,i9", "Not a move string: the character \",\" at position 3 is not a column letter or "
                  "a line number."},
        {"8h", "Not a move string: the character \"8\" at position 1 is not a column letter or a "
               "line number."},
        {"hh", "Not a move string: the move hh has no line number."},
        {"abc1", "Not a move string: the character \"c\" at position 3 is not a column letter or "
                 "a line number."},
        {"h100", "Not a move string: the character \"0\" at position 4 is not a column letter or "
                 "a line number."},
        {"h8\xc3\xa9", "Not a move string: the character 0xC3 at position 3 is not a column "
                       "letter or a line number."},
        {"p1", "Not a move string: the move p1 is outside the table of 15 columns and 15 lines."},
        {"a16", "Not a move string: the move a16 is outside the table of 15 columns and 15 lines."},
        {"a0", "Not a move string: the move a0 is outside the table of 15 columns and 15 lines."},
        {"aa1", "Not a move string: the move aa1 is outside the table of 15 columns and 15 lines."},
        {"h8i9H8", "Not a move string: the cell H8 is played twice."},
    };
    for (const auto& c : cases) {
        // All cases are read on a 15 by 15 table. Positions count from 1, a third letter or third
        // digit is already a bad character, and a move at fault is quoted as typed, "H8" and not
        // "h8".
        EXPECT_EQ(ReadMoveString(c.text, 15, 15).error, c.error) << c.text;
    }
}

TEST(MoveString, AStringWrittenIsReadBackToTheSameCells) {
    GameRecord record{39, 24, {}};
    for (std::int32_t i = 0; i < 24; ++i) {
        // One move on each line, so no cell comes twice. The remainder keeps the column on the
        // table: for i = 6, 42 % 39 = 3. Symbol and time are 0 because a string holds neither, and
        // the last check compares whole records.
        record.moves.push_back({{i, (i * 7) % 39}, 0, 0});
    }
    const RecordReading reading = ReadMoveString(WriteMoveString(record), 39, 24);
    ASSERT_TRUE(reading.Ok()) << reading.error;
    EXPECT_EQ(reading.record, record);
}

} // namespace
