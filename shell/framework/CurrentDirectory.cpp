/*
 * Reads the working directory through the error-code form of current_path, so a failed read gives
 * an empty string instead of an exception.
 */
#include "shell/framework/CurrentDirectory.h"

#include <filesystem>
#include <system_error>

namespace framework {

std::string CurrentDirectory() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

} // namespace framework
