// The order in which the atomic writer makes its content last: a crash at any moment must
// leave the old file or the whole new one, never an empty one. What the disk holds after a
// crash cannot be seen from a test, so this program watches the writer's own system calls:
// it defines fsync, fdatasync, rename and renameat itself, in front of the C library's, notes
// what each is called on and hands it on. It is a program of its own so that no other test
// runs through them.
#include "files/AtomicFileWriter.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Call {
    enum Kind { Sync, Rename } kind;
    // The file synced, or the file renamed, as it was at the call.
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    bool folder = false;
    std::string renamedTo;
};

// Noted only while a test looks.
std::vector<Call>* noted = nullptr;

void NoteSync(int descriptor) {
    struct stat status {};
    if (noted != nullptr && ::fstat(descriptor, &status) == 0) {
        noted->push_back(Call{
            Call::Sync, status.st_dev, status.st_ino, status.st_size, S_ISDIR(status.st_mode), {}});
    }
}

void NoteRename(int folder, const char* from, const char* to) {
    struct stat status {};
    if (noted != nullptr && ::fstatat(folder, from, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        noted->push_back(
            Call{Call::Rename, status.st_dev, status.st_ino, status.st_size, false, to});
    }
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int descriptor) {
    NoteSync(descriptor);
    static const auto next = Next<int (*)(int)>("fsync");
    return next(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    NoteSync(descriptor);
    static const auto next = Next<int (*)(int)>("fdatasync");
    return next(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    NoteRename(AT_FDCWD, from, to);
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    NoteRename(fromFolder, from, to);
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    return next(fromFolder, from, toFolder, to);
}

namespace {

std::vector<Call> WriteNoted(const std::filesystem::path& path, const std::string& content) {
    std::vector<Call> calls;
    noted = &calls;
    const std::error_code error = WriteFileAtomically(path, content);
    noted = nullptr;
    EXPECT_FALSE(error) << error.message();
    return calls;
}

// Fails unless the content was synced in full before the rename that put it in place, and
// the folder after it.
void ExpectSyncedAroundTheRename(const std::vector<Call>& calls, const std::filesystem::path& path,
                                 const std::string& content) {
    std::size_t rename = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind == Call::Rename && calls[i].renamedTo == path.string()) {
            rename = i;
        }
    }
    ASSERT_LT(rename, calls.size()) << "no rename onto " << path;
    const Call& renamed = calls[rename];
    EXPECT_EQ(renamed.size, static_cast<off_t>(content.size()));

    bool contentSynced = false;
    for (std::size_t i = 0; i < rename; ++i) {
        contentSynced =
            contentSynced || (calls[i].kind == Call::Sync && calls[i].device == renamed.device &&
                              calls[i].inode == renamed.inode &&
                              calls[i].size == static_cast<off_t>(content.size()));
    }
    EXPECT_TRUE(contentSynced) << "the new file was not synced in full before its rename";

    struct stat folder {};
    ASSERT_EQ(::stat(path.parent_path().c_str(), &folder), 0);
    bool folderSynced = false;
    for (std::size_t i = rename + 1; i < calls.size(); ++i) {
        folderSynced =
            folderSynced || (calls[i].kind == Call::Sync && calls[i].folder &&
                             calls[i].device == folder.st_dev && calls[i].inode == folder.st_ino);
    }
    EXPECT_TRUE(folderSynced) << "the folder was not synced after the rename";
}

TEST(FileSync, TheContentIsOnTheDiskBeforeTheRenameAndTheRenameAfterIt) {
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path path = temporary.Root() / "game.qvg";
    const std::string first = "the first content\n";
    ExpectSyncedAroundTheRename(WriteNoted(path, first), path, first);
    // Over an old file, with more to write than before.
    const std::string second(100000, 'q');
    ExpectSyncedAroundTheRename(WriteNoted(path, second), path, second);
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(path), second);
}

} // namespace
