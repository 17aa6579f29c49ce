// File names between their bytes and the texts the program passes around.
#include "document_windows/NativePath.h"

#include <QFile>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks that file names survive the trip between raw bytes and QString, even where the bytes are
// not UTF-8. Each case pairs bytes with the text expected for them, and one parameterised test
// converts it both ways and into a file system path. Escaped builds the expected text for bytes
// that do not decode, and the last test uses it again for a list of program arguments.
struct NameCase {
    const char* name;
    QByteArray bytes;
    QString text; // what the program shows and passes
};

void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class NativePath : public ::testing::TestWithParam<NameCase> {};

TEST_P(NativePath, KeepsEveryByteBothWays) {
    const NameCase& c = GetParam();
    EXPECT_EQ(framework::PathFromNative(c.bytes), c.text);
    EXPECT_EQ(framework::NativeFromPath(c.text), c.bytes);
    EXPECT_EQ(framework::FileSystemPath(c.text).native(), c.bytes.toStdString());
}

QString Escaped(const QString& before, std::initializer_list<char16_t> bytes,
                const QString& after = {}) {
    QString text = before;
    for (const char16_t byte : bytes) {
        // A byte that does not decode is held as a lone low surrogate, 0xDC00 plus its value, so
        // 0xFF becomes U+DCFF. Valid UTF-8 never decodes to one, which lets the way back tell it
        // from real text.
        text += QChar(static_cast<char16_t>(0xDC00 + byte));
    }
    return text + after;
}

// LoneBytes splits its literal because b is a hex digit and would otherwise be read as part of the
// \xfe escape.
INSTANTIATE_TEST_SUITE_P(
    Names, NativePath,
    ::testing::Values(
        NameCase{"Ascii", "/tmp/game 1.qvg", "/tmp/game 1.qvg"},
        NameCase{"Utf8", "/tmp/sp\xc3\xa9l-\xe2\x82\xac-\xf0\x9f\x8e\xb2.qvg",
                 QString::fromUtf8("/tmp/sp\xc3\xa9l-\xe2\x82\xac-\xf0\x9f\x8e\xb2.qvg")},
        NameCase{"LoneBytes",
                 "a\xff\xfe"
                 "b",
                 Escaped("a", {0xFF, 0xFE}, "b")},
        NameCase{"CutSequence", "a\xe2\x82", Escaped("a", {0xE2, 0x82})},
        NameCase{"Overlong", "\xc0\xaf", Escaped("", {0xC0, 0xAF})},
        NameCase{"EncodedSurrogate", "\xed\xa0\x80", Escaped("", {0xED, 0xA0, 0x80})},
        NameCase{"BeyondUnicode", "\xf4\x90\x80\x80", Escaped("", {0xF4, 0x90, 0x80, 0x80})},
        NameCase{"Latin1", "caf\xe9.qvg", Escaped("caf", {0xE9}, ".qvg")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NativePathArguments, TakeEveryArgumentWithItsBytes) {
    const std::vector<std::string> arguments = {"quorvel", "-x", "/tmp/\xff.qvg"};
    EXPECT_EQ(framework::ArgumentsFromNative(arguments),
              (QStringList{"quorvel", "-x", Escaped("/tmp/", {0xFF}, ".qvg")}));
}

} // namespace
