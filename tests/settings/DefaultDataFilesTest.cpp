#include "settings/DefaultDataFiles.h"

#include "settings/GameHistory.h"
#include "settings/ViewConfig.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <gtest/gtest.h>

namespace {

using Files = TemporaryWorkingDirectory;

} // namespace

// A seeded folder reads without a message, and the game's own save at exit on those values
// leaves both files as they were, byte for byte.
TEST(DefaultDataFiles, AreWhatTheGameWritesOnItsDefaults) {
    Files files;
    const std::filesystem::path data = files.EnterWithDataFolder();
    ASSERT_TRUE(WriteDefaultDataFiles(data.string()));
    const std::string config = Files::ReadFile(data / "quorvel.ini");
    const std::string history = Files::ReadFile(data / "history.nfo");

    RecordingMessageSink messages;
    ViewConfig view;
    view.SetColumns(7);
    GameHistory games;
    games.Single().games = 5;
    EXPECT_EQ(view.Load(), 1);
    EXPECT_EQ(games.Load(), 1);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(view.GetColumns(), 39);
    EXPECT_EQ(games.Single().games, 0);

    std::filesystem::remove(data / "quorvel.ini");
    std::filesystem::remove(data / "history.nfo");
    EXPECT_EQ(ViewConfig().Save(), 1);
    EXPECT_EQ(GameHistory().Save(), 1);
    EXPECT_EQ(Files::ReadFile(data / "quorvel.ini"), config);
    EXPECT_EQ(Files::ReadFile(data / "history.nfo"), history);
}

// A file already there, even a damaged one, is kept for the game to report; only the
// missing one is written.
TEST(DefaultDataFiles, LeaveAnExistingFileAlone) {
    Files files;
    const std::filesystem::path data = files.EnterWithDataFolder();
    Files::WriteFile(data / "quorvel.ini", "damaged");

    EXPECT_TRUE(WriteDefaultDataFiles(data.string() + "/"));
    EXPECT_EQ(Files::ReadFile(data / "quorvel.ini"), "damaged");
    EXPECT_EQ(Files::ReadFile(data / "history.nfo").rfind("[singleplayer]\n", 0), 0U);
}

TEST(DefaultDataFiles, FailWhereTheFolderIsMissingOrNotGiven) {
    Files files;
    EXPECT_FALSE(WriteDefaultDataFiles((files.Root() / "absent").string()));
    EXPECT_FALSE(std::filesystem::exists(files.Root() / "absent"));
    EXPECT_FALSE(WriteDefaultDataFiles(""));
    EXPECT_TRUE(std::filesystem::is_empty(files.Root()));
}
