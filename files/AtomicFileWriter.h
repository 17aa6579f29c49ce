#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

// Replaces the file at `path` with `content` so that a failure loses nothing: the content
// goes to a new file in the same folder, which is written in full, flushed to the disk and
// closed, each step checked, and only then renamed over the old file. On any failure the new
// file is removed, the old one is left exactly as it was, and the error says why (the
// system's code, such as ENOSPC or EFBIG, or FileError::NotRegularFile). The temporary files
// that earlier writes of the same file left when they were killed are removed first; those
// of writes still running stay (TemporaryFiles.h).
//
// The new file keeps the permission bits of the old one, and its owner and group as far as
// the process may set them (all of them as root; a group of its own otherwise); a file that
// did not exist gets 0666 less the umask, as a newly created file does. When `path` is a
// symbolic link to an existing file, that file is replaced and the link stays. A folder, a
// pipe or a device at `path` (or at the end of its link) is refused and left alone, and so is
// a file the process may not write.
std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view content);
