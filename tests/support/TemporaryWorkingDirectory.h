#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

// A fresh folder under the system's temporary directory that becomes the working directory
// for the lifetime of the object; the previous working directory comes back and the folder
// is removed afterwards. Its name never holds the word the data path looks for.
class TemporaryWorkingDirectory {
public:
    TemporaryWorkingDirectory() : previous(std::filesystem::current_path()) {
        std::random_device random;
        std::ostringstream name;
        name << "qv-test-" << std::hex << random() << random();
        root = std::filesystem::temp_directory_path() / name.str();
        std::filesystem::create_directories(root);
        std::filesystem::current_path(root);
    }
    ~TemporaryWorkingDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
    TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

    const std::filesystem::path& Root() const { return root; }

    // Makes root/relative (with its parents) and enters it.
    void Enter(const std::filesystem::path& relative) const {
        std::filesystem::create_directories(root / relative);
        std::filesystem::current_path(root / relative);
    }

    // Lays out root/game/Quorvel/Data and enters root/game/Quorvel, so that the data files
    // resolve to that Data folder; returns the folder.
    std::filesystem::path EnterWithDataFolder() const {
        Enter("game/Quorvel");
        std::filesystem::create_directories(root / "game/Quorvel/Data");
        return root / "game/Quorvel/Data";
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path previous;
    std::filesystem::path root;
};
