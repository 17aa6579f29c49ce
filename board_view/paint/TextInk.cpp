/*
 * Renders a text into a small image once and hands that result out for every later request with
 * the same font, text and colour. A caller first gets a font entry from FontFor and passes it to
 * InkFor, which tries the caller's two hints, then searches the store, and draws only on a miss.
 * Both share one process-wide store. Whatever removes inks from it also raises InksLetGo, which
 * tells holders of ink pointers that these may have gone.
 */
#include "board_view/paint/TextInk.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace board_paint::text_ink {

using framework::ToOpaquePixel;
using framework::ToQColor;

namespace {

// A board draws two texts in up to three colours in one font; the bounds only keep a
// program whose colours change again and again from growing without end. The oldest entry
// goes first.
constexpr std::size_t kMaxFonts = 8;
constexpr std::size_t kMaxTexts = 64;

struct Store {
    std::vector<std::shared_ptr<const TextFont>> fonts;
    // Held by pointer, so an ink keeps its address when the vector grows or an earlier entry is
    // erased.
    std::vector<std::unique_ptr<TextInk>> texts;
    std::uint64_t nextFontId = 1;
    std::uint64_t nextInkSerial = 1;
    bool cleanupRegistered = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Fonts and images must not outlive the application object that made them.
void Clear() {
    Store& store = TheStore();
    store.fonts.clear();
    InksLetGo() += store.texts.size();
    store.texts.clear();
    // The counters run on, so ids and serials are not reused; the lowered flag lets the next new
    // entry register this routine again.
    store.cleanupRegistered = false;
}

void RegisterCleanup(Store& store) {
    if (!store.cleanupRegistered) {
        qAddPostRoutine(Clear);
        store.cleanupRegistered = true;
    }
}

bool Matches(const TextInk& entry, std::uint64_t fontId, const QString& text, ColorRef color) {
    return entry.fontId == fontId && entry.color == color &&
           (entry.text.isSharedWith(text) ||
            (entry.text.size() == text.size() && entry.text == text));
}

std::unique_ptr<TextInk> Draw(const TextFont& font, const QString& text, ColorRef color) {
    auto ink = std::make_unique<TextInk>();
    ink->fontId = font.id;
    ink->text = text;
    ink->color = color;
    ink->advance = font.metrics.horizontalAdvance(text);
    // The box is relative to the baseline origin, with a pixel of margin on each side. With ascent
    // 12 and box top -10, the image starts 2 rows below the cell's top and the baseline is its row
    // 10, which is cell row 12.
    const QRect box = font.metrics.boundingRect(text).adjusted(-1, -1, 1, 1);
    ink->offset = QPoint(box.left(), font.ascent + box.top());
    ink->pixel = ToOpaquePixel(color);
    ink->bounds = QRect(ink->offset, box.size()) | QRect(0, 0, ink->advance, font.height);
    ink->image = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    ink->image.fill(Qt::transparent);
    QPainter glyphs(&ink->image);
    glyphs.setFont(font.drawing);
    glyphs.setPen(ToQColor(color));
    glyphs.drawText(QPoint(-box.left(), -box.top()), text);
    glyphs.end();
    ink->solid = true;
    constexpr int kMaskBits = 64;
    for (int y = 0; y < ink->image.height() && ink->solid; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(ink->image.constScanLine(y));
        // A 70-pixel row gives words for columns 0 to 63 and 64 to 69; column 66 is bit 2 of the
        // second. Words without ink are not stored.
        for (int from = 0; from < ink->image.width() && ink->solid; from += kMaskBits) {
            std::uint64_t bits = 0;
            const int to = std::min(from + kMaskBits, ink->image.width());
            for (int x = from; x < to; ++x) {
                const int alpha = qAlpha(row[x]);
                if (alpha == 255) {
                    bits |= std::uint64_t{1} << (x - from);
                    ink->inkBounds |= QRect(QPoint(x, y) + ink->offset, QSize(1, 1));
                } else if (alpha != 0) {
                    ink->solid = false;
                    break;
                }
            }
            if (bits != 0) {
                ink->mask.push_back({from + ink->offset.x(), y + ink->offset.y(), bits});
            }
        }
    }
    // One partly transparent pixel ends the scan, and the words gathered until then cover only
    // part of the text, so they are dropped.
    if (!ink->solid) {
        ink->mask.clear();
    }
    return ink;
}

} // namespace

std::shared_ptr<const TextFont> FontFor(const QFont& font, const QPaintDevice& device) {
    Store& store = TheStore();
    const int dpi = device.logicalDpiY();
    for (const auto& entry : store.fonts) {
        if (entry->dpi == dpi && entry->source == font) {
            return entry;
        }
    }
    RegisterCleanup(store);
    QFont drawing = font;
    drawing.setStyleStrategy(QFont::NoAntialias);
    auto made = std::make_shared<TextFont>(
        TextFont{font, dpi, drawing, QFontMetrics(drawing, &device), 0, 0, store.nextFontId++});
    made->ascent = made->metrics.ascent();
    made->height = made->metrics.height();
    if (store.fonts.size() >= kMaxFonts) {
        // The id is copied before the erase may destroy the font. A context that still shares the
        // font can go on using it; its texts are then drawn anew.
        const std::uint64_t gone = store.fonts.front()->id;
        store.fonts.erase(store.fonts.begin());
        InksLetGo() +=
            std::erase_if(store.texts, [gone](const auto& text) { return text->fontId == gone; });
    }
    store.fonts.push_back(made);
    return made;
}

const TextInk& InkFor(const TextFont& font, const QString& text, ColorRef color, Hints& hints) {
    Store& store = TheStore();
    auto& texts = store.texts;
    // Hints are positions that go stale when entries are erased, hence the range check and full
    // match. A hit on the second of {3, 5} leaves {5, 3}.
    for (const std::size_t hint : hints.recent) {
        if (hint < texts.size() && Matches(*texts[hint], font.id, text, color)) {
            if (hint != hints.recent[0]) {
                std::swap(hints.recent[0], hints.recent[1]);
            }
            return *texts[hint];
        }
    }
    std::size_t found = 0;
    while (found < texts.size() && !Matches(*texts[found], font.id, text, color)) {
        ++found;
    }
    if (found == texts.size()) {
        RegisterCleanup(store);
        if (texts.size() >= kMaxTexts) {
            texts.erase(texts.begin());
            ++InksLetGo();
        }
        texts.push_back(Draw(font, text, color));
        texts.back()->serial = store.nextInkSerial++;
        found = texts.size() - 1;
    }
    hints.recent[1] = hints.recent[0];
    hints.recent[0] = found;
    return *texts[found];
}

} // namespace board_paint::text_ink
