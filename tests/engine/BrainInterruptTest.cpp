// The brain reads its input while it thinks: END ends it at once, and a command that makes the
// move pointless abandons it, with no answer and no stone of it left behind.

#include "EngineProcess.h"
#include "engine/TurnTime.h"

#include <gtest/gtest.h>

namespace {

// Far shorter than the longest think (half a minute), far longer than a stop takes.
constexpr int kPrompt = 10000;

// A 20 x 20 game whose clock gives no limit: a move would think for the longest time.
void StartUnlimited(EngineProcess& engine) {
    ASSERT_EQ(engine.Ask("START 20"), "OK");
    engine.SendLine("INFO timeout_turn 2147483647");
    engine.SendLine("INFO timeout_match 0");
    engine.SendLine("INFO time_left 2147483647");
}

TEST(BrainInterrupt, EndBehindAMoveWithNoTimeLimitEndsTheBrainAtOnce) {
    EngineProcess engine;
    StartUnlimited(engine);
    engine.Send("TURN 11,9\nEND\n");
    EXPECT_EQ(engine.WaitForExit(kPrompt), 0);
    EXPECT_EQ(engine.ReadLine(kPrompt), std::nullopt);
}

TEST(BrainInterrupt, RestartBehindAMoveAnswersOkAndLeavesAnEmptyTable) {
    EngineProcess engine;
    StartUnlimited(engine);
    engine.Send("TURN 10,10\nRESTART\n");
    EXPECT_EQ(engine.ReadLine(kPrompt), "OK");
    EXPECT_EQ(engine.Ask("TAKEBACK 10,10"), "ERROR no stone at 10,10");
    // The next game is played as usual.
    engine.SendLine("INFO max_node 3000");
    EXPECT_EQ(engine.Ask("BEGIN"), "9,9");
}

// On a table of two cells the brain's answer to TURN 0,0 can only be 1,0. What comes behind
// the move decides whether that answer is sent; once the stones that stand are taken back,
// the brain must take 0,0 after TURN 1,0, which it cannot if its abandoned stone was kept.
TEST(BrainInterrupt, ACommandBehindAMoveAbandonsItAndOnlyThen) {
    const struct {
        const char* behind;
        std::vector<std::string> answers;
        std::vector<std::string> standing;
    } cases[] = {
        {"TAKEBACK 0,0", {"OK"}, {}},
        {"RESTART", {"OK"}, {}},
        {"RECTSTART 2,1", {"OK"}, {}},
        {"BOARD\n1,0,2\nDONE", {"0,0"}, {"0,0", "1,0"}},
        // The brain's stone is gone, so the opponent's fills the table.
        {"TURN 1,0", {"ERROR no move: the table is full"}, {"0,0"}},
        // Lines that leave the move its meaning wait for its answer.
        {"ABOUT", {"1,0", "name=\"Quorvel\""}, {"0,0", "1,0"}},
        {"INFO time_left 100000\nabout", {"1,0", "name=\"Quorvel\""}, {"0,0", "1,0"}},
    };
    for (const auto& c : cases) {
        EngineProcess engine;
        ASSERT_EQ(engine.Ask("RECTSTART 2,1"), "OK");
        engine.Send(std::string("TURN 0,0\n") + c.behind + "\n");
        for (const std::string& answer : c.answers) {
            EXPECT_EQ(engine.ReadLine(kPrompt).value_or("<silent>").substr(0, answer.size()),
                      answer)
                << c.behind;
        }
        for (const std::string& cell : c.standing) {
            EXPECT_EQ(engine.Ask("TAKEBACK " + cell), "OK") << c.behind;
        }
        EXPECT_EQ(engine.Ask("TURN 1,0"), "0,0") << c.behind;
    }
}

TEST(BrainInterrupt, EvenWithNoTimeLimitAMoveThinksAtMostHalfAMinute) {
    TurnTime time;
    time.SetTurn(TurnTime::kNoLimit);
    time.SetMatch(0);
    time.SetLeft(TurnTime::kNoLimit);
    EXPECT_EQ(time.Budget(0, 225).limit, TurnTime::kLongestMove);
    EXPECT_EQ(TurnTime::kLongestMove, std::chrono::seconds(30));
}

} // namespace
