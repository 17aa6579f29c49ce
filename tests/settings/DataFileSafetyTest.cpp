// The two data files on real file systems: a failed write keeps the old file byte for byte,
// anything but a regular file is refused without waiting or reading without end, and a huge
// file or line cannot make the records large.
#include "files/RegularFileReader.h"
#include "settings/GameHistory.h"
#include "settings/ViewConfig.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/NotRegularFiles.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

namespace {

using testsupport::FileNames;
using testsupport::NotAFile;
using testsupport::RunUnderFileSizeLimit;
using testsupport::SmallFileSystem;

// Puts both data files through the same failing and succeeding saves and loads, with one DataFile
// row giving each file's name, actions, messages and old content. A test sets up the file, creates
// a RecordingMessageSink before the load or save it listens to, and then compares the bytes on
// disk, the folder's listing and the messages. Saves that need a size limit or another user run in
// a child process, which answers with a number. The tests on huge files and long lines use the
// history alone.
struct DataFile {
    const char* name;
    const char* fileName;
    bool (*load)();
    bool (*save)();
    const char* cannotRead;
    const char* cannotWrite;
    // A valid file whose values differ from what a new record writes.
    const char* oldContent;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in its
// reports instead of the raw bytes of the struct.
void PrintTo(const DataFile& file, std::ostream* out) {
    *out << file.name;
}

// The lambdas capture nothing, so they convert to the plain function pointers of DataFile. Each
// call works on a new object: save writes the values of a fresh record, never those of an earlier
// load.
const DataFile kConfiguration{
    "Configuration",
    "quorvel.ini",
    [] { return ViewConfig().Load(); },
    [] { return ViewConfig().Save(); },
    "Configuration file cannot be opened for reading",
    "Configuration file cannot be opened for writing",
    "[view_config]\r\ncolumn = 12\r\nlines = 13\r\nsize = 14\r\nbackground = 1\r\ncolor = 2\r\n"
    "player1 = 3\r\nplayer2 = 4\r\ncomputer = 5\r\nsymbol1 = 2\r\nsymbol2 = 1\r\nmove = 1\r\n"
    "behaviour = 3\r\n"};
// Unlike the configuration's text, this one ends its lines with a bare newline.
const DataFile kHistory{"History",
                        "history.nfo",
                        [] { return GameHistory().Load(); },
                        [] { return GameHistory().Save(); },
                        "History file cannot be opened for reading",
                        "History file cannot be opened for writing",
                        "[singleplayer]\ngames = 9\nwins = 4\nlosses = 3\nabort = 2\n"
                        "last = 1.2.2026\n\n[multiplayer]\ngames = 0\nwins = 0\nlosses = 0\n"
                        "abort = 0\nlast = \n"};

// For a child process: 0 when Save fails with the file's message, 1 when it reports success,
// 2 when it gives another message.
int SaveFailsWithItsMessage(const DataFile& dataFile) {
    // The sink has to exist before save runs, or the message would not be recorded.
    RecordingMessageSink messages;
    if (dataFile.save() != 0) {
        return 1;
    }
    // The whole list is compared, so a second message beside the right one also gives 2.
    return messages.texts == std::vector<std::string>{dataFile.cannotWrite} ? 0 : 2;
}

// Gives each test its own working directory with a data folder in it. The members are initialised
// in the order they are declared, each from the one before, so temporary must stay first; it is
// also destroyed last.
class DataFileSafety : public ::testing::TestWithParam<DataFile> {
protected:
    TemporaryWorkingDirectory temporary;
    // Entering the directory matters as much as the path it returns: load and save take no path,
    // so they find their file from the working directory.
    std::filesystem::path data = temporary.EnterWithDataFolder();
    std::filesystem::path file = data / GetParam().fileName;
};

TEST_P(DataFileSafety, SaveOntoAFullFileSystemKeepsTheOldFile) {
    // The small file system goes onto the folder before the old file is written, so that the file
    // lies on it and competes for its space.
    SmallFileSystem disk(data);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Failure();
    }
    TemporaryWorkingDirectory::WriteFile(file, GetParam().oldContent);
    disk.Fill();
    RecordingMessageSink messages;
    EXPECT_EQ(GetParam().save(), 0);
    EXPECT_EQ(messages.texts, std::vector<std::string>{GetParam().cannotWrite});
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(file), GetParam().oldContent);
    // The name "fill" belongs to the file that used up the space. Nothing else may stand beside
    // the data file, so a half-written temporary file would show here.
    EXPECT_EQ(FileNames(data), (std::vector<std::string>{"fill", GetParam().fileName}));
}

TEST_P(DataFileSafety, SaveBeyondTheFileSizeLimitKeepsTheOldFile) {
    TemporaryWorkingDirectory::WriteFile(file, GetParam().oldContent);
    // The expectations stay in this process; the child can only hand back its number, which is why
    // the outcome is explained in words below.
    const int outcome = RunUnderFileSizeLimit([] { return SaveFailsWithItsMessage(GetParam()); });
    EXPECT_EQ(outcome, 0) << "1: Save reported success, 2: wrong message";
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(file), GetParam().oldContent);
    EXPECT_EQ(FileNames(data), std::vector<std::string>{GetParam().fileName});
}

TEST_P(DataFileSafety, SaveLeavesAFileThatMayNotBeWrittenAlone) {
    TemporaryWorkingDirectory::WriteFile(file, GetParam().oldContent);
    ::chmod(file.c_str(), 0444);
    ::chmod(data.c_str(), 0777); // the folder would allow replacing it
    // Replacing a file by renaming needs write permission on the folder only, so the read-only
    // mode of the file has to be respected by the save itself. Root passes over permission bits,
    // hence the ordinary user.
    const int outcome =
        testsupport::RunAsOrdinaryUser([] { return SaveFailsWithItsMessage(GetParam()); });
    EXPECT_EQ(outcome, 0) << "1: Save reported success, 2: wrong message";
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(file), GetParam().oldContent);
    EXPECT_EQ(FileNames(data), std::vector<std::string>{GetParam().fileName});
}

TEST_P(DataFileSafety, SaveKeepsThePermissionsAndALink) {
    // The target lies outside the data folder, so a save that replaced the link with a new file
    // would leave the target's old content in place.
    const std::filesystem::path target = temporary.Root() / "elsewhere.txt";
    TemporaryWorkingDirectory::WriteFile(target, GetParam().oldContent);
    ::chmod(target.c_str(), 0604);
    std::filesystem::create_symlink(target, file);
    RecordingMessageSink messages;
    ASSERT_EQ(GetParam().save(), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // The mask drops the file type bits from st_mode. Mode 0604 is an unlikely default (0666 under
    // the common umask 022 gives 0644), so finding it again shows that it was carried over.
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    EXPECT_NE(TemporaryWorkingDirectory::ReadFile(target), GetParam().oldContent);
    EXPECT_EQ(GetParam().load(), 1);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_P(DataFileSafety, ANewFileGetsTheUsualPermissions) {
    // With this umask a file asked for with 0666 ends as 0666 & ~027 = 0640. A temporary file's
    // private 0600 would not pass.
    const mode_t previous = ::umask(027);
    RecordingMessageSink messages;
    // The result is kept and checked only after the umask is restored: a failed ASSERT leaves the
    // test at once, and the changed umask would then reach later tests.
    const int saved = GetParam().save();
    ::umask(previous);
    ASSERT_EQ(saved, 1);
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

class DataFileNotAFile : public ::testing::TestWithParam<std::tuple<DataFile, NotAFile>> {};

TEST_P(DataFileNotAFile, IsRefusedOnLoadAndLeftAloneOnSave) {
    const auto& [dataFile, kind] = GetParam();
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path file = temporary.EnterWithDataFolder() / dataFile.fileName;
    kind.make(file);
    RecordingMessageSink messages;
    EXPECT_EQ(dataFile.load(), 0);
    EXPECT_EQ(dataFile.save(), 0);
    // One message for each attempt, the read before the write, in the order of the calls above.
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{dataFile.cannotRead, dataFile.cannotWrite}));
    EXPECT_TRUE(kind.unchanged(file));
}

INSTANTIATE_TEST_SUITE_P(DataFiles, DataFileSafety, ::testing::Values(kConfiguration, kHistory),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(DataFiles, DataFileNotAFile,
                         ::testing::Combine(::testing::Values(kConfiguration, kHistory),
                                            ::testing::ValuesIn(testsupport::kNotFiles)),
                         [](const auto& info) {
                             // The joined name must be unique and made of letters, digits or
                             // underscores, as GoogleTest demands of parameter names.
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

// A file beyond the readers' limit is refused without being read: a sparse one of 2 GiB
// costs nothing on the disk.
TEST(DataFileSize, AHugeFileIsRefusedAndReplacedOnSave) {
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path file = temporary.EnterWithDataFolder() / "history.nfo";
    TemporaryWorkingDirectory::WriteFile(file, "[singleplayer]\ngames = 9\nlast = ");
    // The type is given because 2 << 30 is 2147483648, one more than a 32-bit int can hold.
    std::filesystem::resize_file(file, std::uintmax_t{2} << 30);
    RecordingMessageSink messages;
    GameHistory history;
    EXPECT_EQ(history.Load(), 0);
    // The file starts with a readable "games = 9", so a count of 0 shows that no part of it was
    // taken over.
    EXPECT_EQ(history.Single().games, 0);
    EXPECT_EQ(history.Save(), 1);
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"History file cannot be opened for reading"});
    EXPECT_LT(std::filesystem::file_size(file), 200u);
}

// A last-game line that fits the file limit but no date is cut when read, so neither the
// record nor the file written back carries it whole.
TEST(DataFileSize, ALongLastGameLineIsCutToItsLimit) {
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path file = temporary.EnterWithDataFolder() / "history.nfo";
    // The other lines take 79 bytes, so the file ends 121 bytes below the limit and the long line
    // is met by the parser, not refused with the file.
    const std::string line(kMaxReadFileSize - 200, '7');
    TemporaryWorkingDirectory::WriteFile(file, "[singleplayer]\ngames = 1\nwins = 1\nlosses = 0\n"
                                               "abort = 0\nlast = " +
                                                   line + "\r\n\n[multiplayer]\n");
    RecordingMessageSink messages;
    GameHistory history;
    EXPECT_EQ(history.Load(), 1);
    EXPECT_EQ(history.Single().lastGame, line.substr(0, 64));
    // The cut-off rest of the line must not spill into the next section.
    EXPECT_EQ(history.Multi().lastGame, "");
    ASSERT_EQ(history.Save(), 1);
    // The newline right after the 64 characters proves the cut; without it the search would also
    // match the uncut line.
    EXPECT_NE(TemporaryWorkingDirectory::ReadFile(file).find("last = " + line.substr(0, 64) + "\n"),
              std::string::npos);
    EXPECT_LT(std::filesystem::file_size(file), 300u);
    EXPECT_TRUE(messages.texts.empty());
}

} // namespace
