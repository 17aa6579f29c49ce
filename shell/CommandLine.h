#pragma once

#include <optional>
#include <string>
#include <vector>

// What quorvel's command line asks for. Read before Qt starts, so that --help, --version and
// a mistyped option are answered on a machine without a display, and so that no argument is
// taken for one of Qt's own options.
struct QuorvelCommandLine {
    // Set when the program ends at once: it has answered --help or --version, or told what is
    // wrong with the command line.
    std::optional<int> exitStatus;
    // The saved games to open, in the order given.
    std::vector<std::string> files;
    // --write-default-data DIR: the folder in which to write the files that the game writes on
    // its defaults, where they are missing, before the program ends.
    std::optional<std::string> defaultDataFolder;
    // --moves STRING: a game of two people to start from the move string.
    std::optional<std::string> moves;

    static QuorvelCommandLine Read(int argc, const char* const* argv);
};
