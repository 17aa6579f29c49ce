/*
 * Locates the data files from the working directory and opens them for callers that supply the
 * parsing or formatting. Both file functions build the path through DataFilePath and answer a file
 * they cannot open with a message and 0.
 */
#include "settings/DataPath.h"

#include "settings/MessageSink.h"

#include <filesystem>
#include <fstream>
#include <system_error>

std::string DataFilePath(const std::string& fileName) {
    // A working directory that cannot be read (removed, or no permission) is treated like
    // one without the word: the path then starts at the root.
    std::error_code error;
    const std::string directory = std::filesystem::current_path(error).string();
    std::string path;
    if (!error) {
        const std::size_t word = directory.find("Quorvel");
        if (word != std::string::npos) {
            // From "/home/Quorvel/bin" this keeps "/home/", and the result is
            // "/home//Quorvel/Data/" plus the file name.
            path = directory.substr(0, word);
        }
    }
    path += "/Quorvel/Data/";
    path += fileName;
    return path;
}

int ReadDataFile(const std::string& fileName, const std::string& cannotReadMessage,
                 const std::function<int(std::istream&)>& read) {
    const std::string path = DataFilePath(fileName);
    std::error_code error;
    std::ifstream file;
    if (!std::filesystem::is_directory(path, error)) {
        file.open(path);
    }
    if (!file.is_open()) {
        ShowMessage(cannotReadMessage);
        return 0;
    }
    return read(file);
}

int WriteDataFile(const std::string& fileName, const std::string& cannotWriteMessage,
                  const std::function<bool(std::ostream&)>& write) {
    std::ofstream file(DataFilePath(fileName), std::ios::out | std::ios::trunc);
    // The close comes before the last test because buffered text may fail to reach the disk only
    // then.
    if (!file.is_open() || !write(file) || (file.close(), file.fail())) {
        ShowMessage(cannotWriteMessage);
        return 0;
    }
    return 1;
}
