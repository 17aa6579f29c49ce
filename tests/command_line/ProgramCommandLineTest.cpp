// Both programs started as child processes the way a user starts them, on a machine with no
// display: --help, --version and a faulty command line are answered without Qt.

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace {

struct Outcome {
    // Stays -1 when the program could not be started or waited for, which no expected status
    // equals.
    int status = -1;
    std::string out;
    std::string err;
};

// The environment of the test without any way to reach a display.
std::vector<char*> EnvironmentWithoutDisplay() {
    // Holds pointers into the test's own environment, not copies, so the result is good only while
    // that environment stays unchanged.
    std::vector<char*> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view entry = *variable;
        // The equals sign belongs to each prefix, so variables whose names merely begin alike are
        // kept.
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
            !entry.starts_with("QT_QPA_PLATFORM=")) {
            environment.push_back(*variable);
        }
    }
    environment.push_back(nullptr);
    return environment;
}

// Runs `program` with `arguments`, input from /dev/null and its standard output into a pipe,
// or into `outputFile` when one is given.
Outcome RunProgram(const char* program, std::vector<std::string> arguments,
                   const char* outputFile = nullptr) {
    Outcome outcome;
    int out[2];
    int err[2];
    // Close-on-exec keeps the original pipe ends out of the child; the duplicates made by the dup2
    // actions do not inherit the flag and stay open.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe failed";
        return outcome;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (outputFile != nullptr) {
        // The output pipe then has no writer once the parent closes its own end, so it reads as
        // ended at once and `out` stays empty.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile, O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    // The pointers are taken only after the insert above, which may move the strings.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> environment = EnvironmentWithoutDisplay();
    pid_t child = -1;
    // Does not search PATH, so `program` must be a path. The error comes back as the return value,
    // which is why strerror gets `spawned` and not errno.
    const int spawned =
        posix_spawn(&child, program, &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // As long as the parent held these write ends, the reads below would never see the end of the
    // streams and the loop would not finish.
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        // The function carries on after this: with no writers left, the loop ends quickly and
        // closes both read ends.
        ADD_FAILURE() << program << ": " << std::strerror(spawned);
    }
    pollfd streams[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[] = {&outcome.out, &outcome.err};
    int open = 2;
    // Both pipes are drained together; reading one to its end first could block for good if the
    // child filled the other.
    while (open > 0 && poll(streams, 2, -1) >= 0) {
        for (int i = 0; i < 2; ++i) {
            // poll skips negative descriptors, which is how a finished stream drops out. Any event
            // counts, as a hang-up may arrive without POLLIN.
            if (streams[i].fd < 0 || streams[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t count = read(streams[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                // Reached at the end of the stream or on a real error; an interrupted read is
                // tried again in the next round.
                close(streams[i].fd);
                streams[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    if (spawned == 0 && waitpid(child, &status, 0) == child) {
        // A child killed by a signal is reported as shells do it, for example 139 for signal 11,
        // and so cannot pass for a normal 0, 1 or 2.
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return outcome;
}

TEST(ProgramCommandLine, AnswersWithoutADisplayAndTellsFaultsInOneLine) {
    const struct {
        const char* program;
        std::vector<std::string> arguments;
        int status;
        std::string out; // the start of standard output
        std::string err; // all of standard error
    } cases[] = {
        {QUORVEL_PATH, {"--help"}, 0, "Usage: quorvel [OPTION]... [FILE]...\n", ""},
        {QUORVEL_PATH, {"game.qvg", "-h"}, 0, "Usage: quorvel ", ""},
        {QUORVEL_PATH, {"--version"}, 0, "quorvel 4.0\n", ""},
        {QUORVEL_PATH, {"-x"}, 2, "", "quorvel: unknown option '-x'; see 'quorvel --help'\n"},
        {QUORVEL_PATH,
         {"game.qvg", "--platform", "offscreen"},
         2,
         "",
         "quorvel: unknown option '--platform'; see 'quorvel --help'\n"},
        {QUORVEL_PATH,
         {"--version=2"},
         2,
         "",
         "quorvel: option '--version' takes no value; see 'quorvel --help'\n"},
        {QUORVEL_PATH,
         {"--moves"},
         2,
         "",
         "quorvel: option '--moves' needs a value; see 'quorvel --help'\n"},
        {QUORVEL_ENGINE_PATH, {"--help"}, 0, "Usage: quorvel-engine [OPTION]...\n", ""},
        {QUORVEL_ENGINE_PATH, {"--version"}, 0, "quorvel-engine 4.0\n", ""},
        {QUORVEL_ENGINE_PATH, {"--behaviour", "3"}, 0, "", ""},
        {QUORVEL_ENGINE_PATH,
         {"--behaviour"},
         2,
         "",
         "quorvel-engine: option '--behaviour' needs a value; see 'quorvel-engine --help'\n"},
        {QUORVEL_ENGINE_PATH,
         {"--behaviour=soft"},
         2,
         "",
         "quorvel-engine: --behaviour needs an integer, not 'soft'; see 'quorvel-engine "
         "--help'\n"},
        {QUORVEL_ENGINE_PATH,
         {"--", "--behaviour"},
         2,
         "",
         "quorvel-engine: unexpected argument '--behaviour'; see 'quorvel-engine --help'\n"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunProgram(c.program, c.arguments);
        // Each case needs at least one argument, since the first one labels its failures.
        const std::string call = std::string(c.program) + " " + c.arguments[0];
        EXPECT_EQ(outcome.status, c.status) << call << "\n" << outcome.err;
        EXPECT_EQ(outcome.out.substr(0, c.out.size()), c.out) << call;
        // An empty expected start matches any output, so this check is what demands silence on
        // standard output for the faulty command lines.
        EXPECT_EQ(outcome.out.empty(), c.out.empty()) << call;
        EXPECT_EQ(outcome.err, c.err) << call;
    }
}

TEST(ProgramCommandLine, TheHelpDescribesEveryOption) {
    const Outcome quorvel = RunProgram(QUORVEL_PATH, {"--help"});
    for (const char* word :
         {"--help", "--version", "--moves STRING", "--", ".psq", "quorvel.ini", "history.nfo"}) {
        EXPECT_NE(quorvel.out.find(word), std::string::npos) << word;
    }
    EXPECT_NE(RunProgram(QUORVEL_ENGINE_PATH, {"--help"}).out.find("--behaviour N"),
              std::string::npos);
}

TEST(ProgramCommandLine, AnOutputThatCannotBeWrittenIsAFailure) {
    for (const char* program : {QUORVEL_PATH, QUORVEL_ENGINE_PATH}) {
        for (const char* option : {"--help", "--version"}) {
            // Writes to /dev/full fail with no space left. Buffered output may only meet that
            // error when it is flushed, so a program has to check that too to end with 1.
            const Outcome outcome = RunProgram(program, {option}, "/dev/full");
            EXPECT_EQ(outcome.status, 1) << program << " " << option;
            EXPECT_NE(outcome.err.find("cannot write to standard output"), std::string::npos)
                << program;
        }
    }
}

} // namespace
