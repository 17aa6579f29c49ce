// Master as the brain's default, and the manager's clock and memory keys.

#include "EngineProcess.h"
#include "engine/GomocupBrain.h"
#include "engine/TurnTime.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

TEST(TurnTime, AMoveStaysWithinTheTurnAndSharesTheMatchClockByNeed) {
    // On 15 x 15 unless said: with 20 stones, 103 moves still possible, 309 ms kept back.
    const struct {
        const char* name;
        std::optional<std::int64_t> turn, match, left;
        std::int64_t stones;
        std::int64_t limit, aim;
        std::int64_t cells = 225;
    } cases[] = {
        {"nothing said: Master's own pace", {}, {}, {}, 20, 500, 500},
        {"turn less 5 % and 30 ms, all of it aimed at", 500, {}, {}, 20, 445, 445},
        {"a long turn", 30000, 0, TurnTime::kNoLimit, 20, 28470, 28470},
        {"no match limit: time_left does not count", 1000, 0, 300, 20, 920, 920},
        {"a sixth of the spare time at most; a 25th aimed at", 1000, 60000, 3000, 20, 448, 107},
        {"the first moves after the opening aim higher", 1000, 60000, 3000, 5, 445, 120},
        {"late in the game fewer moves are still to come", 1000, 60000, 3000, 60, 458, 183},
        {"a long game keeps back the time to answer the moves left", 5000, 5000, 392, 170, 51, 20},
        {"on a large table at most half the time left is kept back", 1000, 60000, 3000, 20, 250, 60,
         99 * 99},
        {"the time left less its margins when it is nearly gone", 1000, 60000, 40, 20, 3, 1},
        {"time left with no turn limit", {}, 90000, 45000, 20, 7448, 1787},
        {"turn 0: as fast as it can", 0, {}, {}, 20, 1, 1},
        {"more time than a turn never leaves the margins", 20, {}, {}, 20, 1, 1},
    };
    for (const auto& c : cases) {
        TurnTime time;
        if (c.turn) {
            time.SetTurn(*c.turn);
        }
        if (c.match) {
            time.SetMatch(*c.match);
        }
        if (c.left) {
            time.SetLeft(*c.left);
        }
        const TurnTime::Move move = time.Budget(c.stones, c.cells);
        EXPECT_EQ(move.limit, milliseconds(c.limit)) << c.name;
        EXPECT_EQ(move.aim, milliseconds(c.aim)) << c.name;
    }
}

TEST(MasterBrain, InfoKeysSetTheMoveBudgetAndTheTableMemory) {
    GomocupBrain brain(5);
    EXPECT_EQ(brain.Handle("START 15"), "OK");
    using Move = TurnTime::Move;
    EXPECT_EQ(brain.MoveBudget(), (Move{milliseconds(500), milliseconds(500)}));
    EXPECT_EQ(brain.Handle("INFO timeout_turn 2000"), std::nullopt);
    EXPECT_EQ(brain.Handle("info TIMEOUT_MATCH 100000"), std::nullopt);
    EXPECT_EQ(brain.MoveBudget(), (Move{milliseconds(1870), milliseconds(1870)}));
    // An empty table: the opening's share of the time left less 113 answers' 339 ms, a 35th
    // and half as much again.
    EXPECT_EQ(brain.Handle("INFO time_left 15000"), std::nullopt);
    const Move opening{milliseconds(1870), milliseconds(627)};
    EXPECT_EQ(brain.MoveBudget(), opening);
    EXPECT_EQ(brain.Handle("INFO max_memory 83886080"), std::nullopt);
    EXPECT_LE(brain.TableBytes(), std::size_t{40} << 20);
    EXPECT_GT(brain.TableBytes(), std::size_t{20} << 20);
    EXPECT_EQ(brain.Handle("INFO max_memory 0"), std::nullopt);
    EXPECT_LE(brain.TableBytes(), master::MasterSearch::kDefaultTableBytes);
    EXPECT_GT(brain.TableBytes(), master::MasterSearch::kDefaultTableBytes / 2);
    // A malformed value is refused and changes nothing; other keys are not used.
    EXPECT_EQ(brain.Handle("INFO time_left soon"), "ERROR INFO time_left needs an integer");
    EXPECT_EQ(brain.Handle("INFO timeout_turn"), "ERROR INFO timeout_turn needs an integer");
    EXPECT_EQ(brain.Handle("INFO thread_num 8"), std::nullopt);
    EXPECT_EQ(brain.MoveBudget(), opening);
}

TEST(MasterBrain, AMoveCountsItsTimeFromWhenItsLineWasRead) {
    GomocupBrain brain(5);
    EXPECT_EQ(brain.Handle("START 15"), "OK");
    EXPECT_EQ(brain.Handle("INFO timeout_turn 3000"), std::nullopt);
    // The line waited longer than the turn on a busy machine: the move is made at once, not
    // in the 2.8 s the turn would give it.
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> answer = brain.Handle("TURN 7,7", start - milliseconds(3000));
    EXPECT_NE(answer.value_or("").find(','), std::string::npos);
    EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(1500));
}

TEST(MasterBrain, AnswersLateOnAStarvedMachineLeaveTheNextMovesMoreInHand) {
    GomocupBrain brain(5);
    // The clock moves on `step` each time it is read: the search reads it every 256 nodes, so
    // a large step is a machine that ran other work between two readings.
    auto time = std::make_shared<std::chrono::steady_clock::time_point>();
    auto step = std::make_shared<milliseconds>(1);
    brain.SetClock([time, step] { return *time += *step; });
    EXPECT_EQ(brain.Handle("START 15"), "OK");
    EXPECT_EQ(brain.Handle("INFO timeout_turn 100"), std::nullopt);
    const auto play = [&](const char* turn) {
        EXPECT_NE(brain.Handle(turn, *time).value_or("").find(','), std::string::npos) << turn;
        return brain.MoveBudget().limit;
    };
    // On time: the whole limit, 100 ms less 5 % and 30 ms.
    EXPECT_EQ(play("TURN 7,7"), milliseconds(65));
    // Readings 10 ms apart: an answer some 25 ms late, as much less for the next move (never
    // below half the limit).
    *step = milliseconds(10);
    const milliseconds starved = play("TURN 3,3");
    EXPECT_LE(starved, milliseconds(45));
    EXPECT_GE(starved, milliseconds(32));
    // On time again: the margin is given back little by little.
    *step = milliseconds(1);
    const milliseconds recovering = play("TURN 11,3");
    EXPECT_GT(recovering, starved);
    EXPECT_LT(recovering, milliseconds(65));
    // However late the answers, the search keeps half its limit.
    *step = milliseconds(50);
    EXPECT_EQ(play("TURN 3,11"), milliseconds(32));
}

// The engine's four along the top edge, open only towards the table, and the opponent's open
// three: Master makes five at 4,0; the five behaviours of the table see no four at an edge and
// block the three.
const char* const kFourAtTheEdge[] = {"BOARD", "0,0,1", "1,0,1", "2,0,1", "3,0,1",
                                      "7,7,2", "8,8,2", "9,9,2", "DONE"};

std::string AskBoard(EngineProcess& engine) {
    for (std::size_t i = 0; i + 1 < std::size(kFourAtTheEdge); ++i) {
        engine.SendLine(kFourAtTheEdge[i]);
    }
    return engine.Ask(kFourAtTheEdge[std::size(kFourAtTheEdge) - 1]);
}

TEST(MasterBrain, IsTheDefaultAndPlaysTheWinByFoursWithinTheManagersTime) {
    EngineProcess engine;
    ASSERT_EQ(engine.Ask("START 15"), "OK");
    for (const char* info : {"INFO rule 0", "INFO timeout_turn 300", "INFO timeout_match 60000",
                             "INFO max_memory 70000000", "INFO time_left 59000"}) {
        engine.SendLine(info);
    }
    EXPECT_EQ(AskBoard(engine), "4,0");
    engine.SendLine("INFO behaviour 0");
    EXPECT_EQ(AskBoard(engine), "6,6");
    engine.SendLine("INFO behaviour 5");
    EXPECT_EQ(AskBoard(engine), "4,0");
    // The game goes on by TURN: the opponent's three is blocked at one end; TAKEBACK takes
    // stones back.
    EXPECT_EQ(engine.Ask("TAKEBACK 4,0"), "OK");
    const std::string block = engine.Ask("TURN 4,0");
    EXPECT_TRUE(block == "6,6" || block == "10,10") << block;
    EXPECT_EQ(engine.Ask("TAKEBACK " + block), "OK");
    EXPECT_EQ(engine.Ask("TAKEBACK 4,0"), "OK");
    EXPECT_EQ(engine.Ask("TAKEBACK 3,0"), "OK");
    EXPECT_EQ(engine.Ask("RESTART"), "OK");
    EXPECT_EQ(engine.Ask("BEGIN"), "7,7");
}

} // namespace
