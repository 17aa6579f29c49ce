#include "tests/engine/EngineProcess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::string AskBoard(EngineProcess& engine, const std::vector<std::string>& stones) {
    engine.SendLine("BOARD");
    for (const std::string& stone : stones) {
        engine.SendLine(stone);
    }
    return engine.Ask("DONE");
}

// The engine's four with its own stone one cell beyond a gap: 1,7 would make six (what
// free-style plays), 6,7 exactly five. The opponent's stones stand apart.
const std::vector<std::string> kFiveOrSix = {"0,7,1",   "10,0,2", "2,7,1",   "12,0,2", "3,7,1",
                                             "10,14,2", "4,7,1",  "12,14,2", "5,7,1",  "14,10,2"};

// The engine moved first and has two twos that meet at 7,7: a double three there, which
// renju forbids to it.
const std::vector<std::string> kDoubleThree = {"5,7,1", "0,0,2",  "6,7,1", "14,0,2",
                                               "7,5,1", "0,14,2", "7,6,1", "14,14,2"};

TEST(BrainRule, UnknownRuleIsAnErrorAndFreeStyleIsPlayed) {
    EngineProcess engine;
    ASSERT_EQ(engine.Ask("START 15"), "OK");
    EXPECT_EQ(engine.Ask("INFO rule 2").rfind("ERROR", 0), 0u);
    EXPECT_EQ(engine.Ask("INFO rule many").rfind("ERROR", 0), 0u);
    EXPECT_EQ(AskBoard(engine, kDoubleThree), "7,7");
}

TEST(BrainRule, StandardMakesExactlyFiveWithEveryBehaviour) {
    EngineProcess engine;
    ASSERT_EQ(engine.Ask("START 15"), "OK");
    for (const char* behaviour : {"5", "0", "2"}) {
        engine.SendLine(std::string("INFO behaviour ") + behaviour);
        engine.SendLine("INFO rule 0");
        EXPECT_EQ(AskBoard(engine, kFiveOrSix), "1,7") << behaviour;
        engine.SendLine("INFO rule 1");
        EXPECT_EQ(AskBoard(engine, kFiveOrSix), "6,7") << behaviour;
    }
}

TEST(BrainRule, RenjuNeverAnswersTheFirstPlayersForbiddenCell) {
    EngineProcess engine;
    ASSERT_EQ(engine.Ask("START 15"), "OK");
    EXPECT_EQ(AskBoard(engine, kDoubleThree), "7,7"); // free-style takes the double three
    engine.SendLine("INFO rule 4");
    for (const char* behaviour : {"5", "0", "1", "2", "3", "4"}) {
        engine.SendLine(std::string("INFO behaviour ") + behaviour);
        const std::string answer = AskBoard(engine, kDoubleThree);
        EXPECT_NE(answer, "7,7") << behaviour;
        EXPECT_EQ(answer.rfind("ERROR", 0), std::string::npos) << behaviour;
    }
    // The second player may take the same cell: the opponent moved first here.
    std::vector<std::string> secondPlayer = kDoubleThree;
    secondPlayer.push_back("9,9,2");
    engine.SendLine("INFO behaviour 5");
    EXPECT_EQ(AskBoard(engine, secondPlayer), "7,7");
}

} // namespace
