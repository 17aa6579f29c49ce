#pragma once

#include <QIODevice>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace framework {

// A text stream over an open file or other device, either storing (writing) or loading
// (reading), given to Document::Serialize. Text is single-byte and passes unchanged. The
// archive records a failure of the device instead of throwing; the framework checks Failed()
// after Serialize and tells the user.
class Archive {
public:
    enum class Mode { Store, Load };

    // Longest line ReadString keeps; the rest of a longer line is skipped.
    static constexpr std::size_t kMaxLineLength = 1 << 20;

    Archive(QIODevice& device, Mode mode);

    bool IsStoring() const { return mode == Mode::Store; }

    // Writes the text as it is (no line end is added).
    void WriteString(std::string_view text);

    // Reads one line without its line end (LF or CR LF; a lone CR also ends a line). False at
    // the end of the data when nothing was left to read; an empty line reads as true with an empty
    // text.
    bool ReadString(std::string& line);

    // Reads at most count characters, stopping after a line end (LF or CR LF), which is not
    // stored. False at the end of the data when nothing was left to read.
    bool ReadAtMost(std::string& text, std::size_t count);

    // The device failed to read or write; ErrorString() says why.
    bool Failed() const { return failed; }
    QString ErrorString() const { return error; }

private:
    bool ReadChar(char& c);
    // True when c ends a line: LF, or CR, which takes an LF that follows it along.
    bool EndsLine(char c);
    void SkipRestOfLine();
    void Fail(const QString& reason = QString());

    QIODevice& device;
    Mode mode;
    bool failed = false;
    QString error;
};

} // namespace framework
