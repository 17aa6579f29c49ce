#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace command_line {

// An option a program accepts besides --help (-h) and --version, which every program has.
struct Option {
    std::string_view name;      // "--behaviour"
    std::string_view shortName; // "-b", or empty
    bool takesValue = false;    // "--name value" or "--name=value"
};

struct ParsedArguments {
    // The options in the order given, by their long name, with their values.
    std::vector<std::pair<std::string_view, std::string>> options;
    // The arguments that are not options: a lone "-" is one, and so is everything after "--".
    std::vector<std::string> operands;
    // What is wrong with the command line, such as "unknown option '-x'"; empty when nothing.
    std::string error;

    bool Has(std::string_view name) const;
    // The value of the last occurrence of the option, as usual when an option is repeated.
    std::optional<std::string> Value(std::string_view name) const;
};

// Reads the arguments after the program's name. Stops at the first fault.
ParsedArguments Parse(std::span<const char* const> arguments, std::span<const Option> accepted);

// What every program does before its own work: a fault in the command line is told in one
// line on standard error (exit status 2), --help prints `usage` and --version the program's
// name and version on standard output (exit status 0, or 1 when that output cannot be
// written). Nothing when the program goes on.
std::optional<int> AnswerStandardOptions(const ParsedArguments& parsed, std::string_view program,
                                         std::string_view usage);

} // namespace command_line
