// The Master thinker the documents share: one for all of them, its search made only when
// Master first thinks, one think at a time, and a think after a stopped one still searching.
#include "document/MasterThinker.h"

#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "settings/Behaviour.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A few stones in the middle of the default table: no five, no forced reply, so the move
// comes from the search.
master::MasterBoard Opening() {
    master::MasterBoard board;
    board.columns = 39;
    board.lines = 24;
    board.cells.assign(static_cast<std::size_t>(39 * 24), 0);
    for (const auto& [line, column, code] : {std::tuple{11, 19, 1}, std::tuple{11, 20, 2},
                                             std::tuple{12, 19, 1}, std::tuple{10, 21, 2}}) {
        board.cells[static_cast<std::size_t>(line * 39 + column)] = code;
    }
    return board;
}

// The documents keep their configuration file in a working folder of their own.
class SharedThinker : public ::testing::Test {
protected:
    void SetUp() override { folder.EnterWithDataFolder(); }

    TemporaryWorkingDirectory folder;
    RecordingMessageSink messages;
};

TEST_F(SharedThinker, DocumentsShareOneThinkerWhoseSearchIsMadeWhenMasterFirstThinks) {
    std::vector<std::unique_ptr<CQuorvelDoc>> documents;
    for (int count = 0; count < 3; ++count) {
        documents.push_back(std::make_unique<CQuorvelDoc>());
    }
    const MasterThinker& thinker = documents[0]->Thinker();
    for (const auto& document : documents) {
        EXPECT_EQ(&document->Thinker(), &thinker);
    }
    EXPECT_FALSE(thinker.HasSearch());

    // Two documents think at once: each gets the answer for its own game, one after the other.
    for (const auto& document : {documents[0].get(), documents[1].get()}) {
        document->ApplyBehaviour(CodeOf(Behaviour::Master));
        document->GetGame().OnSingle();
        document->GetGame().PlayCell({11, 19});
        ASSERT_TRUE(document->GetGame().State().computerThinking);
    }
    EXPECT_TRUE(thinker.HasSearch());
    for (const auto& document : {documents[0].get(), documents[1].get()}) {
        const Game& game = document->GetGame();
        ASSERT_TRUE(QTest::qWaitFor([&game] { return !game.State().computerThinking; }, 60000));
        EXPECT_EQ(game.Moves().size(), 2u);
        EXPECT_EQ(game.State().player2Moves, 1);
    }
    EXPECT_FALSE(documents[2]->GetGame().IsGameInProgress());
}

// After a think is stopped (Abort, Take Back), the next one searches as a first one would.
TEST(MasterThinker, AThinkAfterAStoppedOneStillSearches) {
    const master::SearchBudget budget{std::chrono::milliseconds{0}, 20000, 60};
    const auto thinkOnce = [&budget](bool stopFirst) {
        MasterThinker thinker(budget);
        int owner = 0;
        std::optional<master::SearchReport> answer;
        if (stopFirst) {
            thinker.Start(&owner, Opening(), 2, [&answer](const auto& report) { answer = report; });
            thinker.Stop(&owner);
        }
        thinker.Start(&owner, Opening(), 2, [&answer](const auto& report) { answer = report; });
        EXPECT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 60000));
        return answer.value_or(master::SearchReport{});
    };
    const master::SearchReport fresh = thinkOnce(false);
    ASSERT_EQ(fresh.foundBy, master::FoundBy::kAlphaBeta);
    ASSERT_GT(fresh.depth, 1);
    const master::SearchReport afterStop = thinkOnce(true);
    EXPECT_EQ(afterStop.move, fresh.move);
    EXPECT_EQ(afterStop.depth, fresh.depth);
    EXPECT_EQ(afterStop.nodes, fresh.nodes);
}

} // namespace
