/*
 * Turns the engine's command line into a start behaviour and, when the program is to end at once,
 * an exit status. Read gathers any fault in the parser's error field, then lets
 * AnswerStandardOptions deal with faults, help and version together. The usage text takes its list
 * of behaviours from kBehaviours, so it follows that table.
 */
#include "engine/CommandLine.h"

#include "command_line/OptionParser.h"
#include "engine/ProtocolFields.h"
#include "settings/Behaviour.h"

#include <string>

namespace {

// "0 Agressive, 1 Passive,\n ... 5 Master (default); any other integer plays as 4.\n"
std::string BehaviourList() {
    std::string list;
    for (const Behaviour behaviour : kBehaviours) {
        list += std::to_string(CodeOf(behaviour)) + ' ' + std::string(NameOf(behaviour));
        if (behaviour == Behaviour::Master) {
            list += " (default)";
        }
        // Breaks the list after these two entries and indents the next line to the column of the
        // help texts.
        const bool lineEnds = behaviour == Behaviour::Passive || behaviour == Behaviour::Classic;
        list += lineEnds ? ",\n                 " : ", ";
    }
    // Drops the ", " after the last entry. This relies on the last behaviour not being one that
    // ends a line, whose separator is longer.
    list.resize(list.size() - 2);
    // BehaviourOf plays every other code as Classic.
    return list + "; any other integer plays as " + std::to_string(CodeOf(Behaviour::Classic)) +
           ".\n";
}

const std::string kUsage =
    "Usage: quorvel-engine [OPTION]...\n"
    "Plays five in a row as a Gomocup brain: one command a line on standard input, one\n"
    "answer a line on standard output.\n"
    "\n"
    "  --behaviour N  the computer's behaviour at start: " +
    BehaviourList() +
    "                 Master looks ahead within the manager's INFO timeout_turn,\n"
    "                 timeout_match, time_left, max_node and max_depth, and keeps\n"
    "                 positions in a share of INFO max_memory. The manager may\n"
    "                 change the behaviour with INFO behaviour N.\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n";

constexpr command_line::Option kOptions[] = {{"--behaviour", "", true}};

} // namespace

EngineCommandLine EngineCommandLine::Read(int argc, const char* const* argv) {
    command_line::ParsedArguments parsed =
        command_line::Parse({argv + 1, static_cast<std::size_t>(argc - 1)}, kOptions);
    EngineCommandLine commandLine;
    // The first fault wins: an error from the parser is not replaced, and a stray operand is
    // reported before a bad value.
    if (parsed.error.empty() && !parsed.operands.empty()) {
        parsed.error = "unexpected argument '" + parsed.operands.front() + "'";
    }
    if (const std::optional<std::string> value = parsed.Value("--behaviour");
        value && parsed.error.empty()) {
        if (const std::optional<std::int32_t> code = ParseInteger(*value)) {
            // The code is not checked against the list, since BehaviourOf gives every integer a
            // behaviour.
            commandLine.behaviour = *code;
        } else {
            parsed.error = "--behaviour needs an integer, not '" + *value + "'";
        }
    }
    // Comes last because it needs the final error text.
    commandLine.exitStatus = command_line::AnswerStandardOptions(parsed, "quorvel-engine", kUsage);
    return commandLine;
}
