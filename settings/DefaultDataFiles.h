#pragma once

#include <string>

// Seeds a data folder for a first start: writes "quorvel.ini" and "history.nfo" there, as
// the game itself writes them at exit on its defaults, wherever the file does not exist
// yet. An existing file is never touched, so a damaged one still gets its message when the
// game reads it. Prints to standard error what could not be written and answers whether
// both files are now present.
bool WriteDefaultDataFiles(const std::string& folder);
