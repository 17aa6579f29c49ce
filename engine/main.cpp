// quorvel-engine: Quorvel's computer player as a Gomocup brain, speaking the brain protocol on
// standard input and output.

#include "engine/CommandLine.h"
#include "engine/GomocupBrain.h"
#include "engine/LineSplitter.h"

#include <cerrno>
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
