#include "files/DataFileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SameFile(int descriptor, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

std::filesystem::path DataFileLock::LockFilePath(const std::filesystem::path& dataFile) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely on "." + name (-Wrestrict).
    std::string name = ".";
    name += dataFile.filename().string();
    name += ".lock";
    return dataFile.parent_path() / name;
}

DataFileLock::DataFileLock(const std::filesystem::path& dataFile)
    : lockFile(LockFilePath(dataFile)) {
    // Each round is lost only to a copy that removed the file between its open and its
    // lock, which it does only after writing; a bound keeps a strange file system from
    // holding the game at its exit.
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        const int opened =
            ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (opened < 0) {
            return;
        }
        int locked = 0;
        while ((locked = ::flock(opened, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            ::close(opened);
            return;
        }
        if (SameFile(opened, lockFile)) {
            descriptor = opened;
            return;
        }
        ::close(opened);
    }
}

void DataFileLock::RemoveAbandoned(const std::filesystem::path& dataFile) {
    const std::filesystem::path lockFile = LockFilePath(dataFile);
    const int opened = ::open(lockFile.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        return;
    }
    struct stat status {};
    if (::fstat(opened, &status) == 0 && S_ISREG(status.st_mode) &&
        ::flock(opened, LOCK_EX | LOCK_NB) == 0 && SameFile(opened, lockFile)) {
        ::unlink(lockFile.c_str());
    }
    ::close(opened);
}

DataFileLock::~DataFileLock() {
    if (descriptor >= 0) {
        // Removed while still locked, so that a copy waiting on this file sees it gone.
        ::unlink(lockFile.c_str());
        ::close(descriptor);
    }
}
