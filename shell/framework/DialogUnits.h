#pragma once

#include <QRect>

class QFont;

namespace framework {

// Converts dialog units to pixels for a dialog font: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its character height. The
// average width is that of the 52 Latin letters, rounded; pixels are rounded to the nearest.
// A rectangle is converted by its edges.
class DialogUnits {
public:
    DialogUnits(int baseWidth, int baseHeight);
    static DialogUnits ForFont(const QFont& font);

    int BaseWidth() const { return baseWidth; }
    int BaseHeight() const { return baseHeight; }
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(const QRect& units) const;

private:
    int baseWidth;
    int baseHeight;
};

} // namespace framework
