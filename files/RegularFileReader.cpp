#include "files/RegularFileReader.h"

#include "files/FileError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::error_code CheckStatus(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) {
        return FileError::NotRegularFile;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxReadFileSize) {
        return FileError::TooLarge;
    }
    return {};
}

// Reads until the end of the file, but never more than one byte past the size limit, so a
// file that grows while it is read is still refused and cannot take more memory.
std::error_code ReadAll(int descriptor, std::string& content) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastSystemError();
        }
        if (count == 0) {
            return {};
        }
        content.append(buffer, static_cast<std::size_t>(count));
        if (content.size() > kMaxReadFileSize) {
            return FileError::TooLarge;
        }
    }
}

} // namespace

std::error_code CheckReadableFile(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return LastSystemError();
    }
    return CheckStatus(status);
}

std::error_code ReadRegularFile(const std::filesystem::path& path, std::string& content) {
    content.clear();
    // Checked before opening, since opening a device can already act on it; the open does
    // not wait for a pipe's writer (O_NONBLOCK), and the opened file is checked again.
    if (const std::error_code refused = CheckReadableFile(path)) {
        return refused;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return LastSystemError();
    }
    struct stat status {};
    std::error_code error =
        ::fstat(descriptor, &status) != 0 ? LastSystemError() : CheckStatus(status);
    if (!error) {
        content.reserve(static_cast<std::size_t>(status.st_size) + 1);
        error = ReadAll(descriptor, content);
    }
    ::close(descriptor);
    if (error) {
        content.clear();
    }
    return error;
}
