/*
 * Converts between packed colours and QColor by shifting each channel to its byte: 0x00112233 is
 * red 51, green 34, blue 17.
 */
#include "document_windows/ColorRef.h"

namespace framework {

QColor ToQColor(ColorRef color) {
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

ColorRef ToColorRef(const QColor& color) {
    // The colour may be held in another model, such as HSV, so it is converted before its channels
    // are read; alpha is dropped.
    const QColor rgb = color.toRgb();
    return static_cast<ColorRef>(rgb.red()) | (static_cast<ColorRef>(rgb.green()) << 8) |
           (static_cast<ColorRef>(rgb.blue()) << 16);
}

} // namespace framework
