#pragma once

#include <string>
#include <string_view>

// `text` made fit for one line of a data file: each line feed or carriage return becomes a
// blank, so a text can never split its line and shift the lines that follow.
inline std::string AsSingleLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return line;
}
