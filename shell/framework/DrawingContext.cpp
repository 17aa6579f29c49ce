#include "shell/framework/DrawingContext.h"

#include <QFontMetrics>
#include <cstdlib>

namespace framework {

DrawingContext::DrawingContext(QPainter& painter) : painter(painter), font(painter.font()) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    ascent = metrics.ascent();
    height = metrics.height();
    // On a scaled screen the text is drawn at the device's resolution instead.
    blitText = painter.device()->devicePixelRatioF() == 1.0;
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

void DrawingContext::PaintPixelRun(int x, int y, int width, int height) {
    painter.fillRect(QRect(x, y, width, height), ToQColor(penColor));
}

void DrawingContext::LineTo(int x, int y) {
    const int fromX = currentX;
    const int fromY = currentY;
    currentX = x;
    currentY = y;
    if (fromY == y) {
        // Horizontal: every pixel from the start up to, not including, the end.
        if (fromX != x) {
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

void DrawingContext::FillRect(int left, int top, int right, int bottom, ColorRef color) {
    if (right <= left || bottom <= top) {
        return;
    }
    painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(color));
}

const DrawingContext::CachedText& DrawingContext::Cached(const QString& text) {
    const auto key = qMakePair(text, textColor);
    auto found = texts.find(key);
    if (found != texts.end()) {
        return found.value();
    }
    const QFontMetrics metrics(font, painter.device());
    CachedText cached;
    cached.advance = metrics.horizontalAdvance(text);
    const QRect ink = metrics.boundingRect(text).adjusted(-1, -1, 1, 1);
    cached.offset = QPoint(ink.left(), ascent + ink.top());
    cached.image = QImage(ink.size(), QImage::Format_ARGB32_Premultiplied);
    cached.image.fill(Qt::transparent);
    QPainter glyphs(&cached.image);
    glyphs.setFont(font);
    glyphs.setPen(ToQColor(textColor));
    glyphs.drawText(QPoint(-ink.left(), -ink.top()), text);
    glyphs.end();
    return texts.insert(key, std::move(cached)).value();
}

void DrawingContext::TextOut(int x, int y, const QString& text) {
    const CachedText& cached = Cached(text);
    if (backgroundMode == BackgroundMode::Opaque) {
        FillRect(x, y, x + cached.advance, y + height, backgroundColor);
    }
    if (blitText) {
        painter.drawImage(QPoint(x, y) + cached.offset, cached.image);
    } else {
        painter.setPen(ToQColor(textColor));
        painter.drawText(QPoint(x, y + ascent), text);
    }
}

QRect DrawingContext::ClipBox() const {
    if (!painter.hasClipping()) {
        const QPaintDevice* device = painter.device();
        return painter.worldTransform().inverted().mapRect(
            QRect(0, 0, device->width(), device->height()));
    }
    return painter.clipBoundingRect().toAlignedRect();
}

} // namespace framework
