#pragma once

#include "document_windows/ColorRef.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QPaintDevice;

namespace board_paint {

using framework::ColorRef;

// A font as the drawing context draws it (without anti-aliasing) on devices of one
// resolution, with the metrics that place its texts.
struct TextFont {
    QFont source; // the painter's font it was made from
    int dpi = 0;  // the device's logical resolution, which the metrics follow
    QFont drawing;
    QFontMetrics metrics; // of the drawing font at that resolution
    int ascent = 0;
    int height = 0;
    std::uint64_t id = 0; // tells the texts of this font from those of any other
};

// One text drawn once in one colour. A board repeats the same one-letter texts thousands of
// times, paint after paint: it is drawn from this ink wherever it appears, and because the
// text is not anti-aliased that gives the very pixels of the drawn text.
struct TextInk {
    // Up to 64 ink pixels of one row: bit i stands for the pixel at (dx + i, dy) from the
    // text cell's top-left corner.
    struct MaskRow {
        int dx;
        int dy;
        std::uint64_t bits;
    };

    std::uint64_t fontId = 0;
    std::uint64_t serial = 0; // tells this ink from every other drawn in the program's life
    QString text;
    ColorRef color = 0;
    QImage image;
    QPoint offset; // of the image from the text cell's top-left corner
    int advance = 0;
    QRect bounds;              // of all the image covers and of the text cell
    std::vector<MaskRow> mask; // the image's ink, when every pixel of it is fully opaque
    bool solid = false;        // the mask stands for the image
    QRect inkBounds;           // of the mask
    QRgb pixel = 0;            // the ink's pixel value
};

// The fonts and texts drawn so far, kept for the program's life (until the application
// object ends) rather than for one paint: building them costs far more than a small paint.
// Every entry is keyed by everything it depends on (font, resolution, text and colour), so a
// changed colour or font simply finds a new entry. Only the user-interface thread draws.
namespace text_ink {

// The font for the painter's font on the device.
std::shared_ptr<const TextFont> FontFor(const QFont& font, const QPaintDevice& device);

// Where a caller found its last two texts: a board draws two texts in turn, and the next
// call for either looks there first.
struct Hints {
    std::size_t recent[2] = {0, 0};
};

// How many inks have been let go so far: an ink found while this count stood is still there
// as long as it stands.
inline std::uint64_t& InksLetGo() {
    static std::uint64_t count = 0;
    return count;
}

// The ink of the text in the colour, valid until the next call.
const TextInk& InkFor(const TextFont& font, const QString& text, ColorRef color, Hints& hints);

} // namespace text_ink

} // namespace board_paint
