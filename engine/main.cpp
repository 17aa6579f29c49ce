// quorvel-engine: Quorvel's computer player as a Gomocup brain, speaking the brain protocol on
// standard input and output.

#include "engine/CommandLine.h"
#include "engine/GomocupBrain.h"
#include "engine/InputReader.h"

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

bool WriteAnswer(const std::string& answer) {
    const std::string line = answer + "\n";
    return std::fwrite(line.data(), 1, line.size(), stdout) == line.size() &&
           std::fflush(stdout) == 0;
}

// Reads commands until END or the end of input. The result is the exit status.
int Serve(GomocupBrain& brain) {
    InputReader input(STDIN_FILENO, &GomocupBrain::Interrupts);
    brain.SetInterrupt(&input.Interrupt());
    while (const std::optional<std::string> line = input.NextLine()) {
        if (const std::optional<std::string> answer = brain.Handle(*line, input.Arrived())) {
            if (!WriteAnswer(*answer)) {
                return 1;
            }
        }
        if (brain.Ended()) {
            return 0;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const EngineCommandLine commandLine = EngineCommandLine::Read(argc, argv);
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    // A manager that goes away while an answer is written ends the brain through the failed
    // write rather than a signal.
    std::signal(SIGPIPE, SIG_IGN);
    GomocupBrain brain(commandLine.behaviour);
    return Serve(brain);
}
