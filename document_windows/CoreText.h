#pragma once

#include "files/CoreText.h"
#include "files/FileError.h"

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>
#include <system_error>

namespace framework {

// A text the core made (a message, a question, a behaviour's name), in the user's language:
// the core marks its texts with CORE_TEXT, and the template holds them under
// kCoreTextContext. The English text when no translation has it. Not for a name the user
// typed, which is shown as it is.
inline QString CoreText(std::string_view text) {
    return QCoreApplication::translate(kCoreTextContext, std::string(text).c_str());
}

// Why a file could not be read or written: the program's own reasons (FileError) in the
// user's language, the system's as the system words them (in the locale's language).
inline QString FileErrorText(const std::error_code& error) {
    const std::string message = error.message();
    if (error.category() == make_error_code(FileError::TooLarge).category()) {
        return CoreText(message);
    }
    return QString::fromLocal8Bit(message);
}

} // namespace framework
