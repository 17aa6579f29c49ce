#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

// Cuts the bytes that arrive on the brain's input into lines. A line ends at LF; a CR just
// before the LF is dropped, so both LF and CR LF endings are understood. Of a line longer
// than kMaxLineLength only the first kMaxLineLength + 1 bytes are kept: enough for the reader
// to tell that it is too long, while no input can make the memory used grow without bound.
class LineSplitter {
public:
    static constexpr std::size_t kMaxLineLength = 4096;

    void Feed(std::string_view bytes);
    // End of input: a last line without LF is complete too.
    void Finish();
    std::optional<std::string> TakeLine();

private:
    void CompleteLine();

    std::string pending;
    bool pendingCut = false;
    std::deque<std::string> ready;
};
