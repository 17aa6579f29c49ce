#include "settings/DataPath.h"

#include <filesystem>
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
            path = directory.substr(0, word);
        }
    }
    path += "/Quorvel/Data/";
    path += fileName;
    return path;
}
