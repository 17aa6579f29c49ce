// The brain's memory: Master's table is allocated when a game starts, at the size INFO
// max_memory gives, and a smaller limit gives its memory back.

#include "EngineProcess.h"
#include "engine/GomocupBrain.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// The memory a process holds, from the kernel's account of it: all it has asked for, since the
// table's pages are only provided as the search first touches them.
std::size_t HeldBytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:")) {
            return std::stoull(line.substr(7)) * 1024;
        }
    }
    ADD_FAILURE() << "no VmSize for " << pid;
    return 0;
}

// The brain's memory after a game's first move, with `infos` before the START.
std::size_t HeldAfterAMove(const std::vector<std::string>& infos) {
    EngineProcess engine;
    for (const std::string& info : infos) {
        engine.SendLine(info);
    }
    EXPECT_EQ(engine.Ask("START 15"), "OK");
    engine.SendLine("INFO max_node 3000");
    const std::string move = engine.Ask("TURN 7,7");
    EXPECT_NE(move.find(','), std::string::npos) << move;
    return HeldBytes(engine.Pid());
}

TEST(BrainMemory, ASmallMaxMemoryKeepsTheBrainFarBelowTheDefaultTable) {
    const std::size_t byDefault = HeldAfterAMove({});
    const std::size_t small = HeldAfterAMove({"INFO max_memory 1000000"});
    // The default table alone is 12 MiB; the small one under 0.5 MiB.
    EXPECT_LT(small + (std::size_t{8} << 20), byDefault) << small << " " << byDefault;
}

TEST(BrainMemory, TheTableIsAllocatedWhenAGameOfMasterStartsAndShrinksWithTheLimit) {
    GomocupBrain brain(5);
    EXPECT_EQ(brain.Handle("INFO max_memory 70000000"), std::nullopt);
    EXPECT_EQ(brain.TableBytes(), 0u);
    EXPECT_EQ(brain.Handle("START 15"), "OK");
    EXPECT_GT(brain.TableBytes(), std::size_t{16} << 20);
    EXPECT_LE(brain.TableBytes(), std::size_t{35} << 20);
    EXPECT_EQ(brain.Handle("INFO max_memory 1000000"), std::nullopt);
    EXPECT_LE(brain.TableBytes(), std::size_t{500000});
    EXPECT_GT(brain.TableBytes(), std::size_t{250000});
    // Too little for one entry: no table, and Master still plays.
    EXPECT_EQ(brain.Handle("INFO max_memory 20"), std::nullopt);
    EXPECT_EQ(brain.TableBytes(), 0u);
    EXPECT_EQ(brain.Handle("TURN 7,7").value_or("").find(','), 1u);

    // Another behaviour needs no table until Master is asked for.
    GomocupBrain classic(4);
    EXPECT_EQ(classic.Handle("START 15"), "OK");
    EXPECT_EQ(classic.TableBytes(), 0u);
    EXPECT_EQ(classic.Handle("INFO behaviour 5"), std::nullopt);
    EXPECT_GT(classic.TableBytes(), master::MasterSearch::kDefaultTableBytes / 2);
}

} // namespace
