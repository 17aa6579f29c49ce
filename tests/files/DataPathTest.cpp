/*
 * Checks how DataFilePath derives a path from the current working directory: the text before the
 * first "Quorvel", then "/Quorvel/Data/" and the file name. Each test enters a folder below a
 * fresh temporary root and compares whole strings, so doubled slashes count.
 */
#include "files/DataPath.h"

#include "tests/support/TemporaryWorkingDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* workingDirectory; // below the temporary root
    const char* expectedPrefix;   // below the temporary root; nullptr: nothing is kept
};

class DataPathRule : public ::testing::TestWithParam<PathCase> {};

TEST_P(DataPathRule, KeepsTheWorkingDirectoryUpToTheFirstQuorvel) {
    const PathCase& c = GetParam();
    TemporaryWorkingDirectory temporary;
    temporary.Enter(c.workingDirectory);
    // A prefix keeps the slash it was cut after, so "games/Quorvel/bin" expects
    // "games//Quorvel/Data/quorvel.ini" below the root.
    const std::string prefix =
        c.expectedPrefix == nullptr ? "" : temporary.Root().string() + "/" + c.expectedPrefix;
    EXPECT_EQ(DataFilePath("quorvel.ini"), prefix + "/Quorvel/Data/quorvel.ini");
    EXPECT_FALSE(std::filesystem::exists(temporary.Root() / "Quorvel"));
}

// The word also matches inside a folder name ("MyQuorvelGames/x" keeps "My"), but only in this
// exact case.
INSTANTIATE_TEST_SUITE_P(
    DataPath, DataPathRule,
    ::testing::Values(PathCase{"games/Quorvel/bin", "games/"}, PathCase{"games/Quorvel", "games/"},
                      PathCase{"MyQuorvelGames/x", "My"}, PathCase{"a/Quorvel/b/Quorvel", "a/"},
                      PathCase{"games/quorvel", nullptr}, PathCase{"games/QUORVEL/bin", nullptr},
                      PathCase{"plain", nullptr}));

TEST(DataPath, IsBuiltAnewForEveryCallAndFileName) {
    TemporaryWorkingDirectory temporary;
    temporary.Enter("one/Quorvel");
    const std::string first = DataFilePath("history.nfo");
    // A prefix remembered from the first call would fail the last check.
    temporary.Enter("two");
    EXPECT_EQ(first, temporary.Root().string() + "/one//Quorvel/Data/history.nfo");
    EXPECT_EQ(DataFilePath("history.nfo"), "/Quorvel/Data/history.nfo");
}

TEST(DataPath, AWorkingDirectoryThatIsGoneCountsAsOneWithoutTheWord) {
    TemporaryWorkingDirectory temporary;
    temporary.Enter("gone/Quorvel");
    // The process still stands in the removed folder, but the system can no longer name it.
    std::filesystem::remove(temporary.Root() / "gone/Quorvel");
    EXPECT_EQ(DataFilePath("quorvel.ini"), "/Quorvel/Data/quorvel.ini");
}

TEST(DataPath, FollowsAVeryLongWorkingDirectory) {
    TemporaryWorkingDirectory temporary;
    // The word comes first, so only the root is kept, however long the rest.
    std::filesystem::path deep = "Quorvel";
    for (int i = 0; i < 16; ++i) { // about 2000 characters, beyond any small fixed buffer
        deep /= std::string(120, static_cast<char>('a' + i % 26));
    }
    temporary.Enter(deep);
    EXPECT_EQ(DataFilePath("x"), temporary.Root().string() + "//Quorvel/Data/x");
}

} // namespace
