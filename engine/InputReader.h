#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

class LineSplitter;

// The brain's input, read on a thread of its own so that a command reaches the brain while it
// thinks. The lines are handed over in order. While a line for which `interrupts` is true
// waits to be handed over, Interrupt() is raised: the move being thought of is then pointless.
class InputReader {
public:
    using Interrupts = bool (*)(std::string_view line);

    // Reads `descriptor` from now on; throws std::system_error when no thread can be set up.
    InputReader(int descriptor, Interrupts interrupts);
    // Ends the reading thread, even while it waits for input, and waits for it.
    ~InputReader();
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    // The next line, waited for; none once the input has ended and every line was handed over.
    std::optional<std::string> NextLine();
    // When the line NextLine last handed over was read: a move's clock starts then, not when
    // a busy machine gets round to handling it.
    std::chrono::steady_clock::time_point Arrived() const { return arrived; }
    const std::atomic<bool>& Interrupt() const { return interrupt; }

private:
    struct Line {
        std::string text;
        bool interrupts;
        std::chrono::steady_clock::time_point arrived;
    };

    void Read();
    // Queues the lines of one read together, so that a command never is handed over before
    // one sent with it in the same write is known.
    void Queue(LineSplitter& splitter, bool ended);

    const int descriptor;
    const Interrupts interrupts;
    // A pipe written to end the thread's wait for input.
    int wakeRead = -1;
    int wakeWrite = -1;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Line> lines;
    // The memory the queued lines take, bounded so that a manager writing while the brain
    // thinks makes the reading wait rather than the memory grow.
    std::size_t queuedBytes = 0;
    std::size_t interruptsQueued = 0;
    bool inputEnded = false;
    bool closing = false;
    std::atomic<bool> interrupt{false};
    // Read and written only by the thread that takes the lines.
    std::chrono::steady_clock::time_point arrived{};
    std::thread thread;
};
