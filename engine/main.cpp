// quorvel-engine: Quorvel's computer player as a Gomocup brain, speaking the brain protocol on
// standard input and output.

#include "computer_player/Behaviour.h"
#include "engine/GomocupBrain.h"
#include "engine/LineSplitter.h"
#include "engine/ProtocolFields.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

// "0 Agressive (default), 1 Passive, ..., 4 Classic; any other integer plays as 4."
std::string BehaviourList() {
    std::string list;
    for (const Behaviour behaviour : kBehaviours) {
        list += std::to_string(CodeOf(behaviour)) + ' ' + std::string(NameOf(behaviour));
        if (behaviour == Behaviour::Agressive) {
            list += " (default)";
        }
        list += behaviour == Behaviour::Passive ? ",\n                 " : ", ";
    }
    list.resize(list.size() - 2);
    // BehaviourOf plays every other code as Classic.
    return list + "; any other integer plays as " + std::to_string(CodeOf(Behaviour::Classic)) +
           ".\n";
}

const std::string kUsage = "Usage: quorvel-engine [--behaviour N]\n"
                           "Plays five in a row as a Gomocup brain on standard input and output.\n"
                           "  --behaviour N  the computer's behaviour at start: " +
                           BehaviourList() +
                           "                 The manager may change it with INFO behaviour N.\n";

bool WriteAnswer(const std::string& answer) {
    const std::string line = answer + "\n";
    return std::fwrite(line.data(), 1, line.size(), stdout) == line.size() &&
           std::fflush(stdout) == 0;
}

// Reads commands until END or the end of input. The result is the exit status.
int Serve(GomocupBrain& brain) {
    LineSplitter splitter;
    bool inputEnded = false;
    char buffer[4096];
    for (;;) {
        while (std::optional<std::string> line = splitter.TakeLine()) {
            if (const std::optional<std::string> answer = brain.Handle(*line)) {
                if (!WriteAnswer(*answer)) {
                    return 1;
                }
            }
            if (brain.Ended()) {
                return 0;
            }
        }
        if (inputEnded) {
            return 0;
        }
        // read() hands over whatever has arrived, so every line is answered at once.
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            splitter.Finish();
            inputEnded = true;
            continue;
        }
        splitter.Feed({buffer, static_cast<std::size_t>(count)});
    }
}

} // namespace

int main(int argc, char** argv) {
    std::int32_t behaviour = CodeOf(Behaviour::Agressive);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::optional<std::string_view> value;
        if (argument == "--behaviour") {
            value = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
        } else if (argument.starts_with("--behaviour=")) {
            value = argument.substr(std::strlen("--behaviour="));
        } else if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage.c_str(), stdout);
            return 0;
        } else {
            std::fprintf(stderr, "quorvel-engine: unknown argument \"%s\"\n%s", argv[i],
                         kUsage.c_str());
            return 2;
        }
        const std::optional<std::int32_t> code = ParseInteger(*value);
        if (!code) {
            std::fprintf(stderr, "quorvel-engine: --behaviour needs an integer\n%s",
                         kUsage.c_str());
            return 2;
        }
        behaviour = *code;
    }
    // A manager that goes away while an answer is written ends the brain through the failed
    // write rather than a signal.
    std::signal(SIGPIPE, SIG_IGN);
    GomocupBrain brain(behaviour);
    return Serve(brain);
}
