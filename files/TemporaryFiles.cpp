#include "files/TemporaryFiles.h"

#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kUniqueLength = 6; // the "XXXXXX" that mkstemp fills

// FNV-1a over the bytes of the file's name: the same for a name in every run and on every
// machine, so a later run finds the files an earlier one left.
std::uint64_t NameHash(const std::string& name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : name) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// ".qv-" and the 16 hex digits of the hash, then "-".
std::string NamePrefix(const std::filesystem::path& target) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::uint64_t hash = NameHash(target.filename().string());
    std::string hex(16, '0');
    for (std::size_t i = hex.size(); i-- > 0; hash >>= 4) {
        hex[i] = kDigits[hash & 0xF];
    }
    return ".qv-" + hex + "-";
}

bool IsUniquePart(const std::string& text) {
    for (const char c : text) {
        const bool letterOrDigit =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letterOrDigit) {
            return false;
        }
    }
    return true;
}

struct DirCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// Removes `path` when it is a regular file that no one holds locked. The lock taken here
// keeps a writer that has just created the file from using it until the name is gone; the
// writer sees that its name no longer leads to its file and makes another.
void RemoveIfAbandoned(const std::filesystem::path& path) {
    int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // A file the writer left without read permission for its owner.
        descriptor = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }
    if (descriptor < 0) {
        return;
    }
    struct stat opened {};
    struct stat named {};
    if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        ::unlink(path.c_str());
    }
    ::close(descriptor);
}

} // namespace

std::string TemporaryFilePattern(const std::filesystem::path& target) {
    return (target.parent_path() / (NamePrefix(target) + std::string(kUniqueLength, 'X'))).string();
}

bool IsTemporaryFileFor(const std::filesystem::path& target, const std::string& name) {
    const std::string prefix = NamePrefix(target);
    return name.size() == prefix.size() + kUniqueLength &&
           name.compare(0, prefix.size(), prefix) == 0 && IsUniquePart(name.substr(prefix.size()));
}

void RemoveAbandonedTemporaryFiles(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    const std::unique_ptr<DIR, DirCloser> listing(::opendir(folder.empty() ? "." : folder.c_str()));
    if (!listing) {
        return;
    }
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (IsTemporaryFileFor(target, name)) {
            RemoveIfAbandoned(folder / name);
        }
    }
}
