/*
 * Turns the program's arguments into a QuorvelCommandLine: the parser sorts them by the options
 * declared in Read, and the outcome is handed on with the files and the two option values.
 */
#include "shell/CommandLine.h"

#include "command_line/OptionParser.h"

namespace {

// Written by hand apart from kOptions, so an option added there must be described here too.
const char kUsage[] =
    "Usage: quorvel [OPTION]... [FILE]...\n"
    "Plays five in a row against the computer or a friend. Each FILE is a saved game (.qvg)\n"
    "or a Gomocup game record (.psq) opened in its own window; without one a new table is\n"
    "opened.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "      --moves STRING\n"
    "                 start a game of two people from the moves in STRING, written as\n"
    "                 h8i9j10: the column's letter (a the leftmost, after z aa, ab ...)\n"
    "                 and the line's number (1 the bottom line) of each move in turn\n"
    "      --write-default-data DIR\n"
    "                 write the default quorvel.ini and history.nfo into the folder DIR\n"
    "                 where they are missing, and exit\n"
    "  --             end of the options: the arguments after it are files, even those\n"
    "                 that begin with '-'\n"
    "\n"
    "The settings (quorvel.ini) and the statistics (history.nfo) are kept in the folder\n"
    "Quorvel/Data/ at the first \"Quorvel\" in the path of the working directory.\n";

} // namespace

QuorvelCommandLine QuorvelCommandLine::Read(int argc, const char* const* argv) {
    static constexpr command_line::Option kOptions[] = {
        {.name = "--write-default-data", .shortName = "", .takesValue = true},
        {.name = "--moves", .shortName = "", .takesValue = true}};
    // Skips the program's name: an argc of 3 passes two arguments. argc must be at least 1, since
    // the count is converted to an unsigned size.
    const command_line::ParsedArguments parsed =
        command_line::Parse({argv + 1, static_cast<std::size_t>(argc - 1)}, kOptions);
    // These values are matched by position, so their order must follow that of QuorvelCommandLine.
    return {command_line::AnswerStandardOptions(parsed, "quorvel", kUsage), parsed.operands,
            parsed.Value("--write-default-data"), parsed.Value("--moves")};
}
