/*
 * Checks how GameHistory turns its two sections of counts into text and back. Save and Load run in
 * a temporary working directory, Write and Read on in-memory streams. Section is a plain copy of
 * one section's five values, so SetSections can fill a record before a call and one comparison can
 * check it afterwards. Where messages are compared, a RecordingMessageSink is constructed before
 * the calls that may report. A table of altered file texts then drives the rules for headers, keys
 * and values.
 */
#include "settings/GameHistory.h"

#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

namespace {

using namespace std::string_literals;

// Brace lists throughout these tests fill the members by position, so their order has to stay
// games, wins, losses, aborts, last.
struct Section {
    std::int32_t games = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t aborts = 0;
    std::string last;
    bool operator==(const Section&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Section.
// A failed comparison then shows values such as {3, 1, 1, 1, "22.12.2025"} in place of raw bytes.
void PrintTo(const Section& s, std::ostream* out) {
    *out << "{" << s.games << ", " << s.wins << ", " << s.losses << ", " << s.aborts << ", \""
         << s.last << "\"}";
}

Section SingleOf(const GameHistory& h) {
    return {h.Single().games, h.Single().wins, h.Single().losses, h.Single().aborts,
            h.Single().lastGame};
}

Section MultiOf(const GameHistory& h) {
    return {h.Multi().games, h.Multi().wins, h.Multi().losses, h.Multi().aborts,
            h.Multi().lastGame};
}

void SetSections(GameHistory& h, const Section& single, const Section& multi) {
    h.Single().games = single.games;
    h.Single().wins = single.wins;
    h.Single().losses = single.losses;
    h.Single().aborts = single.aborts;
    h.Single().lastGame = single.last;
    h.Multi().games = multi.games;
    h.Multi().wins = multi.wins;
    h.Multi().losses = multi.losses;
    h.Multi().aborts = multi.aborts;
    h.Multi().lastGame = multi.last;
}

const Section kEmpty{};
// Values a record holds before a read, so that a test sees which ones the read changed.
const Section kSingleMarkers{11, 12, 13, 14, "1.2.2003"};
// Differs from the single-player markers in every value, so a read that stores into the wrong
// section is caught.
const Section kMultiMarkers{21, 22, 23, 24, "5.6.2007"};

// Must match what Save writes byte for byte, including the blank line between the sections and the
// space after the last equals sign. Most read cases are cut or altered from it.
const std::string kFile = "[singleplayer]\n"
                          "games = 3\n"
                          "wins = 1\n"
                          "losses = 1\n"
                          "abort = 1\n"
                          "last = 22.12.2025\n"
                          "\n"
                          "[multiplayer]\n"
                          "games = 0\n"
                          "wins = 0\n"
                          "losses = 0\n"
                          "abort = 0\n"
                          "last = \n";
const Section kFileSingle{3, 1, 1, 1, "22.12.2025"};

// Replaces the first match only, so a key that both sections share, such as "wins =", changes in
// the single-player section. The text in `from` must occur in kFile: otherwise find gives npos and
// replace throws std::out_of_range.
std::string FileWith(const std::string& from, const std::string& to) {
    std::string text = kFile;
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(GameHistory, SavesBothSectionsAndLoadsThemBack) {
    TemporaryWorkingDirectory temporary;
    const auto data = temporary.EnterWithDataFolder();
    RecordingMessageSink messages;

    GameHistory played;
    SetSections(played, kFileSingle, kEmpty);
    ASSERT_EQ(played.Save(), 1);
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(data / "history.nfo"), kFile);

    // The counts reach both ends of the 32-bit range and go below zero, and all of them must
    // survive unclamped. The empty text must replace the marker date.
    const Section single{-1, INT32_MAX, INT32_MIN, 0, ""};
    const Section multi{7, -8, 9, -10, "31.12.1999"};
    // This record was never loaded, and its values must replace those of the first Save, not be
    // added to them: single games comes back as -1, not as 3 - 1 = 2.
    GameHistory saved;
    SetSections(saved, single, multi);
    ASSERT_EQ(saved.Save(), 1);
    GameHistory loaded;
    SetSections(loaded, kSingleMarkers, kMultiMarkers);
    EXPECT_EQ(loaded.Load(), 1);
    EXPECT_EQ(SingleOf(loaded), single);
    EXPECT_EQ(MultiOf(loaded), multi);
    EXPECT_TRUE(messages.texts.empty());
}

// The carriage return and the line feed each come back as one space, hence the two spaces in the
// expected text. A break left in the file would put 2003 on a line of its own, where the reader
// looks for the next entry.
TEST(GameHistory, LineBreaksInALastGameTextCannotSplitItsLine) {
    GameHistory saved;
    saved.Single().lastGame = "1.2.\r\n2003";
    std::stringstream file;
    ASSERT_TRUE(saved.Write(file));
    GameHistory loaded;
    RecordingMessageSink messages;
    EXPECT_EQ(loaded.Read(file), 1);
    EXPECT_EQ(loaded.Single().lastGame, "1.2.  2003");
    EXPECT_EQ(MultiOf(loaded), kEmpty);
}

TEST(GameHistory, MissingFileOrFolderKeepsTheValuesAndSaysSo) {
    for (const bool folderInPlaceOfTheFile : {false, true}) {
        TemporaryWorkingDirectory temporary;
        if (folderInPlaceOfTheFile) {
            std::filesystem::create_directories(temporary.EnterWithDataFolder() / "history.nfo");
        } else {
            temporary.Enter("game/Quorvel"); // no Data folder
        }
        RecordingMessageSink messages;
        GameHistory history;
        SetSections(history, kSingleMarkers, kMultiMarkers);
        EXPECT_EQ(history.Load(), 0);
        EXPECT_EQ(SingleOf(history), kSingleMarkers);
        EXPECT_EQ(MultiOf(history), kMultiMarkers);
        EXPECT_EQ(history.Save(), 0);
        EXPECT_EQ(messages.texts,
                  (std::vector<std::string>{"History file cannot be opened for reading",
                                            "History file cannot be opened for writing"}));
    }
}

struct ReadCase {
    const char* name;
    std::string file;
    // 1 once both headers are found, even if lines after the second one are missing; 0 if either
    // header is wrong or absent.
    int result;
    const char* message; // nullptr: none
    Section single;      // read into a record holding the markers
    Section multi;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class GameHistoryRead : public ::testing::TestWithParam<ReadCase> {};

// Both sections are compared even when the read fails, because a failure at the second header
// leaves the first section already stored.
TEST_P(GameHistoryRead, FollowsTheKeyRulesAndSections) {
    const ReadCase& c = GetParam();
    RecordingMessageSink messages;
    GameHistory history;
    SetSections(history, kSingleMarkers, kMultiMarkers);
    std::istringstream file(c.file);
    EXPECT_EQ(history.Read(file), c.result);
    EXPECT_EQ(SingleOf(history), c.single);
    EXPECT_EQ(MultiOf(history), c.multi);
    EXPECT_EQ(messages.texts, c.message == nullptr ? std::vector<std::string>{}
                                                   : std::vector<std::string>{c.message});
}

const char* const kWrongFirst = "Unexpected header for history file";
const char* const kWrongSecond = "Unexpected header for multiplayer history";

// An unusable number keeps the old count, while a wrong key zeroes it: "wins = 99999999999" leaves
// the marker 12, but "game = 6" in the place of wins gives 0. A file that ends early zeroes the
// counts it lacks and keeps the date. Last-game texts are cut to 64 characters. HeadersInCapitals
// takes its second position from kFile and adds 1, since the x after the first header moves the
// rest along by one. The junk text needs its s suffix, or the string would end at the first zero
// byte.
INSTANTIATE_TEST_SUITE_P(
    GameHistory, GameHistoryRead,
    ::testing::Values(
        ReadCase{"WrittenFile", kFile, 1, nullptr, kFileSingle, kEmpty},
        ReadCase{"HeadersInCapitals",
                 FileWith("[singleplayer]", "[SINGLEPLAYER]x")
                     .replace(kFile.find("[multiplayer]") + 1, 13, "[MultiPlayer]"),
                 1, nullptr, kFileSingle, kEmpty},
        ReadCase{"CarriageReturnLineFeeds",
                 "[singleplayer]\r\ngames = 1\r\nwins = 2\r\nlosses = 3\r\nabort = 4\r\n"
                 "last = 9.9.2009\r\n\r\n[multiplayer]\r\ngames = 5\r\nwins = 6\r\n"
                 "losses = 7\r\nabort = 8\r\nlast = \r\n",
                 1, nullptr, Section{1, 2, 3, 4, "9.9.2009"}, Section{5, 6, 7, 8, ""}},
        ReadCase{"EmptyFile", "", 0, kWrongFirst, kSingleMarkers, kMultiMarkers},
        ReadCase{"StartsWithTheSecondSection", kFile.substr(kFile.find("[multiplayer]")), 0,
                 kWrongFirst, kSingleMarkers, kMultiMarkers},
        ReadCase{"EndsAfterTheFirstSection", kFile.substr(0, kFile.find("[multiplayer]")), 0,
                 kWrongSecond, kFileSingle, kMultiMarkers},
        ReadCase{"WrongSecondHeader", FileWith("[multiplayer]", "[multiplayers"), 0, kWrongSecond,
                 kFileSingle, kMultiMarkers},
        // A count whose key does not begin with the expected one becomes 0, the text of a
        // last-game line with another key stays, and reading goes on with the next line.
        ReadCase{"KeysLongerShorterAndOther",
                 "[singleplayer]\ngamesPlayed = 5\ngame = 6\nLOSSES = 7\naborted = 8\n"
                 "lastGame = 2.2.2002\n\n[multiplayer]\nwin = 1\nwins = 2\nlose = 3\n"
                 "abor = 4\nfirst = 3.3.2003\n",
                 1, nullptr, Section{5, 0, 7, 8, "2.2.2002"}, Section{0, 2, 0, 0, "5.6.2007"}},
        ReadCase{"LastGameTextAfterBlanksAndTabs",
                 FileWith("last = 22.12.2025", "last =\t \t22 12 2025 \t"), 1, nullptr,
                 Section{3, 1, 1, 1, "22 12 2025 \t"}, kEmpty},
        ReadCase{"LastGameSignAgainstTheKey", FileWith("last = 22.12.2025", "last= 1.1.2001"), 1,
                 nullptr, Section{3, 1, 1, 1, "1.1.2001"}, kEmpty},
        ReadCase{"CountsThatAreNotNumbers",
                 FileWith("games = 3\nwins = 1\nlosses = 1\nabort = 1",
                          "games = x\nwins = 99999999999\nlosses = 1.5\nabort = -2147483648"),
                 1, nullptr, Section{11, 12, 13, INT32_MIN, "22.12.2025"}, kEmpty},
        ReadCase{"FileEndsInsideTheSecondSection",
                 kFile.substr(0, kFile.find("[multiplayer]")) + "[multiplayer]\ngames = 4\n", 1,
                 nullptr, kFileSingle, Section{4, 0, 0, 0, "5.6.2007"}},
        ReadCase{"FileEndsInsideTheFirstSection", "[singleplayer]\ngames = 4\nwins = 2", 0,
                 kWrongSecond, Section{4, 2, 0, 0, "1.2.2003"}, kMultiMarkers},
        ReadCase{"HugeLastGameText",
                 FileWith("last = 22.12.2025", "last = " + std::string(100000, 'd')), 1, nullptr,
                 Section{3, 1, 1, 1, std::string(64, 'd')}, kEmpty},
        ReadCase{"LastGameTextAtItsLimitWithCarriageReturn",
                 FileWith("last = 22.12.2025", "last = " + std::string(64, 'd') + "\r"), 1, nullptr,
                 Section{3, 1, 1, 1, std::string(64, 'd')}, kEmpty},
        ReadCase{"HugeKeyToken", FileWith("wins =", "wins" + std::string(100000, 's') + " ="), 1,
                 nullptr, kFileSingle, kEmpty},
        ReadCase{"BinaryJunk", "[singleplayer]\n\0\xff = 1\n\x80\x80\x80\n"s, 0, kWrongSecond,
                 Section{0, 0, 0, 0, "1.2.2003"}, kMultiMarkers}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
