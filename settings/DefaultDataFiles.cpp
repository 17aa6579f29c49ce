#include "settings/DefaultDataFiles.h"

#include "settings/GameHistory.h"
#include "settings/ViewConfig.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

// Creates `path` with `content` only when no file of that name exists: the "x" mode makes
// the existence check and the creation one step, so a file that appears meanwhile is kept.
bool CreateFileWith(const std::string& path, const std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "wx");
    if (file == nullptr) {
        if (errno == EEXIST) {
            return true;
        }
        std::fprintf(stderr, "quorvel: cannot create %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    const int error = written ? 0 : errno;
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "quorvel: cannot write %s: %s\n", path.c_str(),
                     std::strerror(error != 0 ? error : errno));
        std::remove(path.c_str());
        return false;
    }
    return true;
}

template <typename Record>
std::string DefaultContent() {
    std::ostringstream text;
    Record().Write(text);
    return text.str();
}

} // namespace

bool WriteDefaultDataFiles(const std::string& folder) {
    if (folder.empty()) {
        std::fprintf(stderr, "quorvel: no folder given for the default data files\n");
        return false;
    }
    const std::string base = folder.back() == '/' ? folder : folder + "/";
    const bool config = CreateFileWith(base + ViewConfig::kFileName, DefaultContent<ViewConfig>());
    const bool history =
        CreateFileWith(base + GameHistory::kFileName, DefaultContent<GameHistory>());
    return config && history;
}
