/*
 * Checks how command-line words are split into options and operands. The tests go through
 * ParseWords, which parses them against one small option table. The first test covers accepted
 * lines, the second the error text for the first bad word, and the last the lookups Has and Value
 * when an option is repeated or absent.
 */
#include "command_line/OptionParser.h"

#include <gtest/gtest.h>

namespace {

using command_line::ParsedArguments;

// --help, -h and --version are not listed, yet the cases expect them to be known: the parser adds
// them itself. The last field says whether the option takes a value.
constexpr command_line::Option kOptions[] = {{"--behaviour", "", true}, {"--quiet", "-q", false}};

ParsedArguments ParseWords(const std::vector<const char*>& words) {
    return command_line::Parse(words, kOptions);
}

TEST(OptionParser, TellsOptionsFromOperands) {
    using Options = std::vector<std::pair<std::string_view, std::string>>;
    const struct {
        std::vector<const char*> words;
        Options options;
        std::vector<std::string> operands;
    } cases[] = {
        {{}, {}, {}},
        {{"game.qvg", "-q"}, {{"--quiet", ""}}, {"game.qvg"}},
        {{"-h", "--version"}, {{"--help", ""}, {"--version", ""}}, {}},
        // A lone "-" is an operand; after "--" everything is.
        {{"-", "--", "-odd-name.qvg", "--help", "--"}, {}, {"-", "-odd-name.qvg", "--help", "--"}},
        // A value may begin with '-' or hold '='.
        {{"--behaviour", "-3", "--behaviour=a=b"},
         {{"--behaviour", "-3"}, {"--behaviour", "a=b"}},
         {}},
        {{"--behaviour="}, {{"--behaviour", ""}}, {}},
    };
    for (const auto& c : cases) {
        const ParsedArguments parsed = ParseWords(c.words);
        EXPECT_EQ(parsed.error, "") << c.words.size();
        EXPECT_EQ(parsed.options, c.options) << c.words.size();
        EXPECT_EQ(parsed.operands, c.operands) << c.words.size();
    }
}

// A long option is named without its value, so --bogus=1 gives '--bogus', while a short one is
// quoted whole, as '-q=1'. Short flags cannot be bundled (-qq) and long names cannot be shortened
// (--behav).
TEST(OptionParser, NamesTheFirstFault) {
    const struct {
        std::vector<const char*> words;
        const char* error;
    } cases[] = {
        {{"-x", "--bogus"}, "unknown option '-x'"},
        {{"game.qvg", "--bogus=1"}, "unknown option '--bogus'"},
        {{"-qq"}, "unknown option '-qq'"},
        {{"--behav", "1"}, "unknown option '--behav'"},
        {{"-q=1"}, "unknown option '-q=1'"},
        {{"--help=1"}, "option '--help' takes no value"},
        {{"-q", "--behaviour"}, "option '--behaviour' needs a value"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseWords(c.words).error, c.error) << c.words[0];
    }
}

TEST(OptionParser, TheLastOfARepeatedOptionCounts) {
    const ParsedArguments parsed = ParseWords({"--behaviour=1", "-q", "--behaviour", "2"});
    // The joined 1 and the separate 2 feed the same option, so the later one wins.
    EXPECT_EQ(parsed.Value("--behaviour"), "2");
    EXPECT_TRUE(parsed.Has("--quiet"));
    EXPECT_FALSE(parsed.Has("--help"));
    EXPECT_EQ(parsed.Value("--help"), std::nullopt);
}

} // namespace
