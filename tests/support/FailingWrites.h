#pragma once

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

// A 64 KiB tmpfs mounted on an existing, empty folder for the lifetime of the object: a real
// file system that Fill() makes full. Mounting needs root (as in CI); Failure() says why
// it did not happen, for the test to skip with.
class SmallFileSystem {
public:
    explicit SmallFileSystem(std::filesystem::path folder) : folder(std::move(folder)) {
        if (::mount("tmpfs", this->folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
            failure = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        }
    }
    ~SmallFileSystem() {
        if (Mounted()) {
            ::umount2(folder.c_str(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return failure.empty(); }
    const std::string& Failure() const { return failure; }

    // Writes the file "fill" until the file system has no room left.
    void Fill() const {
        std::ofstream fill(folder / "fill", std::ios::binary);
        const std::string block(4096, 'f');
        while (fill.write(block.data(), static_cast<std::streamsize>(block.size()))) {
            fill.flush();
        }
    }

private:
    std::filesystem::path folder;
    std::string failure;
};

// The names in `folder`, sorted: a failed write must not leave a temporary file behind.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `body` in a forked child after `prepare`, so that what `prepare` changes for the
// process stays out of the test runner. Answers what `body` returned, 100 when `prepare`
// failed, or -1 when the child did not end normally.
inline int RunInChild(const std::function<bool()>& prepare, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(prepare() ? body() : 100);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Runs `body` in a child whose file size limit is 0 bytes and which ignores SIGXFSZ, so that
// every write fails with EFBIG.
inline int RunUnderFileSizeLimit(const std::function<int()>& body) {
    return RunInChild(
        [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{0, 0};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        body);
}

// Runs `body` in a child that is not root (the user "nobody" when the tests run as root), for
// whom file permissions apply.
inline int RunAsOrdinaryUser(const std::function<int()>& body) {
    return RunInChild(
        [] {
            constexpr uid_t kNobody = 65534;
            return ::geteuid() != 0 || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
        },
        body);
}

} // namespace testsupport
