#pragma once

#include <filesystem>
#include <string>

// The temporary files of the atomic writer. Each write of a file puts its new content into a
// hidden file in the same folder, named after the file by a fixed-length tag rather than by its
// whole name, so that a file whose name is as long as the file system allows can be written:
//   ".qv-" + 16 hex digits of a hash of the file's name + "-" + 6 characters of mkstemp
// (27 bytes).

// The mkstemp pattern of the temporary files for `target`: the path in its folder, ending in
// "XXXXXX".
std::string TemporaryFilePattern(const std::filesystem::path& target);
