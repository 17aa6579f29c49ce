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

// Reads a data file with `read`, or shows `cannotReadMessage` and answers 0 when the file
// cannot be opened. A folder of that name counts as a file that cannot be opened, although
// the platform would open it and then fail every read.
int ReadDataFile(const std::string& fileName, const std::string& cannotReadMessage,
                 const std::function<int(std::istream&)>& read);

// Writes a data file with `write`, creating it or cutting it to empty. Shows
// `cannotWriteMessage` and answers 0 when the file cannot be opened, and also when it opens
// but does not take every line (a full disk): what was meant for it did not reach it.
int WriteDataFile(const std::string& fileName, const std::string& cannotWriteMessage,
                  const std::function<bool(std::ostream&)>& write);
