#pragma once

#include <QColor>
#include <cstdint>

namespace framework {

// Colours as the game stores them: 0x00BBGGRR, red in the lowest byte.
using ColorRef = std::uint32_t;

QColor ToQColor(ColorRef color);
ColorRef ToColorRef(const QColor& color);

} // namespace framework
