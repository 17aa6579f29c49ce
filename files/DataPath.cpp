/*
 * Maps a bare file name to the data folder and carries whole files between disk and memory, so the
 * callbacks see only string streams. Both transfers show a message when the file cannot be read or
 * written.
 */
#include "files/DataPath.h"

#include "files/AtomicFileWriter.h"
#include "files/MessageSink.h"
#include "files/RegularFileReader.h"

#include <filesystem>
#include <sstream>
#include <system_error>
#include <utility>

std::string DataFilePath(const std::string& fileName) {
    // A working directory that cannot be read (removed, or no permission) is treated like
    // one without the word: the path then starts at the root.
    std::error_code error;
    const std::string directory = std::filesystem::current_path(error).string();
    std::string path;
    if (!error) {
        // From "/home/u/Quorvel/build" the part kept is "/home/u/", and the result starts
        // "/home/u//Quorvel/Data/"; POSIX reads the doubled slash as one.
        const std::size_t word = directory.find("Quorvel");
        if (word != std::string::npos) {
            path = directory.substr(0, word);
        }
    }
    path += "/Quorvel/Data/";
    path += fileName;
    return path;
}

bool ReadDataFile(const std::string& fileName, const std::string& cannotReadMessage,
                  const std::function<bool(std::istream&)>& read) {
    std::string content;
    if (ReadRegularFile(DataFilePath(fileName), content)) {
        ShowMessage(cannotReadMessage);
        return false;
    }
    std::istringstream in(std::move(content));
    // A false from `read` goes back without a message, unlike a failed file read.
    return read(in);
}

bool WriteDataFile(const std::string& fileName, const std::string& cannotWriteMessage,
                   const std::function<bool(std::ostream&)>& write) {
    std::ostringstream out;
    // `write` fills memory first, so when it answers false the file is never touched.
    if (!write(out) || WriteFileAtomically(DataFilePath(fileName), out.view())) {
        ShowMessage(cannotWriteMessage);
        return false;
    }
    return true;
}
