/*
 * Feeds single lines of text to the reader of a brain's replies and checks what each is taken for:
 * a move, a cell that cannot be played, a note, a refusal or garbage. A second test takes the name
 * out of an about text.
 */
#include "game_session/BrainReply.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Three columns by two lines, a stone on column 1 of line 0.
master::MasterBoard SmallBoard() {
    master::MasterBoard board;
    board.columns = 3;
    board.lines = 2;
    board.cells = {0, 1, 0, 0, 0, 0};
    return board;
}

struct ReplyCase {
    const char* line;
    BrainReply::Kind kind;
    TableCell cell;
};

using Kind = BrainReply::Kind;

const ReplyCase kReplies[] = {
    {"2,1", Kind::Move, {1, 2}},
    {" 0 , 1\r", Kind::Move, {1, 0}},
    {"1,0", Kind::Occupied, {0, 1}},
    {"3,0", Kind::Outside, {0, 3}},
    {"0,2", Kind::Outside, {2, 0}},
    {"9999,9999", Kind::Outside, {9999, 9999}},
    {"MESSAGE depth 3", Kind::Note, {}},
    {"DEBUG x", Kind::Note, {}},
    {"ERROR Coord is not valid or empty.", Kind::Refusal, {}},
    {"UNKNOWN", Kind::Refusal, {}},
    {"", Kind::Garbage, {}},
    {"1", Kind::Garbage, {}},
    {"-1,0", Kind::Garbage, {}},
    {"1,0,1", Kind::Garbage, {}},
    {"99999,0", Kind::Garbage, {}},
    {"a,b", Kind::Garbage, {}},
    {"MESSAGES", Kind::Garbage, {}},
    {"0,1; rm -rf /", Kind::Garbage, {}},
};

} // namespace

TEST(BrainReply, AMoveIsTwoNumbersNamingAnEmptyCellAndAnythingElseIsNamed) {
    for (const ReplyCase& reply : kReplies) {
        const BrainReply read = ReadMoveReply(reply.line, SmallBoard());
        EXPECT_EQ(read.kind, reply.kind) << reply.line;
        // The other kinds name no cell, so theirs is not compared.
        if (reply.kind == Kind::Move || reply.kind == Kind::Outside ||
            reply.kind == Kind::Occupied) {
            EXPECT_EQ(read.cell, reply.cell) << reply.line;
        }
    }
}

TEST(BrainReply, TheNameOfAboutIsItsPrintableQuotedTextAtMost40Long) {
    EXPECT_EQ(NameOfAbout(R"(name="Rapfi", version="2", author="x")"), "Rapfi");
    EXPECT_EQ(NameOfAbout(R"(version="2", name=" Embryo 21 ")"), "Embryo 21");
    // The escape character is dropped, the printable ones after it stay.
    EXPECT_EQ(NameOfAbout("name=\"a\x1b[2Jb\""), "a[2Jb");
    EXPECT_EQ(NameOfAbout(R"(name="unterminated)"), "");
    EXPECT_EQ(NameOfAbout("OK"), "");
    EXPECT_EQ(NameOfAbout("name=\"" + std::string(100, 'n') + "\""), std::string(40, 'n'));
}
