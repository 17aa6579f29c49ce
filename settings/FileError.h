#pragma once

#include <system_error>

// Why a file was refused before anything was read from it or written to it, as error codes
// next to the system's own (errno) codes, so callers report both the same way.
enum class FileError {
    NotRegularFile = 1, // a folder, a pipe, a device, or a link to one of them
    TooLarge,           // larger than any file the program writes
};

const std::error_category& FileErrorCategory();

std::error_code make_error_code(FileError error);

template <>
struct std::is_error_code_enum<FileError> : std::true_type {};
