#pragma once

#include <filesystem>
#include <ostream>
#include <sys/stat.h>

namespace testsupport {

// Things a data or saved-game file can be instead of a regular file: the readers must not
// wait on them or read them without end, and the writers must leave them as they are.
struct NotAFile {
    const char* name;
    void (*make)(const std::filesystem::path& path);
    bool (*unchanged)(const std::filesystem::path& path);
};

inline void PrintTo(const NotAFile& kind, std::ostream* out) {
    *out << kind.name;
}

inline const NotAFile kNotFiles[] = {
    {"Fifo", [](const auto& path) { ::mkfifo(path.c_str(), 0600); },
     [](const auto& path) { return std::filesystem::is_fifo(path); }},
    {"Folder", [](const auto& path) { std::filesystem::create_directory(path); },
     [](const auto& path) { return std::filesystem::is_empty(path); }},
    {"LinkToDevZero", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
     [](const auto& path) {
         return std::filesystem::is_symlink(path) && std::filesystem::is_character_file(path);
     }},
};

} // namespace testsupport
