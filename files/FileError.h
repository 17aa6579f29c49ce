#pragma once

#include <cerrno>
#include <system_error>

// Why a file was refused before anything was read from it or written to it, as error codes
// next to the system's own (errno) codes, so callers report both the same way.
enum class FileError {
    NotRegularFile = 1, // a folder, a pipe, a device, or a link to one of them
    TooLarge,           // larger than any file the program writes
};

std::error_code make_error_code(FileError error);

// The error the last failed system call left in errno.
inline std::error_code LastSystemError() {
    return {errno, std::system_category()};
}

template <>
struct std::is_error_code_enum<FileError> : std::true_type {};
