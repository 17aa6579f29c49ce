#include "settings/TemporaryFiles.h"

#include <cstdint>

namespace {

constexpr std::size_t kUniqueLength = 6; // the "XXXXXX" that mkstemp fills

// FNV-1a over the bytes of the file's name: the same for a name in every run and on every
// machine, so a later run finds the files an earlier one left.
std::uint64_t NameHash(const std::string& name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : name) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// ".qv-" and the 16 hex digits of the hash, then "-".
std::string NamePrefix(const std::filesystem::path& target) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::uint64_t hash = NameHash(target.filename().string());
    std::string hex(16, '0');
    for (std::size_t i = hex.size(); i-- > 0; hash >>= 4) {
        hex[i] = kDigits[hash & 0xF];
    }
    return ".qv-" + hex + "-";
}

} // namespace

std::string TemporaryFilePattern(const std::filesystem::path& target) {
    return (target.parent_path() / (NamePrefix(target) + std::string(kUniqueLength, 'X'))).string();
}
