// INFO max_node and max_depth bound Master's search where the clock does not, and a node
// budget makes its moves depend on the position alone.

#include "EngineProcess.h"

#include <gtest/gtest.h>

namespace {

// Far shorter than the longest think (half a minute), far longer than a bounded one takes.
constexpr int kPrompt = 10000;

// The brain's answers to a few moves of the opponent, with `limit` and no time limit.
std::vector<std::string> Answers(const std::string& limit) {
    EngineProcess engine;
    EXPECT_EQ(engine.Ask("START 15"), "OK");
    for (const std::string info : {"INFO timeout_turn 2147483647", "INFO timeout_match 0",
                                   "INFO time_left 2147483647", limit.c_str()}) {
        engine.SendLine(info);
    }
    std::vector<std::string> answers;
    for (const char* move : {"7,7", "8,6", "9,9", "5,9"}) {
        engine.SendLine(std::string("TURN ") + move);
        answers.push_back(engine.ReadLine(kPrompt).value_or("<silent>"));
    }
    return answers;
}

TEST(BrainSearchLimits, ANodeOrDepthLimitEndsAMoveThatHasNoTimeLimit) {
    for (const char* limit : {"INFO max_node 4000", "info MAX_DEPTH 2"}) {
        const std::vector<std::string> answers = Answers(limit);
        for (const std::string& answer : answers) {
            EXPECT_NE(answer.find(','), std::string::npos) << limit << ": " << answer;
        }
        // The same moves again: nothing but the position and the limit chose them.
        EXPECT_EQ(Answers(limit), answers) << limit;
    }
}

} // namespace
