#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <span>
#include <string>

namespace framework {

// File names as the file system holds them (bytes) and as the program shows and passes them
// (QString), converted without loss. Qt takes file names on Linux as UTF-8 and turns each
// byte that is not valid UTF-8 into U+FFFD, so such a file could be listed but never opened.
// Here a byte that is not part of valid UTF-8 becomes the lone surrogate U+DC80 + (byte -
// 0x80), which no valid UTF-8 decodes to, and turns back into the same byte.
QString PathFromNative(const QByteArray& bytes);
QByteArray NativeFromPath(const QString& path);

// The path for the C++ library and the system calls, in the native bytes.
std::filesystem::path FileSystemPath(const QString& path);

// Arguments of the command line as texts: file names among them keep every byte.
QStringList ArgumentsFromNative(std::span<const std::string> arguments);

} // namespace framework
