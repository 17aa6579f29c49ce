// The one way the program reads a file and the one way it writes one, on real files.
#include "settings/AtomicFileWriter.h"
#include "settings/FileError.h"
#include "settings/RegularFileReader.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;
using testsupport::FileNames;

// Exercises ReadRegularFile, CheckReadableFile and WriteFileAtomically, which report through
// std::error_code, where an empty code means success. A table of Refused rows covers paths that
// cannot be read as a file, and the single tests cover exact contents, the longest name and
// failing writes. Most of them end by listing the folder, since a write must leave neither a
// temporary file nor a changed name behind, whether it succeeds or fails.
const std::string kBytes = "line\r\nwith\0nul\xff\n"s;

// One thing found at the path, with the code that reading and writing must each give for it. The
// two can differ, since a file too large to read may still be replaced.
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
    // Text is put in beforehand so that the check below shows a refused read emptying the string,
    // not merely leaving it untouched.
    std::string content = "left over";
    EXPECT_EQ(ReadRegularFile(path, content), c.onRead);
    EXPECT_EQ(content, "");
    EXPECT_EQ(CheckReadableFile(path), c.onRead);
    // The write comes last because it replaces the file where it is taken, and the read checks
    // need the original.
    EXPECT_EQ(WriteFileAtomically(path, kBytes), c.onWrite);
    EXPECT_EQ(FileNames(temporary.Root()), namesBefore);
}

// The first three rows pick their kinds by index, so they depend on the order of kNotFiles: a
// reordering there would pair a kind with another kind's error codes.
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
                                         // Growing the file fills it with zeros up to one byte
                                         // past the limit, without building that much content in
                                         // memory.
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
    // kBytes needs its s suffix: as a plain literal it would end at the nul, and the bytes after
    // it would go untested.
    EXPECT_EQ(content, kBytes);
    ASSERT_EQ(WriteFileAtomically(path, ""), std::error_code());
    ASSERT_EQ(ReadRegularFile(path, content), std::error_code());
    EXPECT_EQ(content, "");
    // Exactly the limit is still read; together with the refused case of one byte more, this pins
    // the boundary.
    std::filesystem::resize_file(path, kMaxReadFileSize);
    ASSERT_EQ(ReadRegularFile(path, content), std::error_code());
    EXPECT_EQ(content.size(), kMaxReadFileSize);
    EXPECT_EQ(FileNames(temporary.Root()), std::vector<std::string>{"file"});
}

TEST(FileAccess, WritesAFileWhoseNameIsAsLongAsTheFileSystemAllows) {
    TemporaryWorkingDirectory temporary;
    // The limit is asked of the file system that holds the folder. A result of -1 means an error
    // or no fixed limit, and the assertion stops the test before it becomes a huge length.
    const long longest = ::pathconf(temporary.Root().c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 0);
    // At this length a temporary name made by adding even one character to the file's own name
    // would be refused.
    const std::string name(static_cast<std::size_t>(longest), 'n');
    const std::filesystem::path path = temporary.Root() / name;
    // Once as a new file, once over the file.
    ASSERT_EQ(WriteFileAtomically(path, "first"), std::error_code());
    ASSERT_EQ(WriteFileAtomically(path, kBytes), std::error_code());
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(path), kBytes);
    EXPECT_EQ(FileNames(temporary.Root()), std::vector<std::string>{name});
}

TEST(FileAccess, AFailedWriteSaysWhyAndLeavesNoTrace) {
    TemporaryWorkingDirectory temporary;
    std::string content;
    // Comparing with std::errc goes by the portable condition, so a code of the system category
    // matches as well.
    EXPECT_EQ(ReadRegularFile(temporary.Root() / "missing", content),
              std::errc::no_such_file_or_directory);
    EXPECT_EQ(WriteFileAtomically(temporary.Root() / "no/folder/file", kBytes),
              std::errc::no_such_file_or_directory);

    const std::filesystem::path path = temporary.Root() / "file";
    TemporaryWorkingDirectory::WriteFile(path, "old");
    // The child returns 0 only for the expected error, so a successful write and a failure for
    // another reason both come back as 1.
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
    // The old file is written before the space is used up; afterwards there would be no room for
    // it.
    TemporaryWorkingDirectory::WriteFile(folder / "file", "old");
    disk.Fill();
    const std::error_code error = WriteFileAtomically(folder / "file", kBytes);
    EXPECT_EQ(error, std::errc::no_space_on_device);
    // The wording comes from the C library, so this line is tied to its English text, while the
    // check above is not.
    EXPECT_EQ(error.message(), "No space left on device");
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(folder / "file"), "old");
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"file", "fill"}));
}

} // namespace
