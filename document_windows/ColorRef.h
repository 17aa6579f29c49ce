#pragma once

#include <QColor>
#include <cstdint>

namespace framework {

// Colours as the game stores them: 0x00BBGGRR, red in the lowest byte.
using ColorRef = std::uint32_t;

QColor ToQColor(ColorRef color);
// The colour as an opaque 32-bit pixel of an image, 0xFFRRGGBB; the top byte is ignored.
constexpr QRgb ToOpaquePixel(ColorRef color) {
    return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}
ColorRef ToColorRef(const QColor& color);

} // namespace framework
