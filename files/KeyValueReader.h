#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// Reads the "key = value" lines of the settings and history files token by token. Line
// ends are white space like any other, so only the order of the tokens matters. Nothing it
// reads can make it store more than a short prefix of a key, however long the token.
class KeyValueReader {
public:
    explicit KeyValueReader(std::istream& in);

    // Skips white space and reads the next token into `token`: the characters up to the
    // next white space or up to an "=" after its first character, so that "key=value"
    // reads like "key = value". Only the first kMaxKeyLength + 1 characters are kept.
    // False at the end of the file.
    bool ReadToken(std::string& token);

    // Reads what follows a key: white space, "=", optional white space and a number that
    // stands alone before the next white space. None when there is no "=" (nothing is then
    // taken, so the next token starts where the "=" should have been) or when the value is
    // not a decimal number within the 32-bit range (the value's characters are skipped).
    std::optional<std::int32_t> ReadNumber();

    // Reads what follows a key: white space, "=", then the rest of that line after the
    // blanks and tabs that follow the sign, without its line end (LF or CR LF). Only the
    // first `maxLength` characters are kept; the rest of a longer line is passed over. None
    // when there is no "=".
    std::optional<std::string> ReadRestOfLine(std::size_t maxLength);

    // The first `count` characters of `token` equal those of `key`, ignoring case.
    static bool KeyMatches(std::string_view token, std::string_view key, std::size_t count);
    // `token` equals `key`, ignoring case.
    static bool KeyEquals(std::string_view token, std::string_view key);

    // Longer than any key the files use, so the kept prefix decides every comparison; the
    // one character kept beyond it makes a longer token differ from every whole key.
    static constexpr std::size_t kMaxKeyLength = 32;

private:
    int Peek();
    void Advance();
    void SkipWhiteSpace();
    bool TakeEqualsSign();

    std::streambuf* buffer;
};
