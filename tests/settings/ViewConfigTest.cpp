/*
 * Checks the twelve values of ViewConfig: their defaults, what the setters accept, and how they
 * are saved and read back. ValuesOf puts a record into an array, so one comparison covers every
 * field. Three sets of numbers tell the outcomes apart: the defaults of a new record, the
 * fallbacks a read stores where a key is missing or does not match, and the markers that reveal a
 * field the read left alone. Tables of cases drive the setters through member pointers and Read
 * through in-memory streams, while Save and Load run in a temporary working directory.
 */
#include "settings/ViewConfig.h"

#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

namespace {

using namespace std::string_literals;

// The twelve values in the order of the file's lines.
using Values = std::array<std::int32_t, 12>;

Values ValuesOf(const ViewConfig& c) {
    return {c.GetColumns(),   c.GetLines(),        c.GetSize(),         c.GetBackground(),
            c.GetLineColor(), c.GetPlayer1Color(), c.GetPlayer2Color(), c.GetComputerColor(),
            c.GetSymbol1(),   c.GetSymbol2(),      c.GetMove(),         c.GetBehaviour()};
}

// Columns, lines and size are the values that differ from the fallbacks below (39, 24, 20 against
// 50, 30, 30), so only they can show which of the two sets a field got.
constexpr Values kDefaults = {39, 24, 20, 16777215, 0, 0, 0, 0, 1, 2, 0, 0};
// What a file that holds the header alone gives.
constexpr Values kFallbacks = {50, 30, 30, 16777215, 0, 0, 0, 0, 1, 2, 0, 0};

// The exact text Save writes for a new record, and the base of many read cases. The columns key is
// "column", without an s, and reading depends on that.
const char* const kDefaultFile = "[view_config]\n"
                                 "column = 39\n"
                                 "lines = 24\n"
                                 "size = 20\n"
                                 "background = 16777215\n"
                                 "color = 0\n"
                                 "player1 = 0\n"
                                 "player2 = 0\n"
                                 "computer = 0\n"
                                 "symbol1 = 1\n"
                                 "symbol2 = 2\n"
                                 "move = 0\n"
                                 "behaviour = 0\n";

// A record whose every value differs from the defaults and the fallbacks, so that a test
// sees which fields a read changed.
void SetMarkers(ViewConfig& c) {
    // The setters' results are not checked here, so each number has to lie in its setter's range:
    // a refused one would leave the default and break the comparisons with kMarkers.
    c.SetColumns(11);
    c.SetLines(12);
    c.SetSize(13);
    c.SetBackground(14);
    c.SetLineColor(15);
    c.SetPlayer1Color(16);
    c.SetPlayer2Color(17);
    c.SetComputerColor(18);
    // Swapped against the defaults 1 and 2. Equal symbols would not do as markers, since a read
    // turns such a pair back into 1 and 2.
    c.SetSymbol1(2);
    c.SetSymbol2(1);
    c.SetMove(1);
    c.SetBehaviour(3);
}
constexpr Values kMarkers = {11, 12, 13, 14, 15, 16, 17, 18, 2, 1, 1, 3};

TEST(ViewConfig, StartsWithTheDefaults) {
    EXPECT_EQ(ValuesOf(ViewConfig()), kDefaults);
}

struct SetterCase {
    const char* name;
    bool (ViewConfig::*setter)(std::int32_t);
    std::int32_t (ViewConfig::*getter)() const;
    std::int32_t value;
    int result;
    // The value itself if accepted, or the default of a new record if refused: SetColumns(100)
    // leaves 39. SetMove(2) is the odd case, as it returns true but stores 0.
    std::int32_t stored;
};

// Without this GoogleTest would print the raw bytes of the struct, member pointers included.
void PrintTo(const SetterCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewConfigSetter : public ::testing::TestWithParam<SetterCase> {};

TEST_P(ViewConfigSetter, AcceptsOnlyItsRange) {
    const SetterCase& c = GetParam();
    ViewConfig config;
    // The parentheses around the member access are needed: a call binds tighter than .* and would
    // otherwise be applied to c.setter alone, which does not compile.
    EXPECT_EQ((config.*c.setter)(c.value), c.result);
    EXPECT_EQ((config.*c.getter)(), c.stored);
}

// The cases sit on both sides of the limits: columns and lines take 99 and refuse 100 and 0, and
// behaviour takes 5 and refuses 6. After a refused behaviour the getter gives 0, which is also a
// new record's value, so there the result tells more than the stored number.
INSTANTIATE_TEST_SUITE_P(
    ViewConfig, ViewConfigSetter,
    ::testing::Values(
        SetterCase{"Columns99", &ViewConfig::SetColumns, &ViewConfig::GetColumns, 99, 1, 99},
        SetterCase{"Columns100", &ViewConfig::SetColumns, &ViewConfig::GetColumns, 100, 0, 39},
        SetterCase{"Columns500", &ViewConfig::SetColumns, &ViewConfig::GetColumns, 500, 0, 39},
        SetterCase{"Columns0", &ViewConfig::SetColumns, &ViewConfig::GetColumns, 0, 0, 39},
        SetterCase{"ColumnsMinus3", &ViewConfig::SetColumns, &ViewConfig::GetColumns, -3, 0, 39},
        SetterCase{"Lines1", &ViewConfig::SetLines, &ViewConfig::GetLines, 1, 1, 1},
        SetterCase{"Lines0", &ViewConfig::SetLines, &ViewConfig::GetLines, 0, 0, 24},
        SetterCase{"Lines99", &ViewConfig::SetLines, &ViewConfig::GetLines, 99, 1, 99},
        SetterCase{"Lines100", &ViewConfig::SetLines, &ViewConfig::GetLines, 100, 0, 24},
        SetterCase{"Size7", &ViewConfig::SetSize, &ViewConfig::GetSize, 7, 1, 7},
        SetterCase{"SizeMinus1", &ViewConfig::SetSize, &ViewConfig::GetSize, -1, 0, 20},
        SetterCase{"Symbol1Is2", &ViewConfig::SetSymbol1, &ViewConfig::GetSymbol1, 2, 1, 2},
        SetterCase{"Symbol1Is0", &ViewConfig::SetSymbol1, &ViewConfig::GetSymbol1, 0, 0, 1},
        SetterCase{"Symbol2Is1", &ViewConfig::SetSymbol2, &ViewConfig::GetSymbol2, 1, 1, 1},
        SetterCase{"Symbol2Is3", &ViewConfig::SetSymbol2, &ViewConfig::GetSymbol2, 3, 0, 2},
        SetterCase{"Move1", &ViewConfig::SetMove, &ViewConfig::GetMove, 1, 1, 1},
        SetterCase{"Move2", &ViewConfig::SetMove, &ViewConfig::GetMove, 2, 1, 0},
        SetterCase{"Behaviour4", &ViewConfig::SetBehaviour, &ViewConfig::GetBehaviour, 4, 1, 4},
        SetterCase{"Behaviour5", &ViewConfig::SetBehaviour, &ViewConfig::GetBehaviour, 5, 1, 5},
        SetterCase{"Behaviour6", &ViewConfig::SetBehaviour, &ViewConfig::GetBehaviour, 6, 0, 0},
        SetterCase{"BehaviourMinus1", &ViewConfig::SetBehaviour, &ViewConfig::GetBehaviour, -1, 0,
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

// Colours have no range, and negative ones keep their sign. Comparing all twelve values also shows
// that no colour setter touched another field.
TEST(ViewConfig, ColourSettersStoreAnyValue) {
    ViewConfig config;
    config.SetBackground(-1);
    config.SetLineColor(INT32_MIN);
    config.SetPlayer1Color(INT32_MAX);
    config.SetPlayer2Color(255);
    config.SetComputerColor(-65536);
    EXPECT_EQ(ValuesOf(config),
              (Values{39, 24, 20, -1, INT32_MIN, INT32_MAX, 255, -65536, 1, 2, 0, 0}));
}

TEST(ViewConfig, SavesTheThirteenLinesAndLoadsThemBack) {
    TemporaryWorkingDirectory temporary;
    const auto data = temporary.EnterWithDataFolder();
    RecordingMessageSink messages;

    ASSERT_EQ(ViewConfig().Save(), 1);
    // Compares bytes, so a change of key, order or spacing shows here even if Load could still
    // read the file.
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(data / "quorvel.ini"), kDefaultFile);

    ViewConfig saved;
    saved.SetColumns(99);
    saved.SetLines(1);
    saved.SetSize(99);
    saved.SetBackground(-16777216);
    saved.SetLineColor(INT32_MIN);
    saved.SetPlayer1Color(-1);
    saved.SetPlayer2Color(INT32_MAX);
    saved.SetComputerColor(-42);
    saved.SetSymbol1(2);
    saved.SetSymbol2(1);
    saved.SetMove(1);
    saved.SetBehaviour(5);
    ASSERT_EQ(saved.Save(), 1);
    // Starts from the defaults, and each number set above differs from them, so the equality below
    // has to come from the file.
    ViewConfig loaded;
    EXPECT_EQ(loaded.Load(), 1);
    EXPECT_EQ(ValuesOf(loaded), ValuesOf(saved));
    EXPECT_TRUE(messages.texts.empty());
}

// Symbol1 is set to 2 while symbol2 still has its default 2. The pair is put right on reading, as
// the BothSymbolsO case shows with a text that holds two equal symbols: both fields are reset, to
// 1 and 2.
TEST(ViewConfig, EqualSymbolsComeBackAsXForPlayer1AndOForPlayer2) {
    ViewConfig saved;
    saved.SetSymbol1(2); // the setters alone allow equal symbols
    std::stringstream file;
    ASSERT_TRUE(saved.Write(file));
    ViewConfig loaded;
    RecordingMessageSink messages;
    EXPECT_EQ(loaded.Read(file), 1);
    EXPECT_EQ(loaded.GetSymbol1(), 1);
    EXPECT_EQ(loaded.GetSymbol2(), 2);
}

// A file that cannot be opened changes nothing, unlike a missing line in a file that can, which
// stores a fallback. Save fails too, because there is no folder to hold the file, and each failed
// call reports one message.
TEST(ViewConfig, MissingFileKeepsTheValuesAndSaysSo) {
    TemporaryWorkingDirectory temporary;
    temporary.Enter("game/Quorvel"); // no Data folder
    RecordingMessageSink messages;
    ViewConfig config;
    SetMarkers(config);
    EXPECT_EQ(config.Load(), 0);
    EXPECT_EQ(ValuesOf(config), kMarkers);
    EXPECT_EQ(config.Save(), 0);
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{"Configuration file cannot be opened for reading",
                                        "Configuration file cannot be opened for writing"}));
}

// Differs from a missing file in that POSIX systems let a directory be opened for reading, so a
// successful open alone does not prove there is a file. Load must still return 0 with the same
// message.
TEST(ViewConfig, AFolderInPlaceOfTheFileCannotBeOpened) {
    TemporaryWorkingDirectory temporary;
    std::filesystem::create_directories(temporary.EnterWithDataFolder() / "quorvel.ini");
    RecordingMessageSink messages;
    ViewConfig config;
    EXPECT_EQ(config.Load(), 0);
    EXPECT_EQ(config.Save(), 0);
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{"Configuration file cannot be opened for reading",
                                        "Configuration file cannot be opened for writing"}));
}

// Here the folder exists and only the file is missing. The record must keep 39, 24 and 20, not
// take the fallbacks 50, 30 and 30.
TEST(ViewConfig, NewDocumentWithoutAFileHasTheDefaultsAfterOneMessage) {
    TemporaryWorkingDirectory temporary;
    temporary.EnterWithDataFolder();
    RecordingMessageSink messages;
    ViewConfig config;
    EXPECT_EQ(config.Load(), 0);
    EXPECT_EQ(ValuesOf(config), kDefaults);
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"Configuration file cannot be opened for reading"});
}

struct ReadCase {
    const char* name;
    std::string file;
    // 1 as soon as the header matches, whatever follows it; 0 if it does not, and then no field
    // changes.
    int result;
    Values values; // read into a record holding kMarkers
};

// Prints the name alone, which keeps file texts of 100000 characters out of the test output.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewConfigRead : public ::testing::TestWithParam<ReadCase> {};

// Each field can end in one of three ways. A matching key with a usable number stores that number,
// a matching key without one keeps the marker, and a key that does not match stores the fallback.
// For size, "size = 8" gives 8, "size = 12abc" keeps 13, and a file without the line gives 30.
TEST_P(ViewConfigRead, FollowsTheKeyRulesAndFallbacks) {
    const ReadCase& c = GetParam();
    RecordingMessageSink messages;
    ViewConfig config;
    SetMarkers(config);
    std::istringstream file(c.file);
    EXPECT_EQ(config.Read(file), c.result);
    EXPECT_EQ(ValuesOf(config), c.values);
    // Bad keys and values are passed over silently; a wrong header is what gets reported.
    if (c.result == 1) {
        EXPECT_TRUE(messages.texts.empty());
    } else {
        EXPECT_EQ(messages.texts,
                  std::vector<std::string>{"Unexpected header for configuration file"});
    }
}

// Changes the first match only. `from` may span several lines but must occur in the text, or
// replace throws std::out_of_range on the npos that find returns.
std::string DefaultFileWith(const std::string& from, const std::string& to) {
    std::string text = kDefaultFile;
    text.replace(text.find(from), from.size(), to);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    ViewConfig, ViewConfigRead,
    ::testing::Values(
        ReadCase{"DefaultFile", kDefaultFile, 1, kDefaults},
        ReadCase{"HeaderInCapitals", DefaultFileWith("[view_config]", "[VIEW_CONFIG]"), 1,
                 kDefaults},
        ReadCase{"HeaderFollowedByMoreCharacters", DefaultFileWith("]", "]x"), 1, kDefaults},
        ReadCase{"HeaderOnly", "[view_config]", 1, kFallbacks},
        ReadCase{"EmptyFile", "", 0, kMarkers},
        ReadCase{"WhiteSpaceOnly", " \n\r\n\t", 0, kMarkers},
        ReadCase{"WrongHeader", DefaultFileWith("[view_config]", "[view_confi]"), 0, kMarkers},
        ReadCase{"HeaderNotFirst", std::string("column = 39\n") + kDefaultFile, 0, kMarkers},
        ReadCase{"CarriageReturnLineFeeds",
                 "[view_config]\r\ncolumn = 5\r\nlines = 6\r\nsize = 7\r\nbackground = 8\r\n"
                 "color = 9\r\nplayer1 = 10\r\nplayer2 = 11\r\ncomputer = 12\r\n"
                 "symbol1 = 2\r\nsymbol2 = 1\r\nmove = 1\r\nbehaviour = 4\r\n",
                 1, Values{5, 6, 7, 8, 9, 10, 11, 12, 2, 1, 1, 4}},
        ReadCase{"TokensSpreadOverLines",
                 "  [view_config] column\n=\n\n-5 lines =7 size =8\tbackground\t=\t+9 color = 0 "
                 "player1 = 0 player2 = 0 computer = 0 symbol1 = 1 symbol2 = 2 move = 0 "
                 "behaviour = 0",
                 1, Values{11, 7, 8, 9, 0, 0, 0, 0, 1, 2, 0, 0}},
        // Columns and lines that no table can have are passed over like values that are not
        // numbers, so what is drawn can be played; the ends of the range are taken.
        ReadCase{"DimensionsBeyondTheTable",
                 DefaultFileWith("column = 39\nlines = 24", "column = 150\nlines = 100"), 1,
                 Values{11, 12, 20, 16777215, 0, 0, 0, 0, 1, 2, 0, 0}},
        ReadCase{"DimensionsBelowOne",
                 DefaultFileWith("column = 39\nlines = 24", "column = 0\nlines = -3"), 1,
                 Values{11, 12, 20, 16777215, 0, 0, 0, 0, 1, 2, 0, 0}},
        ReadCase{"DimensionsAtTheEnds",
                 DefaultFileWith("column = 39\nlines = 24", "column = 99\nlines = 1"), 1,
                 Values{99, 1, 20, 16777215, 0, 0, 0, 0, 1, 2, 0, 0}},
        ReadCase{"KeysInCapitalsAndLonger",
                 "[view_config]\nCOLUMN = 5\nLinesX = 6\nSIZEs = 40\nbackgroundy = 8\n"
                 "Colors = 9\nplayer1s = 10\nPLAYER2 = 11\ncomputex = 12\nsymbol11 = 2\n"
                 "symbol22 = 1\nmovement = 1\nbehaviours = 4\n",
                 1, Values{5, 6, 40, 8, 9, 10, 11, 12, 2, 1, 1, 4}},
        ReadCase{"ColumnsWithFinalS", DefaultFileWith("column = 39", "columns = 40"), 1,
                 Values{50, 24, 20, 16777215, 0, 0, 0, 0, 1, 2, 0, 0}},
        ReadCase{"SignsAgainstTheKeys",
                 DefaultFileWith("column = 39\nlines = 24", "column=40\nColumns=41"), 1,
                 Values{40, 30, 20, 16777215, 0, 0, 0, 0, 1, 2, 0, 0}},
        ReadCase{"MissingSizeLine", DefaultFileWith("size = 20\n", ""), 1,
                 Values{39, 24, 30, 16777215, 0, 0, 0, 0, 1, 2, 0, 0}},
        ReadCase{"ShortKeys",
                 "[view_config]\ncolum = 5\nline = 6\nsiz = 7\nbackgroun = 8\ncolo = 9\n"
                 "player = 10\nplayer = 11\ncomput = 12\nsymbol = 2\nsymbol = 1\nmov = 1\n"
                 "behavio = 4\n",
                 1, kFallbacks},
        ReadCase{"FileEndsAfterLines", "[view_config]\ncolumn = 5\nlines = 6\n", 1,
                 Values{5, 6, 30, 16777215, 0, 0, 0, 0, 1, 2, 0, 0}},
        ReadCase{"BothSymbolsO", DefaultFileWith("symbol1 = 1", "symbol1 = 2"), 1, kDefaults},
        ReadCase{"SymbolsStoredAsRead",
                 DefaultFileWith("symbol1 = 1\nsymbol2 = 2", "symbol1 = 7\nsymbol2 = -7"), 1,
                 Values{39, 24, 20, 16777215, 0, 0, 0, 0, 7, -7, 0, 0}},
        // A key that matches but has no usable number leaves the field as it was, and the
        // next line is read normally; a sign written against the key is understood.
        ReadCase{"ValuesThatAreNotNumbers",
                 "[view_config]\ncolumn = x\nlines=30\nsize = 12abc\nbackground = 5=\n"
                 "color = 5\nplayer1 = 99999999999\nplayer2 = -2147483649\n"
                 "computer = 2147483647\nsymbol1 = --1\nsymbol2 = 1\nmove = +\n"
                 "behaviour = -2147483648\n",
                 1, Values{11, 30, 13, 14, 5, 16, 17, 2147483647, 2, 1, 1, INT32_MIN}},
        ReadCase{"EqualsSignMissing", DefaultFileWith("lines = 24", "lines 24"), 1,
                 Values{39, 12, 30, 16777215, 0, 0, 0, 0, 1, 2, 0, 0}},
        ReadCase{"HugeKeyTokens",
                 "[view_config]\ncolumn" + std::string(100000, 'n') + " = 5\nlines" +
                     std::string(100000, 's') + " = 6\n",
                 1, Values{50, 6, 30, 16777215, 0, 0, 0, 0, 1, 2, 0, 0}},
        ReadCase{"HugeValue", DefaultFileWith("size = 20", "size = " + std::string(100000, '9')), 1,
                 Values{39, 24, 13, 16777215, 0, 0, 0, 0, 1, 2, 0, 0}},
        ReadCase{"BinaryJunkAfterTheHeader",
                 "[view_config]\n\0\xff\x80=\x01 = 3\n\xfe\xfe lines = 4\n"s, 1, kFallbacks}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
