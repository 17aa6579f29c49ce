#pragma once

#include <string>

// Where the game keeps its data files: the working directory up to its first "Quorvel"
// (case-sensitive; nothing when the word does not occur), then "/Quorvel/Data/" and the
// file name. Built anew at every call, so a change of working directory is followed; no
// folder is created. When the working directory cannot be read it counts as not holding
// the word.
std::string DataFilePath(const std::string& fileName);
