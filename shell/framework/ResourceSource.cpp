/*
 * Splits a command's string at its first line break into status prompt and tooltip.
 */
#include "shell/framework/ResourceSource.h"

namespace framework {

ResourceSource::~ResourceSource() = default;

QString ResourceSource::CommandPrompt(int id) const {
    const QString text = String(id);
    // Without a break the index is -1, and left(-1) returns the whole string.
    return text.left(text.indexOf('\n'));
}

QString ResourceSource::CommandTip(int id) const {
    const QString text = String(id);
    const int lineBreak = text.indexOf('\n');
    return lineBreak < 0 ? QString() : text.mid(lineBreak + 1);
}

} // namespace framework
