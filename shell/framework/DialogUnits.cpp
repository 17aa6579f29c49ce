#include "shell/framework/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>

namespace framework {

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

} // namespace

DialogUnits::DialogUnits(int baseWidth, int baseHeight)
    : baseWidth(baseWidth > 0 ? baseWidth : 1), baseHeight(baseHeight > 0 ? baseHeight : 1) {}

DialogUnits DialogUnits::ForFont(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return DialogUnits((letters / 26 + 1) / 2, metrics.height());
}

int DialogUnits::ToPixelsX(int units) const {
    return MulDiv(units, baseWidth, 4);
}

int DialogUnits::ToPixelsY(int units) const {
    return MulDiv(units, baseHeight, 8);
}

QRect DialogUnits::ToPixels(const QRect& units) const {
    // The edges are converted, not the size: two controls that meet in dialog units meet in
    // pixels too, whatever the rounding.
    const int left = ToPixelsX(units.x());
    const int top = ToPixelsY(units.y());
    return QRect(left, top, ToPixelsX(units.x() + units.width()) - left,
                 ToPixelsY(units.y() + units.height()) - top);
}

} // namespace framework
