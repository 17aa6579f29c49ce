// The Gomocup record: written as Piskvork writes it, read strictly.
#include "game_session/PsqFormat.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Checks WritePsq against exact text and ReadPsq against its own output, foreign line ends,
// trailers and bad input. Reading has two ways to stop: a well-formed move that breaks a rule
// refuses the whole record, while a line that is not a move at all ends the moves and the record
// is still accepted.
TEST(PsqFormat, WritesTheHeaderOneLinePerMoveFromOneAndTheTrailer) {
    const GameRecord record{20, 15, {{{7, 9}, 1, 0}, {{8, 10}, 2, 1250}, {{0, 0}, 1, 30}}};
    EXPECT_EQ(WritePsq(record), "Piskvorky 20x15, 1:1, 0\n"
                                "10,8,0\n"
                                "11,9,1250\n"
                                "1,1,30\n"
                                "-1\n");
}

TEST(PsqFormat, ReadsWhatItWritesWithTheMovesInOrderAndTheirTimes) {
    // The symbols are 0 because the text does not carry them, and a difference would fail the
    // comparison. The time of nine digits is accepted; one of ten digits ends the moves, as the
    // last test shows.
    const GameRecord record{99, 1, {{{0, 98}, 0, 5}, {{0, 0}, 0, 999999999}, {{0, 50}, 0, 0}}};
    const RecordReading reading = ReadPsq(WritePsq(record));
    ASSERT_TRUE(reading.Ok()) << reading.error;
    EXPECT_EQ(reading.record, record);
}

TEST(PsqFormat, ReadsCarriageReturnsAndStopsAtTheTrailer) {
    const RecordReading reading =
        ReadPsq("Piskvorky 15x15, 11:11, 0\r\n8,8,100\r\n9,9,200\r\nbrain1.zip\r\n7,7,0\r\n-1\r\n");
    ASSERT_TRUE(reading.Ok()) << reading.error;
    // The move 7,7 after "brain1.zip" must not appear: once a line is not a move, later lines are
    // not read as moves either.
    EXPECT_EQ(reading.record, (GameRecord{15, 15, {{{7, 7}, 0, 100}, {{8, 8}, 0, 200}}}));
    // A record of no move at all, and one with no trailer nor last line feed.
    EXPECT_TRUE(ReadPsq("Piskvorky 1x1, 1:1, 0\n").Ok());
    EXPECT_EQ(ReadPsq("Piskvorky 3x3, 1:1, 0\n2,3,4").record.moves.size(), 1u);
}

TEST(PsqFormat, RefusesWhatIsNotARecordOfATableItCanHold) {
    const struct {
        std::string bytes;
        std::string error;
    } cases[] = {
        {"", "Not a Gomocup game: the first line does not begin with \"Piskvorky\"."},
        {"[quorvel]\n0\n", "Not a Gomocup game: the first line does not begin with \"Piskvorky\"."},
        {"piskvorky 20x20, 1:1, 0\n",
         "Not a Gomocup game: the first line does not begin with \"Piskvorky\"."},
        {"Piskvorky 100x20, 1:1, 0\n",
         "Not a Gomocup game: line 1: the table must be from 1x1 to 99x99."},
        {"Piskvorky 0x20, 1:1, 0\n",
         "Not a Gomocup game: line 1: the table must be from 1x1 to 99x99."},
        {"Piskvorky 20x0\n", "Not a Gomocup game: line 1: the table must be from 1x1 to 99x99."},
        {"Piskvorky 20 x 20\n", "Not a Gomocup game: line 1: the table must be from 1x1 to 99x99."},
        {"Piskvorky 20x20x3\n", "Not a Gomocup game: line 1: the table must be from 1x1 to 99x99."},
        {"Piskvorky 20x20, 1:1, 0\n21,1,0\n",
         "Not a Gomocup game: line 2: the move is outside the table."},
        {"Piskvorky 20x20, 1:1, 0\n1,1,0\n0,5,0\n",
         "Not a Gomocup game: line 3: the move is outside the table."},
        {"Piskvorky 20x10, 1:1, 0\n5,11,0\n",
         "Not a Gomocup game: line 2: the move is outside the table."},
        {"Piskvorky 20x20, 1:1, 0\n3,4,0\n4,3,0\n3,4,9\n",
         "Not a Gomocup game: line 4: the cell is played twice."},
        {"Piskvorky 20x20, 1:1, 0\n" + std::string(1001, 'a') + "\n",
         "Not a Gomocup game: line 2: the line is too long."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadPsq(c.bytes).error, c.error) << c.bytes;
    }
}

TEST(PsqFormat, ALineThatIsNotQuiteAMoveBeginsTheTrailer) {
    // Numbers too long to be a cell or a time, signs and blanks end the moves; nothing of them
    // is taken as a move.
    for (const char* line : {"1,1,1234567890", "1,1", "-1,1,0", "1, 1,0", "001,1,0", "1,1,0,0"}) {
        const RecordReading reading =
            ReadPsq(std::string("Piskvorky 20x20, 1:1, 0\n") + line + "\n");
        // The reading succeeds with no moves, unlike "21,1,0" on the same table, which has the
        // form of a move and is refused as outside it.
        ASSERT_TRUE(reading.Ok()) << line;
        EXPECT_TRUE(reading.record.moves.empty()) << line;
    }
}

} // namespace
