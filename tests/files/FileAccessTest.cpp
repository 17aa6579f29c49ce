// The one way the program reads a file and the one way it writes one, on real files.
#include "files/AtomicFileWriter.h"
#include "files/FileError.h"
#include "files/RegularFileReader.h"
#include "files/TemporaryFiles.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;
using testsupport::FileNames;

const std::string kBytes = "line\r\nwith\0nul\xff\n"s;

struct Refused {
    const char* name;
    void (*make)(const std::filesystem::path& path);
    std::error_code onRead;
    std::error_code onWrite; // empty: the write is taken
};

void PrintTo(const Refused& c, std::ostream* out) {
    *out << c.name;
}

class FileAccessRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(FileAccessRefuses, WhatIsNotAFileOfAUsableSize) {
    const Refused& c = GetParam();
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path path = temporary.Root() / "file";
    c.make(path);
    const auto namesBefore = FileNames(temporary.Root());
    std::string content = "left over";
    EXPECT_EQ(ReadRegularFile(path, content), c.onRead);
    EXPECT_EQ(content, "");
    EXPECT_EQ(CheckReadableFile(path), c.onRead);
    EXPECT_EQ(WriteFileAtomically(path, kBytes), c.onWrite);
    EXPECT_EQ(FileNames(temporary.Root()), namesBefore);
}

INSTANTIATE_TEST_SUITE_P(FileAccess, FileAccessRefuses,
                         ::testing::Values(
                             // The kinds that the data files' and saved games' tests meet too.
                             Refused{testsupport::kNotFiles[0].name, testsupport::kNotFiles[0].make,
                                     FileError::NotRegularFile, FileError::NotRegularFile},
                             Refused{testsupport::kNotFiles[1].name, testsupport::kNotFiles[1].make,
                                     FileError::NotRegularFile,
                                     std::error_code(EISDIR, std::system_category())},
                             Refused{testsupport::kNotFiles[2].name, testsupport::kNotFiles[2].make,
                                     FileError::NotRegularFile, FileError::NotRegularFile},
                             Refused{"OneByteBeyondTheLimit",
                                     [](const auto& path) {
                                         TemporaryWorkingDirectory::WriteFile(path, "x");
                                         std::filesystem::resize_file(path, kMaxReadFileSize + 1);
                                     },
                                     FileError::TooLarge,
                                     {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileAccess, WritesAndReadsEveryByteAndAFileAtTheLimit) {
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path path = temporary.Root() / "file";
    ASSERT_EQ(WriteFileAtomically(path, kBytes), std::error_code());
    std::string content;
    ASSERT_EQ(ReadRegularFile(path, content), std::error_code());
    EXPECT_EQ(content, kBytes);
    ASSERT_EQ(WriteFileAtomically(path, ""), std::error_code());
    ASSERT_EQ(ReadRegularFile(path, content), std::error_code());
    EXPECT_EQ(content, "");
    std::filesystem::resize_file(path, kMaxReadFileSize);
    ASSERT_EQ(ReadRegularFile(path, content), std::error_code());
    EXPECT_EQ(content.size(), kMaxReadFileSize);
    EXPECT_EQ(FileNames(temporary.Root()), std::vector<std::string>{"file"});
}

TEST(FileAccess, WritesAFileWhoseNameIsAsLongAsTheFileSystemAllows) {
    TemporaryWorkingDirectory temporary;
    const long longest = ::pathconf(temporary.Root().c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 0);
    const std::string name(static_cast<std::size_t>(longest), 'n');
    const std::filesystem::path path = temporary.Root() / name;
    // Once as a new file, once over the file.
    ASSERT_EQ(WriteFileAtomically(path, "first"), std::error_code());
    ASSERT_EQ(WriteFileAtomically(path, kBytes), std::error_code());
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(path), kBytes);
    EXPECT_EQ(FileNames(temporary.Root()), std::vector<std::string>{name});
}

// Starts a write of `path` in a child process that is killed by the file size limit after
// its temporary file exists and before the rename, as a kill or a crash would stop it.
// Answers whether the child ended by that signal.
bool KillAWriteBeforeItsRename(const std::filesystem::path& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        const rlimit small{16, 16};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        WriteFileAtomically(path, std::string(65536, 'k'));
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGXFSZ;
}

TEST(FileAccess, TheNextWriteRemovesTheTemporaryFilesOfKilledWritesOfTheSameFile) {
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path game = temporary.Root() / "g.qvg";
    const std::filesystem::path other = temporary.Root() / "other.qvg";
    TemporaryWorkingDirectory::WriteFile(game, "old");
    TemporaryWorkingDirectory::WriteFile(other, "other");
    for (int kill = 0; kill < 3; ++kill) {
        ASSERT_TRUE(KillAWriteBeforeItsRename(game));
    }
    ASSERT_TRUE(KillAWriteBeforeItsRename(other));
    // The old files are whole, and the killed writes left their temporary files: one for
    // each file, since each write of a file removed what the write before it had left.
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(game), "old");
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(other), "other");
    ASSERT_EQ(FileNames(temporary.Root()).size(), 4u);

    ASSERT_EQ(WriteFileAtomically(game, "new"), std::error_code());
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(game), "new");
    // What the other file's write left is that file's, for its own next write.
    std::vector<std::string> names = FileNames(temporary.Root());
    ASSERT_EQ(names.size(), 3u);
    EXPECT_TRUE(IsTemporaryFileFor(other, names[0])) << names[0];
    ASSERT_EQ(WriteFileAtomically(other, "mended"), std::error_code());
    EXPECT_EQ(FileNames(temporary.Root()), (std::vector<std::string>{"g.qvg", "other.qvg"}));
}

void StopOnFileSizeLimit(int) {
    ::kill(::getpid(), SIGSTOP);
}

// A write of `path` in a child that stops itself when it meets the file size limit, with
// its temporary file made and locked. Answers the stopped child, or -1.
pid_t StopAWriteBeforeItsRename(const std::filesystem::path& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit small{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, StopOnFileSizeLimit);
        // Once continued, the write fails with EFBIG and removes its file.
        ::_exit(WriteFileAtomically(path, std::string(65536, 'k')) == std::errc::file_too_large
                    ? 0
                    : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status)) {
        return -1;
    }
    return child;
}

TEST(FileAccess, AWriteOfAnotherProcessKeepsItsTemporaryFileWhileItRuns) {
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path path = temporary.Root() / "g.qvg";
    TemporaryWorkingDirectory::WriteFile(path, "old");
    const pid_t writer = StopAWriteBeforeItsRename(path);
    ASSERT_GT(writer, 0);
    const std::vector<std::string> during = FileNames(temporary.Root());
    ASSERT_EQ(during.size(), 2u);
    ASSERT_TRUE(IsTemporaryFileFor(path, during[0])) << during[0];

    ASSERT_EQ(WriteFileAtomically(path, "new"), std::error_code());
    EXPECT_EQ(FileNames(temporary.Root()), during);
    ::kill(writer, SIGCONT);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(FileNames(temporary.Root()), std::vector<std::string>{"g.qvg"});
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(path), "new");
}

TEST(FileAccess, TheTemporaryFileOfAWriteInProgressAndLookAlikesStay) {
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path path = temporary.Root() / "g.qvg";
    // A write in progress holds the lock on its temporary file; flock locks belong to an
    // open file, so this one stands for another process's.
    std::string live = TemporaryFilePattern(path);
    const int descriptor = ::mkstemp(live.data());
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::flock(descriptor, LOCK_EX), 0);
    const std::string liveName = std::filesystem::path(live).filename().string();
    ASSERT_TRUE(IsTemporaryFileFor(path, liveName));
    // Names that only look like the writer's: one character more, and another character.
    const std::string longer = liveName + "x";
    std::string other = liveName;
    other.back() = '.';
    TemporaryWorkingDirectory::WriteFile(temporary.Root() / longer, "mine");
    TemporaryWorkingDirectory::WriteFile(temporary.Root() / other, "mine");

    ASSERT_EQ(WriteFileAtomically(path, "new"), std::error_code());
    std::vector<std::string> kept{liveName, other, longer, "g.qvg"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(FileNames(temporary.Root()), kept);
    // Once its writer is gone, the next write removes it.
    ::close(descriptor);
    ASSERT_EQ(WriteFileAtomically(path, "newer"), std::error_code());
    kept.erase(std::find(kept.begin(), kept.end(), liveName));
    EXPECT_EQ(FileNames(temporary.Root()), kept);
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(path), "newer");
}

TEST(FileAccess, RootRewritingAUsersFileKeepsItsOwnerGroupAndMode) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path path = temporary.Root() / "g.qvg";
    TemporaryWorkingDirectory::WriteFile(path, "old");
    constexpr uid_t kUser = 4321;
    constexpr gid_t kGroup = 4322;
    ASSERT_EQ(::chown(path.c_str(), kUser, kGroup), 0);
    // Set after the owner: a change of owner clears the set-user and set-group bits.
    ASSERT_EQ(::chmod(path.c_str(), 06750), 0);
    ASSERT_EQ(WriteFileAtomically(path, kBytes), std::error_code());
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kUser);
    EXPECT_EQ(status.st_gid, kGroup);
    EXPECT_EQ(status.st_mode & 07777, 06750u);
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(path), kBytes);
}

TEST(FileAccess, AUserRewritingAnotherUsersWritableFileMakesItItsOwn) {
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path path = temporary.Root() / "g.qvg";
    TemporaryWorkingDirectory::WriteFile(path, "old");
    ASSERT_EQ(::chmod(temporary.Root().c_str(), 0777), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // The writer may not give the file back to its owner; the write is not lost for that.
    const int outcome = testsupport::RunAsOrdinaryUser([&path, &before] {
        if (::geteuid() == before.st_uid) {
            return 2;
        }
        return WriteFileAtomically(path, kBytes) ? 1 : 0;
    });
    if (outcome == 2) {
        GTEST_SKIP() << "needs root to run the writer as another user";
    }
    ASSERT_EQ(outcome, 0);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_NE(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(path), kBytes);
}

TEST(FileAccess, AFailedWriteSaysWhyAndLeavesNoTrace) {
    TemporaryWorkingDirectory temporary;
    std::string content;
    EXPECT_EQ(ReadRegularFile(temporary.Root() / "missing", content),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(WriteFileAtomically(temporary.Root() / "no/folder/file", kBytes),
              std::errc::no_such_file_or_directory);

    const std::filesystem::path path = temporary.Root() / "file";
    TemporaryWorkingDirectory::WriteFile(path, "old");
    const int outcome = testsupport::RunUnderFileSizeLimit(
        [&path] { return WriteFileAtomically(path, kBytes) == std::errc::file_too_large ? 0 : 1; });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(path), "old");
    EXPECT_EQ(FileNames(temporary.Root()), std::vector<std::string>{"file"});
}

TEST(FileAccess, AFullFileSystemSaysSo) {
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path folder = temporary.Root() / "small";
    std::filesystem::create_directory(folder);
    testsupport::SmallFileSystem disk(folder);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Failure();
    }
    TemporaryWorkingDirectory::WriteFile(folder / "file", "old");
    disk.Fill();
    const std::error_code error = WriteFileAtomically(folder / "file", kBytes);
    EXPECT_EQ(error, std::errc::no_space_on_device);
    EXPECT_EQ(error.message(), "No space left on device");
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(folder / "file"), "old");
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"file", "fill"}));
}

} // namespace
