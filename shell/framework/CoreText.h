#pragma once

#include "files/CoreText.h"

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace framework {

// A text the core made (a message, a question, a behaviour's name), in the user's language:
// the core marks its texts with CORE_TEXT, and the template holds them under
// kCoreTextContext. The English text when no translation has it. Not for a name the user
// typed, which is shown as it is.
inline QString CoreText(std::string_view text) {
    return QCoreApplication::translate(kCoreTextContext, std::string(text).c_str());
}

} // namespace framework
