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

// A path chosen in Qt's file dialog, which shows a name that is not valid UTF-8 the way Qt
// decodes it (with U+FFFD, so it could not be opened). Each part of the path that names no
// file as it stands is taken as the one entry of its folder that Qt shows by that name, in
// that entry's own bytes; a part that no entry, or more than one, matches stays as it is (a
// new file's name, for instance).
QString PathFromDialog(const QString& chosen);

// Arguments of the command line as texts: file names among them keep every byte.
QStringList ArgumentsFromNative(std::span<const std::string> arguments);

} // namespace framework
