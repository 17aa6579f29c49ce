/*
 * Turns command-line words into options and operands, then answers the requests common to every
 * program. Parse looks each option up in the standard table and the caller's, and records a fault
 * as text instead of printing it. AnswerStandardOptions must see that result before the program
 * uses it, since what was parsed ahead of a fault is still there.
 */
#include "command_line/OptionParser.h"

#include <algorithm>
#include <cstdio>

namespace command_line {

namespace {

constexpr Option kStandardOptions[] = {{"--help", "-h", false}, {"--version", "", false}};

// The standard table is searched first, so a program's own entry cannot replace --help, -h or
// --version. The result points into a table, or is null when neither has the word.
const Option* Find(std::string_view word, std::span<const Option> accepted) {
    for (const std::span<const Option> table :
         {std::span<const Option>(kStandardOptions), accepted}) {
        const auto found = std::find_if(table.begin(), table.end(), [word](const Option& option) {
            return option.name == word || (!option.shortName.empty() && option.shortName == word);
        });
        if (found != table.end()) {
            return &*found;
        }
    }
    return nullptr;
}

bool WriteAll(std::string_view text, std::FILE* stream) {
    // Output is buffered, so a failed write, as on a full disk, may only show at the flush.
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

} // namespace

bool ParsedArguments::Has(std::string_view name) const {
    return std::any_of(options.begin(), options.end(),
                       [name](const auto& option) { return option.first == name; });
}

std::optional<std::string> ParsedArguments::Value(std::string_view name) const {
    // Searching from the back makes the last occurrence win: "--name a --name b" gives "b".
    const auto found = std::find_if(options.rbegin(), options.rend(),
                                    [name](const auto& option) { return option.first == name; });
    if (found == options.rend()) {
        return std::nullopt;
    }
    return found->second;
}

ParsedArguments Parse(std::span<const char* const> arguments, std::span<const Option> accepted) {
    ParsedArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--") {
            parsed.operands.insert(parsed.operands.end(), arguments.begin() + i + 1,
                                   arguments.end());
            break;
        }
        if (!argument.starts_with('-') || argument == "-") {
            parsed.operands.emplace_back(argument);
            continue;
        }
        // Only a long option carries its value after '='.
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
        // For "--behaviour=x" equals is 11 and the word is "--behaviour"; with npos the whole
        // argument is the word, so "-b=x" is looked up unsplit.
        const std::string_view word = argument.substr(0, equals);
        const Option* option = Find(word, accepted);
        if (option == nullptr) {
            parsed.error = "unknown option '" + std::string(word) + "'";
            break;
        }
        if (!option->takesValue && equals != argument.npos) {
            parsed.error = "option '" + std::string(option->name) + "' takes no value";
            break;
        }
        std::string value;
        // "--name=" passes as an empty value and does not take the next argument.
        if (equals != argument.npos) {
            value = argument.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == arguments.size()) {
                parsed.error = "option '" + std::string(option->name) + "' needs a value";
                break;
            }
            // The next argument is taken whatever it looks like, even "--" or another option, and
            // the increment keeps the loop from reading it again.
            value = arguments[++i];
        }
        // Storing the table's long name lets Has("--help") find "-h" too; the view needs the
        // table's text to outlive the result.
        parsed.options.emplace_back(option->name, std::move(value));
    }
    return parsed;
}

std::optional<int> AnswerStandardOptions(const ParsedArguments& parsed, std::string_view program,
                                         std::string_view usage) {
    const std::string name(program);
    // A fault outranks --help given before it, and --help outranks --version.
    if (!parsed.error.empty()) {
        WriteAll(name + ": " + parsed.error + "; see '" + name + " --help'\n", stderr);
        return 2;
    }
    std::string text;
    if (parsed.Has("--help")) {
        text = usage;
    } else if (parsed.Has("--version")) {
        text = name + " " QUORVEL_VERSION "\n";
    } else {
        return std::nullopt;
    }
    if (!WriteAll(text, stdout)) {
        WriteAll(name + ": cannot write to standard output\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace command_line
