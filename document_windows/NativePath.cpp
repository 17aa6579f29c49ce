/*
 * Converts file names between native bytes and QString so that every byte survives the round trip.
 * PathFromNative keeps valid UTF-8 as text and escapes each other byte as a lone low surrogate;
 * NativeFromPath undoes exactly that. FileSystemPath builds on the second, and PathFromDialog uses
 * both to find the real entry behind a name that Qt's decoding has altered.
 */
#include "document_windows/NativePath.h"

#include <QFile>
#include <string>
#include <system_error>

namespace framework {

namespace {

// Byte 0xE9, for example, becomes the unit 0xDCE9, and subtracting the base gives 0xE9 back.
constexpr char16_t kEscapeBase = 0xDC00; // + byte, for the bytes 0x80 to 0xFF

// Length of the UTF-8 sequence that `lead` starts (1 for ASCII, 0 for a byte that starts none).
qsizetype SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could start only overlong forms, and bytes above
    // 0xF4 because they would lead past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool IsEscapedByte(char16_t unit) {
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF;
}

} // namespace

QString PathFromNative(const QByteArray& bytes) {
    QString path;
    qsizetype position = 0;
    while (position < bytes.size()) {
        const qsizetype length = SequenceLength(static_cast<unsigned char>(bytes[position]));
        // A sequence is valid when Qt's decoding gives it back unchanged: an overlong form,
        // an encoded surrogate or a missing continuation byte comes back as U+FFFD instead.
        if (length > 0 && position + length <= bytes.size()) {
            const QByteArray sequence = bytes.mid(position, length);
            const QString decoded = QString::fromUtf8(sequence);
            if (decoded.toUtf8() == sequence) {
                path += decoded;
                position += length;
                continue;
            }
        }
        path +=
            QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[position])));
        // Moves on by a single byte, so the next one is tested as a possible start of its own. In
        // the bytes 61 E9 62, E9 announces three bytes where two remain; it is escaped and 62 is
        // still read as "b".
        ++position;
    }
    return path;
}

QByteArray NativeFromPath(const QString& path) {
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // A low surrogate after a high one is half of an ordinary character. U+1F480 is D83D DC80,
        // and without this test its second half would be written as the byte 0x80.
        const bool pairedLow = i > 0 && path[i - 1].isHighSurrogate();
        if (IsEscapedByte(unit) && !pairedLow) {
            // The text since the last escaped byte is encoded as one run, which keeps surrogate
            // pairs together.
            bytes += path.mid(runStart, i - runStart).toUtf8();
            bytes += static_cast<char>(unit - kEscapeBase);
            runStart = i + 1;
        }
    }
    bytes += path.mid(runStart).toUtf8();
    return bytes;
}

std::filesystem::path FileSystemPath(const QString& path) {
    const QByteArray bytes = NativeFromPath(path);
    return std::filesystem::path(
        std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString PathFromDialog(const QString& chosen) {
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be checked counts as not
    // found and goes on to the search below.
    if (!chosen.startsWith('/') || std::filesystem::exists(FileSystemPath(chosen), error)) {
        return chosen;
    }
    std::filesystem::path resolved("/");
    for (const QString& part : chosen.split('/', Qt::SkipEmptyParts)) {
        std::filesystem::path next = resolved / FileSystemPath(part);
        if (!std::filesystem::exists(next, error)) {
            int matches = 0;
            std::filesystem::path match;
            // If the folder cannot be opened or read further, the loop ends and the matches found
            // so far decide.
            for (std::filesystem::directory_iterator entry(resolved, error), end;
                 !error && entry != end; entry.increment(error)) {
                const std::string name = entry->path().filename().string();
                if (QFile::decodeName(QByteArray::fromStdString(name)) == part) {
                    ++matches;
                    match = entry->path();
                }
            }
            // Two names that differ in their invalid bytes alone can look the same in Qt, and
            // picking one could open the wrong file.
            if (matches == 1) {
                next = match;
            }
        }
        resolved = next;
    }
    return PathFromNative(QByteArray::fromStdString(resolved.string()));
}

QStringList ArgumentsFromNative(std::span<const std::string> arguments) {
    QStringList texts;
    for (const std::string& argument : arguments) {
        texts << PathFromNative(QByteArray::fromStdString(argument));
    }
    return texts;
}

} // namespace framework
