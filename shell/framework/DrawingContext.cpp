/*
 * Draws lines, filled rectangles and text through a QPainter without antialiasing, and writes
 * pixels straight into the target image where that gives the same result. The constructor saves
 * the painter's state, records the clip it starts with and decides once whether direct writing is
 * possible; the destructor restores the state. Lines and small fills go through WriteRect and text
 * through WriteInk, and each of these returns false when the painter has to do the work instead.
 * Texts are rendered once per colour into a cache that both drawing and measuring use. LimitTo and
 * RemoveLimit change the painter's clip and the direct clip together, so both paths cut at the
 * same edges.
 */
#include "shell/framework/DrawingContext.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QRegion>
#include <algorithm>
#include <cstdlib>

namespace framework {

// Changes made to the painter from here on last until the destructor restores it. FindDirectTarget
// judges the painter as it is now, so its transform, opacity and composition mode must not change
// while this object lives.
DrawingContext::DrawingContext(QPainter& painter) : painter(painter), font(painter.font()) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // Without antialiasing a glyph's pixels are normally either fully opaque or fully clear, which
    // is what lets Cached mark a text as solid.
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    ascent = metrics.ascent();
    height = metrics.height();
    startClipped = painter.hasClipping();
    if (startClipped) {
        startClip = painter.clipRegion();
        startBox = painter.clipBoundingRect().toAlignedRect();
    } else {
        const QPaintDevice* device = painter.device();
        // Without a clip the whole device is the box, mapped back through the transform so that it
        // is in the same logical coordinates as a clip's bounding box.
        startBox = painter.worldTransform().inverted().mapRect(
            QRect(0, 0, device->width(), device->height()));
    }
    // On a scaled screen the text is drawn at the device's resolution instead.
    blitText = painter.device()->devicePixelRatioF() == 1.0;
    if (blitText) {
        FindDirectTarget();
    }
}

// Leaves directTarget null unless plain pixel writes would match what the painter draws. Every
// early return therefore just selects the painter's path.
void DrawingContext::FindDirectTarget() {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster ||
        engine->paintDevice() == nullptr || engine->paintDevice()->devType() != QInternal::Image) {
        return;
    }
    auto* image = static_cast<QImage*>(engine->paintDevice());
    const QImage::Format format = image->format();
    const QTransform& transform = painter.deviceTransform();
    // Writes need 32-bit pixels, in which an opaque colour has the same value in all three
    // formats, and a shift by whole pixels, so that adding directShift is the entire transform.
    // Opacity or another composition mode would blend the colour instead of replacing the pixel.
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
         format != QImage::Format_ARGB32_Premultiplied) ||
        image->devicePixelRatio() != 1.0 || transform.type() > QTransform::TxTranslate ||
        transform.dx() != static_cast<int>(transform.dx()) ||
        transform.dy() != static_cast<int>(transform.dy()) || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return;
    }
    const QPoint shift(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    QRect clip = image->rect();
    const QRegion system = engine->systemClip();
    // An empty system clip means that none is set, not that everything is cut away.
    if (!system.isEmpty()) {
        if (system.rectCount() != 1) {
            return;
        }
        clip &= system.boundingRect();
    }
    if (startClipped) {
        // The direct clip is a single rectangle, so a clip made of several cannot be represented.
        // The start clip is in logical coordinates and is shifted to image pixels before it is
        // intersected.
        if (startClip.rectCount() > 1) {
            return;
        }
        clip &= startClip.boundingRect().translated(shift);
    }
    directTarget = image;
    directBits = image->bits();
    directStride = image->bytesPerLine();
    directShift = shift;
    directClip = clip;
    startDirectClip = clip;
}

// Copies the text's opaque dots into the image, with cell as the top left corner of the text cell
// in logical coordinates. True means the text is dealt with, even if the clip hid all of it; false
// means nothing was written.
bool DrawingContext::WriteInk(const CachedText& cached, QPoint cell) {
    if (directTarget == nullptr || !cached.solid) {
        return false;
    }
    const QPoint origin = cell + directShift;
    const QRect ink = cached.inkBounds.translated(origin);
    const auto put = [&](QPoint at) {
        reinterpret_cast<QRgb*>(directBits + at.y() * directStride)[at.x()] = cached.pixel;
    };
    // The clip's edges as plain numbers: this runs for every text of a board, and for each
    // dot of the texts that the clip cuts.
    const int left = directClip.left();
    const int right = directClip.right();
    const int top = directClip.top();
    const int bottom = directClip.bottom();
    // Text wholly inside the clip needs no test per dot.
    if (ink.left() >= left && ink.right() <= right && ink.top() >= top && ink.bottom() <= bottom) {
        for (const QPoint& dot : cached.ink) {
            put(origin + dot);
        }
        return true;
    }
    for (const QPoint& dot : cached.ink) {
        const QPoint at = origin + dot;
        if (at.x() >= left && at.x() <= right && at.y() >= top && at.y() <= bottom) {
            put(at);
        }
    }
    return true;
}

DrawingContext::~DrawingContext() {
    painter.restore();
}

ColorRef DrawingContext::SelectPen(ColorRef color) {
    const ColorRef previous = penColor;
    penColor = color;
    return previous;
}

void DrawingContext::MoveTo(int x, int y) {
    currentX = x;
    currentY = y;
}

// True also when the clip leaves nothing to fill, so the caller must not paint again; false means
// nothing was written.
bool DrawingContext::WriteRect(const QRect& rect, ColorRef color) {
    // Wide rows are left to the engine's own fill, which is faster at them.
    constexpr int kWideRow = 32;
    if (directTarget == nullptr || rect.width() >= kWideRow) {
        return false;
    }
    // The edges as plain numbers: thin rectangles, the lines of a grid, come by the hundred.
    const int left = std::max(rect.left() + directShift.x(), directClip.left());
    const int right = std::min(rect.right() + directShift.x(), directClip.right());
    const int top = std::max(rect.top() + directShift.y(), directClip.top());
    const int bottom = std::min(rect.bottom() + directShift.y(), directClip.bottom());
    const QRgb pixel = ToOpaquePixel(color);
    // QRect's right and bottom are inclusive, hence the + 1 for the end of the fill: a rectangle
    // one pixel wide at 7 has left and right both 7 and fills one pixel. An empty intersection
    // gives left > right or top > bottom, and the loop does not run.
    for (int y = top; left <= right && y <= bottom; ++y) {
        std::fill(reinterpret_cast<QRgb*>(directBits + y * directStride) + left,
                  reinterpret_cast<QRgb*>(directBits + y * directStride) + right + 1, pixel);
    }
    return true;
}

void DrawingContext::PaintPixelRun(int x, int y, int width, int height) {
    const QRect run(x, y, width, height);
    if (!WriteRect(run, penColor)) {
        painter.fillRect(run, ToQColor(penColor));
    }
}

// The end point is not painted but becomes the current position, so the next LineTo starts with it
// and joined lines paint each corner once.
void DrawingContext::LineTo(int x, int y) {
    const int fromX = currentX;
    const int fromY = currentY;
    currentX = x;
    currentY = y;
    if (fromY == y) {
        // Horizontal: every pixel from the start up to, not including, the end.
        if (fromX != x) {
            // Leftwards the run starts one past the end: from 5 to 2 it paints 3, 4 and 5, from 2
            // to 5 it paints 2, 3 and 4.
            PaintPixelRun(fromX < x ? fromX : x + 1, y, std::abs(x - fromX), 1);
        }
        return;
    }
    if (fromX == x) {
        PaintPixelRun(x, fromY < y ? fromY : y + 1, 1, std::abs(y - fromY));
        return;
    }
    // Any other slope: Bresenham's steps from the start, stopping before the end point.
    const long long dx = std::llabs(static_cast<long long>(x) - fromX);
    const long long dy = -std::llabs(static_cast<long long>(y) - fromY);
    const int stepX = fromX < x ? 1 : -1;
    const int stepY = fromY < y ? 1 : -1;
    long long error = dx + dy;
    int px = fromX;
    int py = fromY;
    // From (0,0) to (3,1), dx is 3, dy is -1 and error starts at 2. The loop paints (0,0), (1,0)
    // and (2,1), then reaches (3,1) and stops without painting it.
    while (px != x || py != y) {
        PaintPixelRun(px, py, 1, 1);
        const long long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            px += stepX;
        }
        if (twice <= dx) {
            error += dx;
            py += stepY;
        }
    }
}

// Right and bottom are exclusive, and an empty or reversed rectangle paints nothing.
void DrawingContext::FillRect(int left, int top, int right, int bottom, ColorRef color) {
    if (right <= left || bottom <= top) {
        return;
    }
    const QRect area(left, top, right - left, bottom - top);
    if (!WriteRect(area, color)) {
        painter.fillRect(area, ToQColor(color));
    }
}

// Finds or renders the text in the current text colour. The font is not part of the key, because
// all entries use the one the constructor set up.
const DrawingContext::CachedText& DrawingContext::Cached(const QString& text) {
    const auto matches = [&](const CachedText& entry) {
        return entry.color == textColor && (entry.text.isSharedWith(text) || entry.text == text);
    };
    // The last hit is tried first, as the same text is often asked for twice in a row, by
    // TextBounds and then TextOut. The size check covers the empty cache.
    if (lastText < texts.size() && matches(texts[lastText])) {
        return texts[lastText];
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (matches(texts[i])) {
            lastText = i;
            return texts[i];
        }
    }
    const QFontMetrics metrics(font, painter.device());
    CachedText cached;
    cached.text = text;
    cached.color = textColor;
    cached.advance = metrics.horizontalAdvance(text);
    const QRect ink = metrics.boundingRect(text).adjusted(-1, -1, 1, 1);
    // The ink rectangle is relative to the baseline, the offset to the top of the cell: with an
    // ascent of 10 and an ink top of -9, the image starts 1 pixel below the cell's top.
    cached.offset = QPoint(ink.left(), ascent + ink.top());
    cached.pixel = ToOpaquePixel(textColor);
    // The image, and the cell that the opaque mode fills. Text drawn at a scaled device's
    // own resolution may reach a little beyond the image: a margin of the text's height
    // covers it.
    cached.bounds = QRect(cached.offset, ink.size()) | QRect(0, 0, cached.advance, height);
    if (!blitText) {
        cached.bounds.adjust(-height, -height, height, height);
    }
    cached.image = QImage(ink.size(), QImage::Format_ARGB32_Premultiplied);
    cached.image.fill(Qt::transparent);
    QPainter glyphs(&cached.image);
    glyphs.setFont(font);
    glyphs.setPen(ToQColor(textColor));
    glyphs.drawText(QPoint(-ink.left(), -ink.top()), text);
    glyphs.end();
    cached.solid = true;
    for (int y = 0; y < cached.image.height() && cached.solid; ++y) {
        for (int x = 0; x < cached.image.width(); ++x) {
            const int alpha = qAlpha(cached.image.pixel(x, y));
            if (alpha == 255) {
                cached.ink.push_back(QPoint(x, y) + cached.offset);
                cached.inkBounds |= QRect(cached.ink.back(), QSize(1, 1));
            } else if (alpha != 0) {
                // A single half-transparent pixel rules out direct writing for this text, since it
                // would need blending; TextOut then draws the image.
                cached.solid = false;
                break;
            }
        }
    }
    lastText = texts.size();
    texts.push_back(std::move(cached));
    return texts.back();
}

void DrawingContext::TextOut(int x, int y, const QString& text) {
    const CachedText& cached = Cached(text);
    if (backgroundMode == BackgroundMode::Opaque) {
        // The background must come first, or it would cover the glyphs.
        FillRect(x, y, x + cached.advance, y + height, kBackgroundColor);
    }
    if (WriteInk(cached, QPoint(x, y))) {
        return;
    }
    if (blitText) {
        painter.drawImage(QPoint(x, y) + cached.offset, cached.image);
    } else {
        painter.setPen(ToQColor(textColor));
        painter.drawText(QPoint(x, y + ascent), text);
    }
}

// Centres the ink itself rather than the font's cell, so glyphs without descenders do not sit too
// high. Only one pixel size is cached at a time; asking for another drops the measured inks.
void DrawingContext::CentredText(const QRect& box, const QString& text, int pixelSize) {
    if (pixelSize <= 0 || text.isEmpty()) {
        return;
    }
    if (pixelSize != centredPixelSize) {
        centredPixelSize = pixelSize;
        centredFont = font;
        centredFont.setPixelSize(pixelSize);
        centredFont.setBold(true);
        centredInks.clear();
    }
    auto found = std::find_if(centredInks.begin(), centredInks.end(),
                              [&](const CentredInk& entry) { return entry.text == text; });
    if (found == centredInks.end()) {
        const QFontMetrics metrics(centredFont, painter.device());
        centredInks.push_back({text, metrics.tightBoundingRect(text)});
        found = centredInks.end() - 1;
    }
    const QRect& ink = found->ink;
    // Subtracting the ink's own left places its visible edge: for a box at 10, 40 wide, and ink 13
    // wide starting at 1, x is 10 + 13 - 1 = 22, and the ink covers 23 to 35.
    const int x = box.left() + (box.width() - ink.width()) / 2 - ink.left();
    const int y = box.top() + (box.height() - ink.height()) / 2 - ink.top();
    painter.setFont(centredFont);
    painter.setPen(ToQColor(textColor));
    painter.drawText(QPoint(x, y), text);
    painter.setFont(font);
}

QRect DrawingContext::TextBounds(const QString& text) {
    return Cached(text).bounds;
}

QRect DrawingContext::ClipBox() const {
    return limit ? startBox & *limit : startBox;
}

// Each limit is applied to the clip found at construction, so a new limit replaces the previous
// one instead of narrowing it further.
void DrawingContext::LimitTo(const QRect& box) {
    limit = box;
    if (startClipped) {
        painter.setClipRegion(startClip.intersected(box));
    } else {
        painter.setClipRect(box);
    }
    directClip = startDirectClip & box.translated(directShift);
}

void DrawingContext::RemoveLimit() {
    limit.reset();
    if (startClipped) {
        painter.setClipRegion(startClip);
    } else {
        painter.setClipping(false);
    }
    directClip = startDirectClip;
}

} // namespace framework
