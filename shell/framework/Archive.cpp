/*
 * Reads and writes text on a device and remembers the first failure: after it, writing does
 * nothing and reading returns false, so a caller can go on and check once at the end. Both line
 * readers take their characters through ReadChar and leave the line ends to EndsLine.
 */
#include "shell/framework/Archive.h"

#include <QFileDevice>

namespace framework {

// The device is only referred to and must outlive the archive. Reading and writing check how the
// device was opened, not the mode.
Archive::Archive(QIODevice& device, Mode mode) : device(device), mode(mode) {}

void Archive::WriteString(std::string_view text) {
    if (failed || text.empty()) {
        return;
    }
    if (!device.isWritable()) {
        Fail("The file is not open for writing.");
        return;
    }
    const qint64 written = device.write(text.data(), static_cast<qint64>(text.size()));
    // A partial write counts as a failure, as does the -1 of an error.
    if (written != static_cast<qint64>(text.size())) {
        Fail();
    }
}

bool Archive::ReadChar(char& c) {
    if (failed) {
        return false;
    }
    if (!device.isReadable()) {
        Fail("The file is not open for reading.");
        return false;
    }
    if (device.getChar(&c)) {
        return true;
    }
    // getChar fails both at the end and on an error; only a device error is a failure.
    if (const auto* file = qobject_cast<const QFileDevice*>(&device);
        file != nullptr && file->error() != QFileDevice::NoError) {
        Fail();
    }
    return false;
}

bool Archive::EndsLine(char c) {
    if (c == '\n') {
        return true;
    }
    if (c != '\r') {
        return false;
    }
    char next = 0;
    // Peeking leaves any other character for the next read: in "a\rb" the 'b' begins the next
    // line.
    if (device.peek(&next, 1) == 1 && next == '\n') {
        device.getChar(&next);
    }
    return true;
}

void Archive::SkipRestOfLine() {
    char c = 0;
    while (ReadChar(c) && !EndsLine(c)) {
    }
}

bool Archive::ReadString(std::string& line) {
    line.clear();
    bool readAny = false;
    char c = 0;
    while (ReadChar(c)) {
        readAny = true;
        if (EndsLine(c)) {
            return true;
        }
        // Tested after the line end, so a line of exactly kMaxLineLength characters is kept whole.
        if (line.size() == kMaxLineLength) {
            SkipRestOfLine(); // c is already past the kept part
            return true;
        }
        line.push_back(c);
    }
    // A last line without a line end still counts as read.
    return readAny;
}

bool Archive::ReadAtMost(std::string& text, std::size_t count) {
    text.clear();
    bool readAny = false;
    char c = 0;
    // The size is tested first, so nothing beyond count is taken. With count 4, "abcd\n" gives
    // "abcd", and the next call gives an empty text and true.
    while (text.size() < count && ReadChar(c)) {
        readAny = true;
        if (EndsLine(c)) {
            return true;
        }
        text.push_back(c);
    }
    return readAny;
}

void Archive::Fail(const QString& reason) {
    failed = true;
    error = reason.isEmpty() ? device.errorString() : reason;
}

} // namespace framework
