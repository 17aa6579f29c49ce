/*
 * Forks a program with a pipe in each direction and holds the parent's ends. Send writes raw bytes
 * to one pipe; ReadLine gathers bytes from the other in a buffer that outlives the call and cuts
 * lines from it. Closing the input lets the child see end of file, so the destructor does that
 * before it waits for the exit.
 */
#include "EngineProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

EngineProcess::EngineProcess(const std::vector<std::string>& arguments) {
    // Process-wide: a write to an engine that has exited then fails with EPIPE, which Send
    // reports, instead of killing the test program.
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    // Close-on-exec keeps the child from holding a write end of its own input, which would hide
    // the end of file. The dup2 copies do not inherit the flag.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe failed";
        return;
    }
    std::vector<std::string> words{QUORVEL_ENGINE_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers refer into words, which must stay unchanged until execv.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    child = fork();
    if (child == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(input[0]);
    // While the parent held this write end, ReadLine could not see the engine close its output.
    close(output[1]);
    toEngine = input[1];
    fromEngine = output[0];
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
    }
}

EngineProcess::~EngineProcess() {
    CloseInput();
    if (child > 0 && WaitForExit(20000) == -1) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    if (fromEngine >= 0) {
        close(fromEngine);
    }
}

void EngineProcess::Send(std::string_view bytes) {
    while (!bytes.empty() && toEngine >= 0) {
        const ssize_t written = write(toEngine, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            ADD_FAILURE() << "the engine no longer reads its input";
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::optional<std::string> EngineProcess::ReadLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // One read may bring several lines: after "OK\n2,3\n" this call returns "OK" and the next
        // "2,3" without polling.
        const std::size_t end = received.find('\n');
        if (end != std::string::npos) {
            std::string line = received.substr(0, end);
            received.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd wait{fromEngine, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return std::nullopt;
        }
        char buffer[4096];
        const ssize_t count = read(fromEngine, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // At end of output an unfinished line stays in the buffer and is not returned.
        if (count <= 0) {
            return std::nullopt;
        }
        received.append(buffer, static_cast<std::size_t>(count));
    }
}

std::string EngineProcess::Ask(std::string_view line) {
    SendLine(line);
    return ReadLine().value_or("<silent>");
}

void EngineProcess::CloseInput() {
    if (toEngine >= 0) {
        close(toEngine);
        toEngine = -1;
    }
}

int EngineProcess::WaitForExit(int timeoutMs) {
    if (child <= 0) {
        return exitStatus;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            // Once reaped, the pid may be reused, so it is forgotten; later calls return the
            // stored status.
            child = -1;
            // A death by signal 9 gives 137.
            exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitStatus;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
