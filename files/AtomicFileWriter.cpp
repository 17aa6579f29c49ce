#include "files/AtomicFileWriter.h"

#include "files/FileError.h"
#include "files/TemporaryFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The file to replace: the end of the link when `path` is a symbolic link to an existing
// file, so the link is kept; otherwise `path` itself.
std::filesystem::path ReplacedFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) {
        return path;
    }
    std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target;
}

mode_t CurrentUmask() {
    // The umask can only be read by setting it; no other thread of the program creates files,
    // so setting it back at once is safe.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// What the new file takes over from the old one: its permission bits, and its owner and
// group when there was an old file.
struct Inherited {
    mode_t mode = 0;
    bool replaces = false;
    uid_t owner = 0;
    gid_t group = 0;
};

// What the new file gets, or an error when the old file must not be replaced.
std::error_code InheritedFromOldFile(const std::filesystem::path& target, Inherited& inherited) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            return LastSystemError();
        }
        inherited.mode = 0666 & ~CurrentUmask();
        return {};
    }
    if (S_ISDIR(status.st_mode)) {
        return {EISDIR, std::system_category()};
    }
    if (!S_ISREG(status.st_mode)) {
        return FileError::NotRegularFile;
    }
    // A file the user may not write stays as it is, although the folder would allow the
    // rename over it.
    if (::access(target.c_str(), W_OK) != 0) {
        return LastSystemError();
    }
    inherited.mode = status.st_mode & 07777;
    inherited.replaces = true;
    inherited.owner = status.st_uid;
    inherited.group = status.st_gid;
    return {};
}

std::error_code WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastSystemError();
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Gives the new file the old one's owner and group as far as the writer may: root sets
// both (a user's file rewritten by root stays the user's), another user can set only a group
// of its own. What the system does not allow (EPERM) leaves the file the writer's; it is
// no reason to lose the write.
std::error_code KeepOwner(int descriptor, const Inherited& inherited) {
    if (!inherited.replaces) {
        return {};
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        return LastSystemError();
    }
    if (status.st_uid == inherited.owner && status.st_gid == inherited.group) {
        return {};
    }
    if (::fchown(descriptor, inherited.owner, inherited.group) == 0) {
        return {};
    }
    if (errno == EPERM && status.st_gid != inherited.group &&
        ::fchown(descriptor, static_cast<uid_t>(-1), inherited.group) == 0) {
        return {};
    }
    return errno == EPERM ? std::error_code() : LastSystemError();
}

// Writes, flushes and closes the temporary file; the descriptor is closed in every case. The
// owner goes first, since a change of owner clears the set-user and set-group bits.
std::error_code FillAndClose(int descriptor, const Inherited& inherited, std::string_view content) {
    std::error_code error = KeepOwner(descriptor, inherited);
    if (!error && ::fchmod(descriptor, inherited.mode) != 0) {
        error = LastSystemError();
    }
    if (!error) {
        error = WriteAll(descriptor, content);
    }
    if (!error && ::fsync(descriptor) != 0) {
        error = LastSystemError();
    }
    // A failed close can be the first report of a failed write (on network file systems).
    if (::close(descriptor) != 0 && !error) {
        error = LastSystemError();
    }
    return error;
}

// Creates the temporary file for `target` and locks it; the lock lasts while a descriptor of
// it is open, and tells the next writes of the file that this one is alive. A write that
// cleans up after dead ones may remove the name between its creation and the lock: the name
// then no longer leads to the file, and another is made. Where the file system has no locks,
// the file is used unlocked: no cleaner can lock it either, so none removes it.
int CreateLockedTemporary(const std::filesystem::path& target, std::vector<char>& name) {
    constexpr int kAttempts = 8;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string pattern = TemporaryFilePattern(target);
        name.assign(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
        if (descriptor < 0) {
            return -1;
        }
        while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(descriptor, &opened) == 0 && ::lstat(name.data(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
            return descriptor;
        }
        ::close(descriptor);
    }
    errno = EEXIST;
    return -1;
}

// Makes the rename itself last: a crash right after the save keeps the new file.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path target = ReplacedFile(path);
    Inherited inherited;
    if (const std::error_code refused = InheritedFromOldFile(target, inherited)) {
        return refused;
    }
    RemoveAbandonedTemporaryFiles(target);
    // Hidden and unique in the folder of the target, so the rename never crosses file systems.
    std::vector<char> temporary;
    const int descriptor = CreateLockedTemporary(target, temporary);
    if (descriptor < 0) {
        return LastSystemError();
    }
    // Holds the lock through the rename, after the checked close of the written descriptor.
    const int lock = ::dup(descriptor);
    std::error_code error = FillAndClose(descriptor, inherited, content);
    if (!error && ::rename(temporary.data(), target.c_str()) != 0) {
        error = LastSystemError();
    }
    if (error) {
        ::unlink(temporary.data());
    }
    if (lock >= 0) {
        ::close(lock);
    }
    if (error) {
        return error;
    }
    SyncFolder(target.parent_path());
    return {};
}
