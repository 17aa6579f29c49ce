#pragma once

#include <functional>
#include <iosfwd>
#include <string>

// Where the game keeps its data files: the working directory up to its first "Quorvel"
// (case-sensitive; nothing when the word does not occur), then "/Quorvel/Data/" and the
// file name. Built anew at every call, so a change of working directory is followed; no
// folder is created. When the working directory cannot be read it counts as not holding
// the word.
std::string DataFilePath(const std::string& fileName);

// Reads a data file with `read`, or shows `cannotReadMessage` and answers false when the file
// cannot be read: missing, unreadable, not a regular file (a folder, a pipe, a device) or
// larger than kMaxReadFileSize. The file is read whole before `read` sees it.
bool ReadDataFile(const std::string& fileName, const std::string& cannotReadMessage,
                  const std::function<bool(std::istream&)>& read);

// Writes a data file with `write` through WriteFileAtomically. Shows `cannotWriteMessage`
// and answers false when anything fails (no folder, a full disk, a size limit): the old file is
// then left as it was.
bool WriteDataFile(const std::string& fileName, const std::string& cannotWriteMessage,
                   const std::function<bool(std::ostream&)>& write);
