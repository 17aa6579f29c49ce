#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

// Largest file the readers take. The program's own files stay far below it (a saved game of
// the largest table is about 20 KiB), so only a damaged or hostile file reaches it, and
// nothing read from a file can cost more memory than this.
inline constexpr std::uintmax_t kMaxReadFileSize = 4 * 1024 * 1024;

// Whether `path` names a file the readers take: after following links, a regular file of at
// most kMaxReadFileSize bytes. A pipe, a device or a folder is refused with
// FileError::NotRegularFile (a pipe would block the reader, /dev/zero never ends), a larger
// file with FileError::TooLarge, a missing one with the system's code. Nothing is opened.
std::error_code CheckReadableFile(const std::filesystem::path& path);

// Reads the whole of the file at `path` into `content` after the checks of
// CheckReadableFile, which are made again on the opened file, so a file swapped in between
// is refused as well. On failure `content` is empty.
std::error_code ReadRegularFile(const std::filesystem::path& path, std::string& content);
