#include "game_session/Game.h"
#include "game_session/SavedGameFormat.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "tests/support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr std::int32_t kClockNow = 500000;

struct OpenedGame {
    ViewConfig config; // before the game, which keeps a reference to it
    Game game{config, nullptr, [] { return kClockNow; }, [] { return CalendarDate{}; }};
};

std::string SavedWith(const RuleOfGame& rule) {
    GameTable table;
    table.SetColumns(3);
    table.SetLines(2);
    table.SetRule(rule);
    table.Place(0, 1, 2);
    table.Place(1, 2, 1);
    GameState state;
    state.mode = GameMode::Double;
    return WriteSavedGame(table, Players{}, state, 0);
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// A free-style game is written as it always was; every other rule keeps its header apart.
TEST(SavedRule, FreeStyleKeepsTheHeaderAndOtherRulesNameThemselves) {
    EXPECT_EQ(FirstLine(SavedWith({})), "[quorvel]");
    EXPECT_EQ(FirstLine(SavedWith({Rule::Standard, 1})), "[quorvel:standard:1]");
    EXPECT_EQ(FirstLine(SavedWith({Rule::Renju, 2})), "[quorvel:renju:2]");
    EXPECT_EQ(FirstLine(SavedWith({Rule::Caro, 1})), "[quorvel:caro:1]");
    // The rest of the file is the free-style file's, line for line.
    const std::string free = SavedWith({});
    const std::string renju = SavedWith({Rule::Renju, 2});
    EXPECT_EQ(free.substr(free.find('\n')), renju.substr(renju.find('\n')));
}

// A reader of the free-style format takes a file whose first line begins with "[quorvel]"
// and refuses any other: none of the rule headers begins so, so such a reader refuses the
// file with its header message instead of opening the game under free-style.
TEST(SavedRule, TheFreeStyleReadersHeaderTestRefusesEveryRuleHeader) {
    for (const Rule rule : {Rule::Standard, Rule::Renju, Rule::Caro}) {
        for (const std::int32_t first : {1, 2}) {
            EXPECT_FALSE(FirstLine(SavedWith({rule, first})).starts_with("[quorvel]"));
        }
    }
}

TEST(SavedRule, OpeningAGameTakesItsRuleAndNotTheNextGamesRule) {
    RecordingMessageSink messages;
    for (const RuleOfGame rule : {RuleOfGame{Rule::Standard, 1}, RuleOfGame{Rule::Renju, 2},
                                  RuleOfGame{Rule::Caro, 1}, RuleOfGame{}}) {
        OpenedGame opened;
        opened.game.SetRuleOfNextGames(Rule::Caro);
        ASSERT_TRUE(opened.game.Load(SavedWith(rule)));
        EXPECT_EQ(opened.game.GameRule(), rule);
        EXPECT_EQ(opened.game.Board().GetCell(1, 2), 1);
        EXPECT_EQ(opened.game.RuleOfNextGames(), Rule::Caro);
        // Saved again, byte for byte.
        EXPECT_EQ(opened.game.Save().substr(0, SavedWith(rule).find('\n')),
                  FirstLine(SavedWith(rule)));
    }
    EXPECT_TRUE(messages.texts.empty());
}

TEST(SavedRule, AnUnknownRuleOrFirstPlayerIsAHeaderNotRecognised) {
    for (const char* header :
         {"[quorvel:omok:1]", "[quorvel:renju:3]", "[quorvel:renju]", "[quorvel:renju:1] "}) {
        RecordingMessageSink messages;
        OpenedGame opened;
        EXPECT_FALSE(opened.game.Load(std::string(header) + "\n1\n")) << header;
        EXPECT_EQ(messages.texts, std::vector<std::string>{"Unrecognize header for save file"})
            << header;
    }
}

} // namespace
