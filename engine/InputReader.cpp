/*
 * Moves input from a descriptor to the brain across two threads. The reading thread polls the
 * descriptor, cuts the bytes into lines and queues them under the mutex; NextLine takes them off
 * at the other end. One condition variable serves both directions: NextLine waits on it for a line
 * or the end of input, the reader for room in the queue or for closing.
 */
#include "engine/InputReader.h"

#include "engine/LineSplitter.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace {

// What a queued line costs: its text and its place in the queue.
std::size_t Cost(const std::string& line) {
    return line.size() + 64;
}

// Checked before a read and not for each line, so the lines completed by one read may carry the
// queue past it.
constexpr std::size_t kMostQueued = std::size_t{1} << 20;

} // namespace

InputReader::InputReader(int descriptor, Interrupts interrupts)
    : descriptor(descriptor), interrupts(interrupts) {
    int wake[2];
    if (pipe2(wake, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe2");
    }
    wakeRead = wake[0];
    wakeWrite = wake[1];
    // Started last, since Read polls the pipe at once.
    thread = std::thread([this] { Read(); });
}

InputReader::~InputReader() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    // The reader may be waiting in either place: the notify ends a wait for room, this byte ends a
    // poll.
    const char byte = 0;
    while (write(wakeWrite, &byte, 1) < 0 && errno == EINTR) {
    }
    // The pipe is closed only after the join, because the reader polls it until then.
    thread.join();
    if (wakeRead >= 0) {
        close(wakeRead);
        close(wakeWrite);
    }
}

std::optional<std::string> InputReader::NextLine() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !lines.empty() || inputEnded; });
    if (lines.empty()) {
        return std::nullopt;
    }
    Line line = std::move(lines.front());
    lines.pop_front();
    arrived = line.arrived;
    queuedBytes -= Cost(line.text);
    if (line.interrupts) {
        --interruptsQueued;
        // Lowered before the line is handled, so a command does not interrupt its own move; with
        // two such lines queued, taking the first leaves the flag raised.
        interrupt = interruptsQueued > 0;
    }
    lock.unlock();
    changed.notify_all();
    return std::move(line.text);
}

void InputReader::Read() {
    LineSplitter splitter;
    char buffer[4096];
    for (;;) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return queuedBytes < kMostQueued || closing; });
            if (closing) {
                return;
            }
        }
        pollfd waits[2] = {{descriptor, POLLIN, 0}, {wakeRead, POLLIN, 0}};
        const int count = poll(waits, 2, -1);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Looked at before the input, so closing wins even when bytes are ready.
        if (count > 0 && waits[1].revents != 0) {
            return;
        }
        // A poll that fails for a reason other than EINTR counts as the end of input.
        const ssize_t got = count < 0 ? -1 : ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        const bool ended = got <= 0;
        if (ended) {
            splitter.Finish();
        } else {
            splitter.Feed({buffer, static_cast<std::size_t>(got)});
        }
        Queue(splitter, ended);
        if (ended) {
            return;
        }
    }
}

void InputReader::Queue(LineSplitter& splitter, bool ended) {
    const auto now = std::chrono::steady_clock::now();
    {
        const std::lock_guard lock(mutex);
        while (std::optional<std::string> text = splitter.TakeLine()) {
            const bool interrupting = interrupts(*text);
            queuedBytes += Cost(*text);
            interruptsQueued += interrupting ? 1 : 0;
            lines.push_back({std::move(*text), interrupting, now});
        }
        interrupt = interruptsQueued > 0;
        inputEnded = ended;
    }
    changed.notify_all();
}
