#pragma once

#include <filesystem>

// An exclusive lock on one data file among the copies of the game that share its folder,
// held for the lifetime of the object: a hidden lock file beside it (".history.nfo.lock"),
// created when needed, locked with flock and removed when the lock is let go, so the
// folder holds it only while a copy is writing. A copy that finds the file it locked
// already removed by the copy before it makes a new one, so two copies never hold the lock
// at once. A copy killed while it held the lock leaves the file, unlocked by the kernel;
// the next copy to start removes it (RemoveAbandoned). Where the folder allows no lock file
// or the file system no locks, the object holds nothing and the caller goes on without it:
// the lock keeps the copies from interleaving, it is no reason to lose a write.
class DataFileLock {
public:
    explicit DataFileLock(const std::filesystem::path& dataFile);
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    bool Held() const { return descriptor >= 0; }

    // Removes the lock file of `dataFile` when no living copy holds it, without waiting for
    // one that does: the file a killed writer left. Like the holder letting go, it removes
    // the file while it has it locked, so a copy about to lock that file makes a new one.
    static void RemoveAbandoned(const std::filesystem::path& dataFile);

    // The lock file of `dataFile`.
    static std::filesystem::path LockFilePath(const std::filesystem::path& dataFile);

private:
    std::filesystem::path lockFile;
    int descriptor = -1;
};
