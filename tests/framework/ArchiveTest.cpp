// The text archive that documents read and write through.
#include "shell/framework/Archive.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using framework::Archive;

namespace {

// Reads the data with a script of operations: 'L' a line, a digit n: at most n characters.
std::vector<std::string> Read(const QByteArray& data, const std::string& script) {
    QBuffer buffer;
    // The data has to be set before the buffer is opened, because QBuffer ignores setData while it
    // is open.
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    Archive archive(buffer, Archive::Mode::Load);
    EXPECT_FALSE(archive.IsStoring());
    std::vector<std::string> results;
    for (const char step : script) {
        std::string text;
        // Each step that is not 'L' is taken as a digit, so '2' - '0' asks for at most 2
        // characters.
        const bool read = step == 'L'
                              ? archive.ReadString(text)
                              : archive.ReadAtMost(text, static_cast<std::size_t>(step - '0'));
        // The brackets keep an empty line, "[]", apart from a read that returned false, "end".
        results.push_back(read ? "[" + text + "]" : "end");
    }
    // Running into the end of the data makes a read return false but must not count as a failure.
    EXPECT_FALSE(archive.Failed());
    return results;
}

} // namespace

struct ReadCase {
    const char* name;
    QByteArray data;
    std::string script;
    // One entry for each step of the script; the vectors are compared whole, so their lengths must
    // agree too.
    std::vector<std::string> expected;

    friend void PrintTo(const ReadCase& value, std::ostream* out) { *out << value.name; }
};

class ArchiveReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ArchiveReading, ReadsLinesAndShortFieldsWithoutTheirLineEnds) {
    EXPECT_EQ(Read(GetParam().data, GetParam().script), GetParam().expected);
}

// In CellsTwoAtATime the reads give "1 " and "2 ", then the third finds only the line end and
// gives an empty text, and the last two give "0 " and "1 ". The NUL case passes explicit lengths,
// 4 and 5, since a plain C string would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiveReading,
    ::testing::Values(
        ReadCase{"LinesWithBothEnds",
                 "[quorvel]\r\n0\n\nname",
                 "LLLLL",
                 {"[[quorvel]]", "[0]", "[]", "[name]", "end"}},
        ReadCase{"EmptyData", "", "L2", {"end", "end"}},
        ReadCase{
            "CellsTwoAtATime", "1 2 \n0 1 \r\n", "22222", {"[1 ]", "[2 ]", "[]", "[0 ]", "[1 ]"}},
        ReadCase{"LineEndAfterTheFieldIsConsumedByTheNextRead",
                 "1 \r\n2 \n",
                 "222L",
                 {"[1 ]", "[]", "[2 ]", "[]"}},
        ReadCase{"ShortReadStopsAfterTheLineEnd", "7\nx", "22", {"[7]", "[x]"}},
        ReadCase{"LoneCarriageReturnEndsALine", "a\rb\n", "LL", {"[a]", "[b]"}},
        ReadCase{
            "NulBytesPassUnchanged", QByteArray("a\0b\n", 4), "L", {std::string("[a\0b]", 5)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Archive, KeepsTheStartOfAnOverlongLineAndGoesOnAfterIt) {
    // The line is 5000 characters over the limit. The first read returns kMaxLineLength of them,
    // and the second must give "next", not the remaining x's.
    QByteArray data(static_cast<int>(Archive::kMaxLineLength) + 5000, 'x');
    data += "\nnext\n";
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    Archive archive(buffer, Archive::Mode::Load);
    std::string line;
    ASSERT_TRUE(archive.ReadString(line));
    EXPECT_EQ(line.size(), Archive::kMaxLineLength);
    ASSERT_TRUE(archive.ReadString(line));
    EXPECT_EQ(line, "next");
}

TEST(Archive, WritesTextUnchanged) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Archive archive(buffer, Archive::Mode::Store);
    EXPECT_TRUE(archive.IsStoring());
    archive.WriteString("[quorvel]\n");
    archive.WriteString("");
    archive.WriteString("1 2 \n");
    EXPECT_FALSE(archive.Failed());
    // The archive still exists here, so the text has to reach the device without waiting for its
    // destructor.
    EXPECT_EQ(buffer.data(), "[quorvel]\n1 2 \n");
}

TEST(Archive, RecordsADeviceThatRefusesToWrite) {
    QTemporaryDir folder;
    QFile file(folder.filePath("read-only"));
    // Opening for writing creates the file, which must exist before it can be opened read-only.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Archive archive(file, Archive::Mode::Store);
    archive.WriteString("text");
    EXPECT_TRUE(archive.Failed());
    EXPECT_FALSE(archive.ErrorString().isEmpty());
    archive.WriteString("more"); // stays failed, writes nothing more
    EXPECT_TRUE(archive.Failed());

    // This buffer is never opened. The read returns false as at the end of data, but here Failed()
    // must tell the two apart.
    QBuffer closed;
    Archive reader(closed, Archive::Mode::Load);
    std::string line;
    EXPECT_FALSE(reader.ReadString(line));
    EXPECT_TRUE(reader.Failed());
}
