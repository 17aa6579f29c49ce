#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// A small scripted manager: starts the real quorvel-engine program as a child process with
// pipes on its standard input and output, writes protocol lines and reads its answers.
class EngineProcess {
public:
    explicit EngineProcess(const std::vector<std::string>& arguments = {});
    ~EngineProcess();
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    void Send(std::string_view bytes);
    void SendLine(std::string_view line) { Send(std::string(line) + "\n"); }
    // The next answer line without its LF, or none when the engine stays silent for
    // `timeoutMs` or closes its output.
    std::optional<std::string> ReadLine(int timeoutMs = 20000);
    // Sends a line and reads its answer; "<silent>" when none comes.
    std::string Ask(std::string_view line);
    void CloseInput();
    pid_t Pid() const { return child; }
    // The exit status, or -1 when the engine has not ended within `timeoutMs`.
    int WaitForExit(int timeoutMs = 20000);

private:
    pid_t child = -1;
    int toEngine = -1;
    int fromEngine = -1;
    std::string received;
    int exitStatus = -1;
};
