/*
 * Splits a stream into keys and values one character at a time, looking at the next one with Peek
 * and taking it with Advance. It works on the stream's buffer directly, so the stream's state
 * flags are neither consulted nor set. ReadToken comes first; then ReadNumber or ReadRestOfLine
 * goes on from where the key ended.
 */
#include "files/KeyValueReader.h"

#include "files/DecimalNumber.h"

#include <istream>
#include <streambuf>

namespace {

constexpr int kEndOfFile = std::char_traits<char>::eof();

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

KeyValueReader::KeyValueReader(std::istream& in) : buffer(in.rdbuf()) {}

int KeyValueReader::Peek() {
    return buffer == nullptr ? kEndOfFile : buffer->sgetc();
}

void KeyValueReader::Advance() {
    // Needs a buffer: callers get here only after Peek showed a character, which a null buffer
    // never does.
    buffer->sbumpc();
}

void KeyValueReader::SkipWhiteSpace() {
    while (IsWhiteSpace(Peek())) {
        Advance();
    }
}

bool KeyValueReader::ReadToken(std::string& token) {
    token.clear();
    SkipWhiteSpace();
    if (Peek() == kEndOfFile) {
        return false;
    }
    std::size_t length = 0;
    // A first "=" is taken into the token, so each call that answers true moves forward: "=5" is
    // one token, "a=5" stops after "a".
    for (int c = Peek(); c != kEndOfFile && !IsWhiteSpace(c) && !(c == '=' && length > 0);
         c = Peek()) {
        // `length` is still 32 at the 33rd character, the last one kept.
        if (length <= kMaxKeyLength) {
            token.push_back(static_cast<char>(c));
        }
        ++length;
        Advance();
    }
    return true;
}

bool KeyValueReader::TakeEqualsSign() {
    SkipWhiteSpace();
    if (Peek() != '=') {
        return false;
    }
    Advance();
    return true;
}

std::optional<std::int32_t> KeyValueReader::ReadNumber() {
    if (!TakeEqualsSign()) {
        return std::nullopt;
    }
    SkipWhiteSpace();
    DecimalNumber number;
    if (Peek() == '+' || Peek() == '-') {
        if (Peek() == '-') {
            number.SetNegative();
        }
        Advance();
    }
    while (IsDecimalDigit(Peek())) {
        number.AddDigit(static_cast<char>(Peek()));
        Advance();
    }
    // A value such as "12abc" is not a number: all of it is passed over, so the next key
    // is looked for after it.
    bool standsAlone = true;
    for (int c = Peek(); c != kEndOfFile && !IsWhiteSpace(c); c = Peek()) {
        standsAlone = false;
        Advance();
    }
    if (!standsAlone) {
        return std::nullopt;
    }
    return number.Int32Value();
}

std::optional<std::string> KeyValueReader::ReadRestOfLine(std::size_t maxLength) {
    if (!TakeEqualsSign()) {
        return std::nullopt;
    }
    // Not SkipWhiteSpace: after an empty value it would cross the line end and take the next line
    // as the text.
    while (Peek() == ' ' || Peek() == '\t') {
        Advance();
    }
    std::string rest;
    for (int c = Peek(); c != kEndOfFile && c != '\n'; c = Peek()) {
        if (rest.size() < maxLength) {
            rest.push_back(static_cast<char>(c));
        }
        Advance();
    }
    if (Peek() == '\n') {
        Advance();
    }
    if (!rest.empty() && rest.back() == '\r') {
        rest.pop_back();
    }
    return rest;
}

bool KeyValueReader::KeyMatches(std::string_view token, std::string_view key, std::size_t count) {
    // Asking for more characters than the key has is a mismatch, not a read past its end.
    if (count > key.size() || token.size() < count) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (LowerAscii(token[i]) != LowerAscii(key[i])) {
            return false;
        }
    }
    return true;
}

bool KeyValueReader::KeyEquals(std::string_view token, std::string_view key) {
    return token.size() == key.size() && KeyMatches(token, key, key.size());
}
