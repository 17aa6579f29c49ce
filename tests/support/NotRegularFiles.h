#pragma once

#include <filesystem>
#include <ostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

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

// The zero device for a link at `path` to point at. Where the test may make device nodes (as
// root) it is a node of its own beside `path`, so that a writer that wrongly replaced the end
// of the link could never replace the system's /dev/zero; elsewhere /dev/zero, which such a
// writer could not replace without root.
inline std::filesystem::path ZeroDevice(const std::filesystem::path& path) {
    std::filesystem::path own = path;
    own += ".zero-device";
    return ::mknod(own.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0 ? own : "/dev/zero";
}

inline const NotAFile kNotFiles[] = {
    {"Fifo", [](const auto& path) { ::mkfifo(path.c_str(), 0600); },
     [](const auto& path) { return std::filesystem::is_fifo(path); }},
    {"Folder", [](const auto& path) { std::filesystem::create_directory(path); },
     [](const auto& path) { return std::filesystem::is_empty(path); }},
    {"LinkToDevZero",
     [](const auto& path) { std::filesystem::create_symlink(ZeroDevice(path), path); },
     [](const auto& path) {
         return std::filesystem::is_symlink(path) && std::filesystem::is_character_file(path);
     }},
};

} // namespace testsupport
