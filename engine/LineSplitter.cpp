/*
 * Gathers bytes in pending until an LF completes a line, then queues it in ready for TakeLine,
 * oldest first.
 */
#include "engine/LineSplitter.h"

void LineSplitter::Feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        // pending never exceeds kMaxLineLength + 1, so this cannot wrap below zero.
        const std::size_t room = kMaxLineLength + 1 - pending.size();
        if (piece.size() > room) {
            pending.append(piece.substr(0, room));
            pendingCut = true;
        } else {
            pending.append(piece);
        }
        if (end == std::string_view::npos) {
            return;
        }
        CompleteLine();
        bytes.remove_prefix(end + 1);
    }
}

void LineSplitter::Finish() {
    if (!pending.empty() || pendingCut) {
        CompleteLine();
    }
}

std::optional<std::string> LineSplitter::TakeLine() {
    if (ready.empty()) {
        return std::nullopt;
    }
    std::string line = std::move(ready.front());
    ready.pop_front();
    return line;
}

void LineSplitter::CompleteLine() {
    // A cut line keeps its CR: dropping it would leave exactly kMaxLineLength bytes, and the line
    // would pass as short enough.
    if (!pendingCut && !pending.empty() && pending.back() == '\r') {
        pending.pop_back();
    }
    ready.push_back(std::move(pending));
    pending.clear();
    pendingCut = false;
}
