#pragma once

#include <filesystem>
#include <string>

// The temporary files of the atomic writer. Each write of a file puts its new content into a
// hidden file in the same folder, named after the file by a fixed-length tag rather than by its
// whole name, so that a file whose name is as long as the file system allows can be written:
//   ".qv-" + 16 hex digits of a hash of the file's name + "-" + 6 characters of mkstemp
// (27 bytes). The writer holds an exclusive flock on its temporary file from its creation to
// its rename; the kernel drops that lock when the writer ends, even when it is killed, so a
// temporary file that can be locked is one that no live write is using.
//
// A lock is used rather than an age rule: an age rule either removes the file of a slow but
// live write (a large file on a slow network file system, an fsync that waits) or keeps a dead
// one until it is old enough, and it trusts clocks that another machine may set.

// The mkstemp pattern of the temporary files for `target`: the path in its folder, ending in
// "XXXXXX".
std::string TemporaryFilePattern(const std::filesystem::path& target);

// Whether `name` (a file name without folder) is one of the temporary names made for `target`.
bool IsTemporaryFileFor(const std::filesystem::path& target, const std::string& name);

// Removes every temporary file made for `target` whose writer is gone: the files of live
// writes, which are locked, stay. Failures are ignored: a file that cannot be removed now
// is tried again at the next write.
void RemoveAbandonedTemporaryFiles(const std::filesystem::path& target);
